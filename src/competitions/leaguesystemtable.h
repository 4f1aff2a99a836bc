#pragma once
// The generic league systems: 33 shapes of a league pyramid, each given by the number of
// leagues on levels 1 to 5, with the relegation rules each level may use. Entry 0 ("-") has
// no level. The index of an entry is the generic system number.

#include <array>
#include <cstdint>
#include <string>

namespace kadrex {

// A league pyramid has at most five levels.
inline constexpr int kLeagueLevels = 5;
// Relegation rules 0..5: the number of teams relegated from each league of a level.
inline constexpr int kRelegationRules = 6;

using LevelCounts = std::array<uint32_t, kLeagueLevels>;
using LevelRules = std::array<uint8_t, kLeagueLevels>;

struct SLeagueShape {
    LevelCounts leagues{};  // leagues on levels 1..5; 0 = the level is absent
    // Per level, the relegation rules that may be chosen (bit n = rule n).
    std::array<uint32_t, kLeagueLevels> allowedRules{};
};

inline constexpr int kLeagueShapeCount = 33;

// Entry `index` of the table (0..32); entry 0 for any other index.
const SLeagueShape& LeagueShape(int index);
// "-" for entry 0, else the counts joined by "-" ("1-2-4").
std::string LeagueShapeLabel(int index);
// The entry whose five counts equal `counts`; 0 when none does.
int FindLeagueShape(const LevelCounts& counts);
// The number of levels an entry has (0 for entry 0).
int LevelsOf(const SLeagueShape& shape);

// The rules a level may use, from how many leagues of the next level each of its leagues
// feeds: 63 (every rule) for a ratio of 1 and for the last level, 21 (0, 2, 4) for 2, 9 (0,
// 3) for 3, 17 (0, 4) for 4, 33 (0, 5) for 5; 1 (rule 0 only) for any other ratio.
uint32_t AllowedRulesFor(const LevelCounts& leagues, int level);

// Rule by rule: a rule the shape does not allow on its level becomes 0.
LevelRules FilterRelegationRules(const SLeagueShape& shape, const LevelRules& rules);

}  // namespace kadrex
