#pragma once
// Which club a person plays for: the club whose squad lists the person.

#include "world/ids.h"

namespace kadrex {

class CWorld;
struct CClub;

// The first club, countries 1..206 and clubs in id order, whose squad holds `person`; nullptr
// for a person of no club (the players without a club, an additional manager).
CClub* FindSquadClub(const CWorld& world, PersonId person);

}  // namespace kadrex
