/*
 * Holds the generic league shapes, built once from a constant table of per-level league counts,
 * and the functions that read them. Each shape gets an allowed-rule mask from AllowedRulesFor for
 * every level whose count is not zero; absent levels keep mask 0. LeagueShape clamps its index,
 * FindLeagueShape and LevelsOf read the counts, and FilterRelegationRules checks chosen rules
 * against a shape's masks.
 */
#include "competitions/leaguesystemtable.h"

namespace kadrex {

namespace {

constexpr std::array<LevelCounts, kLeagueShapeCount> kCounts = {{
    {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0},  {1, 2, 0, 0, 0}, {1, 3, 0, 0, 0},
    {1, 4, 0, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 2, 0, 0},  {1, 1, 3, 0, 0}, {1, 1, 4, 0, 0},
    {1, 1, 5, 0, 0}, {1, 2, 2, 0, 0}, {1, 2, 4, 0, 0},  {1, 2, 8, 0, 0}, {1, 4, 4, 0, 0},
    {1, 1, 1, 1, 0}, {1, 1, 1, 2, 0}, {1, 1, 1, 3, 0},  {1, 1, 1, 4, 0}, {1, 1, 2, 2, 0},
    {1, 1, 2, 4, 0}, {1, 1, 2, 8, 0}, {1, 1, 2, 10, 0}, {1, 1, 3, 3, 0}, {1, 1, 3, 6, 0},
    {1, 1, 3, 9, 0}, {1, 1, 4, 4, 0}, {1, 1, 1, 1, 1},  {1, 1, 1, 1, 2}, {1, 1, 1, 1, 4},
    {1, 1, 1, 2, 4}, {1, 1, 1, 3, 3}, {1, 1, 1, 4, 4},
}};

const std::array<SLeagueShape, kLeagueShapeCount>& Table() {
    // The function-local static is built on the first call only, and the counts and masks never
    // change afterwards.
    static const std::array<SLeagueShape, kLeagueShapeCount> table = [] {
        std::array<SLeagueShape, kLeagueShapeCount> shapes{};
        for (size_t i = 0; i < shapes.size(); ++i) {
            shapes[i].leagues = kCounts[i];
            for (int level = 0; level < kLeagueLevels; ++level) {
                if (kCounts[i][static_cast<size_t>(level)] != 0) {
                    shapes[i].allowedRules[static_cast<size_t>(level)] =
                        AllowedRulesFor(kCounts[i], level);
                }
            }
        }
        return shapes;
    }();
    return table;
}

}  // namespace

const SLeagueShape& LeagueShape(int index) {
    return Table()[index >= 0 && index < kLeagueShapeCount ? static_cast<size_t>(index) : 0];
}

std::string LeagueShapeLabel(int index) {
    const SLeagueShape& shape = LeagueShape(index);
    std::string label;
    for (uint32_t count : shape.leagues) {
        if (count == 0) {
            break;
        }
        if (!label.empty()) {
            label += '-';
        }
        label += std::to_string(count);
    }
    // Counts stop at the first zero level, so {1, 2, 4, 0, 0} gives "1-2-4" and entry 0, having no
    // level, gives "-".
    return label.empty() ? "-" : label;
}

int FindLeagueShape(const LevelCounts& counts) {
    for (int i = 0; i < kLeagueShapeCount; ++i) {
        if (kCounts[static_cast<size_t>(i)] == counts) {
            return i;
        }
    }
    return 0;
}

int LevelsOf(const SLeagueShape& shape) {
    int levels = 0;
    while (levels < kLeagueLevels && shape.leagues[static_cast<size_t>(levels)] != 0) {
        ++levels;
    }
    return levels;
}

uint32_t AllowedRulesFor(const LevelCounts& leagues, int level) {
    if (level < 0 || level >= kLeagueLevels) {
        return 1;
    }
    const uint32_t own = leagues[static_cast<size_t>(level)];
    const uint32_t next = level + 1 < kLeagueLevels ? leagues[static_cast<size_t>(level) + 1] : 0;
    if (own == 0) {
        return 1;
    }
    if (next == 0) {
        return 63;  // the last level: nobody below to take the relegated teams, any rule
    }
    // A next level that does not split evenly among this level's leagues, such as 2 leagues
    // feeding 3, leaves rule 0 only.
    if (next % own != 0) {
        return 1;
    }
    // Example: with counts {1, 2, 4, 0, 0}, level 1 has own 2 and next 4, a ratio of 2, so it gets
    // mask 21 (bits 0, 2 and 4). Level 2 has next 0, so it gets 63.
    switch (next / own) {
        case 1:
            return 63;
        case 2:
            return 21;
        case 3:
            return 9;
        case 4:
            return 17;
        case 5:
            return 33;
        default:
            return 1;
    }
}

LevelRules FilterRelegationRules(const SLeagueShape& shape, const LevelRules& rules) {
    LevelRules filtered{};
    for (size_t level = 0; level < filtered.size(); ++level) {
        const uint8_t rule = rules[level];
        // The rule < 32 test keeps the shift within the 32-bit mask. Example: with mask 21, rule 4
        // gives 21 >> 4 = 1 and is kept; rule 3 gives 2, whose low bit is 0, so it becomes 0.
        filtered[level] = rule < 32 && (shape.allowedRules[level] >> rule & 1) != 0 ? rule : 0;
    }
    return filtered;
}

}  // namespace kadrex
