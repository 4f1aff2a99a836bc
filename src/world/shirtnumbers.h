#pragma once
// Shirt numbers within a squad, as the shirt-number view shows and swaps them.

#include <cstdint>

#include "world/ids.h"
#include "world/squadoperations.h"

namespace kadrex {

class CWorld;

// The numbers the view lists: 1..99, in three lists of 33.
inline constexpr uint8_t kFirstShirtNumber = 1;
inline constexpr uint8_t kLastShirtNumber = 99;

// The player of the club's squad (kind 0, first in squad order) whose first shirt number is
// `number`; 0 when none holds it.
PersonId ShirtNumberHolder(const CWorld& world, ClubRef club, uint8_t number);

// Dragging a player onto number `number` (1..99): the player takes it as his first shirt
// number, and the player who held it takes the dragged player's old number. Refused (nothing
// changes) for a number outside 1..99 or a person that is not a player of the squad.
// Changes: the first shirt numbers of the person and of the former holder.
ESquadResult AssignShirtNumber(CWorld& world, ClubRef club, PersonId person, uint8_t number);

}  // namespace kadrex
