/*
 * Club and player choosers for the person editors. Each ignores its arguments and returns an empty
 * optional, which callers read as a cancelled choice.
 */
#include "world/views/personchoosers.h"

namespace kadrex {

std::optional<ClubRef> ChooseClub(QWidget* parent, const CWorld& world, ClubRef current,
                                  int language) {
    (void)parent;
    (void)world;
    (void)current;
    (void)language;
    return std::nullopt;
}

std::optional<SChosenPlayer> ChoosePlayer(QWidget* parent, const CWorld& world, int country,
                                          bool playersOnly, int language) {
    (void)parent;
    (void)playersOnly;
    (void)world;
    (void)country;
    (void)language;
    return std::nullopt;
}

}  // namespace kadrex
