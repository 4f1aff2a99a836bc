#pragma once
// The shared choosers as the person editors use them: a club (country, club, first or second
// team) and a player (country, club, player).

#include <optional>

#include "world/ids.h"

class QWidget;

namespace kadrex {

class CWorld;

// The club reference chosen, bit 24 for the second team; none when the user cancelled.
std::optional<ClubRef> ChooseClub(QWidget* parent, const CWorld& world, ClubRef current,
                                  int language);

struct SChosenPlayer {
    ClubRef club = 0;  // the club the player was shown in
    PersonId person = 0;
};
// A person of a club's squad (players only with `playersOnly`), the chooser opening on
// `country`; none when cancelled.
std::optional<SChosenPlayer> ChoosePlayer(QWidget* parent, const CWorld& world, int country,
                                          bool playersOnly, int language);

}  // namespace kadrex
