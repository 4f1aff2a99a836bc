/*
 * Turns each record kind's key into the live record of the world, or nullptr when the key names
 * none, so a command can refuse instead of touching a missing record.
 */
#include "editing/recordaccess.h"

#include "world/world.h"

namespace kadrex {

CCountry* SRecordAccess<CCountry>::Find(CWorld& world, Key key) {
    return IsCountryIndex(key) ? &world.Country(key) : nullptr;
}

CClub* SRecordAccess<CClub>::Find(CWorld& world, Key key) {
    return world.FindClub(key);
}

CPlayer* SRecordAccess<CPlayer>::Find(CWorld& world, Key key) {
    return world.FindPerson(key);
}

// The country number is checked before Country() is called; the person is then looked up only
// among that country's managers, whose ids need not be unique across countries.
CPlayer* SAdditionalManagerAccess::Find(CWorld& world, Key key) {
    if (!IsCountryIndex(key.country)) {
        return nullptr;
    }
    const auto& managers = world.Country(key.country).additionalManagers;
    const auto it = managers.find(key.person);
    return it != managers.end() ? it->second.get() : nullptr;
}

CRules* SRecordAccess<CRules>::Find(CWorld& world, Key key) {
    return key == 0 ? &world.rules : nullptr;
}

CDBCompetition* FindCompetition(CWorld& world, CompetitionId id) {
    return world.Competitions().Find(id);
}

}  // namespace kadrex
