#pragma once
// New attributes for a player: the attribute view's "Calculer". The attributes that count in
// the position come out around the target strength (the more weight, the higher), the others
// lower, the goalkeeper's far lower for an outfield player (and the outfield ones lower for a
// goalkeeper); then the weighted ones are moved one step at a time until the strength in the
// position is the target.

#include <array>
#include <cstdint>

#include "world/player.h"

namespace kadrex {

class CRandomSource;

// Attributes (each 1..99) for `player` (whose foot counts, as in PositionStrength) whose
// strength in `position` (1..17; any other gives MC) is `target` (limited to 1..99), drawn
// from `random`. The strength reaches the target unless the foot factor makes it unreachable,
// in which case it comes as near as the attributes' limits allow.
std::array<uint8_t, CPlayer::kAttributeCount> GenerateAttributes(const CPlayer& player,
                                                                 int position, int target,
                                                                 CRandomSource& random);

}  // namespace kadrex
