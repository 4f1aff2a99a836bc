#pragma once
// The league composition view's work: which clubs a country's leagues hold, filling and
// emptying them, and the marks the view puts on clubs (promoted, relegated, cup winner, cup
// finalist).
//
// The marks are bits of a club's team flags, one pair per mark kind, the first bit for the
// first team and the second for the reserve team: promoted 0x01 / 0x02, relegated 0x04 /
// 0x08, cup winner 0x10 / 0x20, cup finalist 0x40 / 0x80. A country has one cup winner and one
// cup finalist: marking a club takes the mark from every other club of its country.

#include <cstdint>
#include <string>
#include <vector>

#include "competitions/competitionid.h"
#include "world/ids.h"

namespace kadrex {

class CWorld;

namespace teammark {
inline constexpr uint16_t kPromoted = 0x01;
inline constexpr uint16_t kRelegated = 0x04;
inline constexpr uint16_t kCupWinner = 0x10;
inline constexpr uint16_t kCupFinalist = 0x40;
}  // namespace teammark

enum class EClubMark { kPromoted, kRelegated, kCupWinner, kCupFinalist, kNone };

// The bit of a mark for the team `team` names (its reserve team when bit 24 is set).
uint16_t TeamMarkBit(uint16_t mark, ClubRef team);
// The marks `team` carries, as listed in the view's "Renseignements" column.
std::vector<EClubMark> TeamMarks(const CWorld& world, ClubRef team);

// One row of the "Clubs" list: every club of the country but its national team, each followed
// by its reserve team; with `hideReserves`, the reserve teams are left out.
struct SCompositionClub {
    ClubRef team = 0;
    std::string name;  // the club's name, or its reserve team's name, in the language asked
};
std::vector<SCompositionClub> CompositionClubs(const CWorld& world, int country, bool hideReserves,
                                               int language);

// Marks `team` (first or reserve team) of a club of `country`: kPromoted or kRelegated replace
// the other of the two on that team, kCupWinner and kCupFinalist move the mark to this club
// (and take the other cup mark from it), kNone clears promoted and relegated. False when the
// club does not exist.
bool MarkTeam(CWorld& world, ClubRef team, EClubMark mark);

// Empties the team list of league `id`; false when it is not a league or already empty.
bool EmptyLeague(CWorld& world, CompetitionId id);
// Empties the team lists of all the country's leagues; false when they were all empty.
bool EmptyAllLeagues(CWorld& world, int country);

}  // namespace kadrex
