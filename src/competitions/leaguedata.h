#pragma once
// The working values of the league data view ("Changer données championnat") and the order in
// which its OK stores them into a league and its country.
//
// The view's items that are counts of 4 bits (loan limits, loans within and outside the
// league) show 0..14 and "-" for 15; the minimum players are 5 bits showing 0..29 and "-" for
// 30 (the position of an item is the value stored). "Prêts simult. dans d'autres championnats"
// shows and stores the same 4 bits as "Nb prêts dans d'autres championnats"; bits 12..15 of the
// squad rules keep their value.

#include <array>
#include <cstdint>
#include <string>

#include "competitions/competitionid.h"

namespace kadrex {

class CCountry;
class CWorld;

struct SLeagueData {
    std::string name;  // in the language being edited, Windows-1252, at most 29 characters
    uint32_t maxTeams = 18;
    uint8_t rounds = 2;
    uint8_t attendanceFactor = 10;
    uint8_t wageFactor = 100;
    int32_t televisionBonus = 0;  // money 3
    int32_t firstPlaceBonus = 0;  // money 1
    int32_t placeDeduction = 0;   // money 2
    uint8_t relegationRule = 0;   // of the league's level
    bool reserveTeamsAllowed = false;
    uint8_t rankingRule = 0;
    uint8_t nonEuRule = 0;
    uint8_t substitutes = 3;
    uint32_t loanLimits = 0xFFFFFFFF;
    uint32_t squadRules = 0x0000FFFF;
    uint8_t transferFlags = 3;

    bool operator==(const SLeagueData&) const = default;
};

// Ranges of the view.
inline constexpr uint32_t kMinLeagueTeams = 8;
inline constexpr uint32_t kMaxLeagueTeams = 24;
inline constexpr int kMinRounds = 2;
inline constexpr int kMaxRounds = 4;
inline constexpr int kMaxAttendanceFactor = 200;
inline constexpr int kMaxWageFactor = 250;
inline constexpr int kMaxSubstitutes = 12;
inline constexpr size_t kMaxLeagueNameLength = 29;
// More matchdays than this and the rounds go back to 2.
inline constexpr int kMaxLeagueMatchdays = 46;
inline constexpr int kMaxMoneyDigits = 8;

// The values of league `id` for the view (names in `language`, the level's settings from its
// country); the defaults when there is no such league.
SLeagueData ReadLeagueData(const CWorld& world, CompetitionId id, int language);

// Whether the league's structure is fixed by a specific system: then the relegation rule, the
// team count, the rounds, the reserve permission and the ranking rule stay as they are.
bool LeagueStructureLocked(const CCountry& country);

// The relegation rules the league's level may use (bit n = rule n) in the country's current
// shape.
uint32_t AllowedLeagueRelegationRules(const CWorld& world, CompetitionId id);

// The view's OK, in its order: the name; the rounds; a new team count (the fixture list is
// made anew, filled from the template; matchdays beyond the new season's count and teams
// beyond the new size are dropped, as the stored form keeps no more); rounds back to 2 when (teams
// rounded up to even - 1) × rounds exceeds 46; the factors, loan and squad fields and substitutes;
// the relegation rule (0 unless rules 0..5, stored for the level in the country and in each of its
// leagues), the rule on non-EU players, the ranking rule and the reserve permission of the level;
// the three money values; the transfer flags. Under a specific system the locked items are left
// alone. A generic country's level pools are then built anew. False when there is no such league.
bool ApplyLeagueData(CWorld& world, CompetitionId id, const SLeagueData& data, int language);

// The division name view: the name (in `language`) of every league of `level`: the name
// itself for a level of one league, the name followed by " 1", " 2", ... for a level of
// several. False when the level has no league.
bool RenameDivision(CWorld& world, int country, int level, const std::string& name, int language);
// The name shown for a level: its first league's name in `language`; empty without one.
std::string DivisionName(const CWorld& world, int country, int level, int language);

// 4-bit and 5-bit items of the loan and squad fields.
uint8_t Nibble(uint32_t value, int index);  // bits 4 × index .. + 3
uint32_t WithNibble(uint32_t value, int index, uint8_t nibble);
// Minimum players: 0 nationals (bits 16-20), 1 under 21 (21-25), 2 under 24 (26-30).
uint8_t MinimumPlayers(uint32_t squadRules, int index);
uint32_t WithMinimumPlayers(uint32_t squadRules, int index, uint8_t value);

}  // namespace kadrex
