/*
 * Finds and swaps first shirt numbers within a club's squad. AssignShirtNumber uses
 * ShirtNumberHolder to find the player a number is taken from.
 */
#include "world/shirtnumbers.h"

#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

PersonId ShirtNumberHolder(const CWorld& world, ClubRef club, uint8_t number) {
    const CClub* found = world.FindClub(WithoutSecondTeam(club));
    if (found == nullptr) {
        return 0;
    }
    // Staff are skipped and only the first shirt number counts. When two players share a number,
    // the one earlier in squad order is returned.
    for (PersonId id : found->squad.Ids()) {
        const CPlayer* person = world.FindPerson(id);
        if (person != nullptr && !person->IsStaff() && person->shirtNumbers[0] == number) {
            return id;
        }
    }
    return 0;
}

ESquadResult AssignShirtNumber(CWorld& world, ClubRef club, PersonId person, uint8_t number) {
    const CClub* found = world.FindClub(WithoutSecondTeam(club));
    // The checks run in this order, so a missing club is reported before a bad person, and a bad
    // person before a bad number.
    if (found == nullptr) {
        return ESquadResult::kNoClub;
    }
    CPlayer* player = world.FindPerson(person);
    if (player == nullptr || player->IsStaff() || !found->HasPerson(person)) {
        return ESquadResult::kNoPerson;
    }
    if (number < kFirstShirtNumber || number > kLastShirtNumber) {
        return ESquadResult::kNoShirtNumber;
    }
    const PersonId holder = ShirtNumberHolder(world, club, number);
    // The former holder takes the player's old number before it is overwritten. If A wears 7 and B
    // holds 10, giving A number 10 leaves B with 7.
    if (holder != 0 && holder != person) {
        world.FindPerson(holder)->shirtNumbers[0] = player->shirtNumbers[0];
    }
    player->shirtNumbers[0] = number;
    return ESquadResult::kDone;
}

}  // namespace kadrex
