/*
 * Finds which club a person plays for by scanning the clubs of countries kFirstCountry to
 * kLastCountry in turn and returning the first whose squad holds the person, or nullptr.
 */
#include "world/squadclub.h"

#include "world/club.h"
#include "world/country.h"
#include "world/world.h"

namespace kadrex {

CClub* FindSquadClub(const CWorld& world, PersonId person) {
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            if (club->HasPerson(person)) {
                return club.get();
            }
        }
    }
    return nullptr;
}

}  // namespace kadrex
