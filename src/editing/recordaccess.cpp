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
    if (CPlayer* person = world.FindPerson(key)) {
        return person;
    }
    for (int country = kFirstCountry; country <= kLastCountry; ++country) {
        const auto& managers = world.Country(country).additionalManagers;
        if (const auto it = managers.find(key); it != managers.end()) {
            return it->second.get();
        }
    }
    return nullptr;
}

CRules* SRecordAccess<CRules>::Find(CWorld& world, Key key) {
    return key == 0 ? &world.rules : nullptr;
}

CDBCompetition* FindCompetition(CWorld& world, CompetitionId id) {
    return world.Competitions().Find(id);
}

}  // namespace kadrex
