/*
 * Builds a country's national selection by walking every squad of every club of all countries and
 * taking each player of that nationality whose contract byte carries the selection flag. It also
 * clears that flag on request. Ages come from turning day numbers into calendar dates, and a
 * cursor speeds up the person lookups of the squad walk, which meets persons mostly in id order.
 */
#include "world/nationalselection.h"

#include <unordered_set>

#include "world/club.h"
#include "world/country.h"
#include "world/date.h"
#include "world/personcursor.h"
#include "world/personorder.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

// Subtracts the years, then takes one off if the birthday has not yet come in the current year.
// For example, born 15 May 2000 and checked on 14 May 2020 gives 20 - 1 = 19.
int AgeOn(uint32_t birthDate, uint32_t today) {
    if (today <= birthDate) {
        return 0;
    }
    const CivilDate born = ToCivilDate(birthDate);
    const CivilDate now = ToCivilDate(today);
    int age = now.year - born.year;
    if (now.month < born.month || (now.month == born.month && now.day < born.day)) {
        --age;
    }
    return age > 0 ? age : 0;
}

bool InNationalSelection(const CPlayer& person) {
    return (person.contract & CPlayer::kContractInNationalTeam) != 0;
}

std::vector<SSelectionRow> NationalSelection(const CWorld& world, int country) {
    std::vector<SSelectionRow> rows;
    if (!IsCountryIndex(country)) {
        return rows;
    }
    // The cursor stays valid here because this walk only reads and creates or deletes no person.
    CPersonCursor persons(world);
    // Remembers who is already listed. A person found in more than one squad is listed once, under
    // the first club of the walk order.
    std::unordered_set<PersonId> listed;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            for (PersonId person : club->squad.Ids()) {
                const CPlayer* found = persons.Find(person);
                if (found == nullptr || found->nationality != country ||
                    !InNationalSelection(*found) || !listed.insert(person).second) {
                    continue;
                }
                rows.push_back({person, id, MainPositionStrength(*found),
                                AgeOn(found->birthDate, world.currentDate), found->caps,
                                found->Talent()});
            }
        }
    }
    return rows;
}

bool RemoveFromNationalSelection(CWorld& world, std::span<const PersonId> persons) {
    bool changed = false;
    for (PersonId id : persons) {
        CPlayer* person = world.FindPerson(id);
        if (person != nullptr && InNationalSelection(*person)) {
            // Clears only the selection bit; every other bit of the contract byte stays as it was.
            person->contract &= static_cast<uint8_t>(~CPlayer::kContractInNationalTeam);
            changed = true;
        }
    }
    return changed;
}

}  // namespace kadrex
