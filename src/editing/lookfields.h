#pragma once
// The fields the badge, kit and appearance pages change, as traits of the field command
// (editing/fieldchange.h): each page pushes one command per change of its controls.

#include <array>
#include <cstdint>

#include "editing/fieldchange.h"
#include "world/club.h"
#include "world/player.h"

namespace kadrex {

// The club's kits: designs, colours and the club kit, as one value.
using SClubKitField = SMemberField<&CClub::kit>;
// The club's badge path.
using SClubBadgeField = SMemberField<&CClub::badgePath>;
// The club's colour bytes: team colour id, unused, merchandise colour id.
using SClubColoursField = SMemberField<&CClub::colourBytes>;

// A player's looks: hair colour, face type, hair style, beard type, height and weight, the
// shoes and the sleeves flag, changed together.
struct SPlayerLooks {
    std::array<uint8_t, 6> appearance{};
    uint8_t shoes = 0;
    uint8_t sleeves = 0;
    friend bool operator==(const SPlayerLooks&, const SPlayerLooks&) = default;
};

struct SPlayerLooksField {
    using Record = CPlayer;
    using Value = SPlayerLooks;
    static Value Get(const CPlayer& player) {
        return {player.appearance, player.shoes, player.sleeves};
    }
    static void Set(CPlayer& player, const Value& value) {
        player.appearance = value.appearance;
        player.shoes = value.shoes;
        player.sleeves = value.sleeves;
    }
};

}  // namespace kadrex
