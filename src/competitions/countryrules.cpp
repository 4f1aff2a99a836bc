/*
 * Translates named country settings to and from the packed raw fields of CCountry: one-byte rules
 * packed into the per-level values, single rule bytes, card rows, cup allocations and coefficient
 * words. The per-level byte, cup, card and coefficient getters read 0 for an index outside their
 * range, and the matching setters then change nothing.
 */
#include "competitions/countryrules.h"

#include <algorithm>

#include "competitions/scriptkeywords.h"
#include "world/country.h"

namespace kadrex {

namespace {

bool ValidLevel(int level) {
    return level >= 0 && level < kLeagueLevels;
}

uint8_t LevelByte(const CCountry& country, int level, int shift) {
    if (!ValidLevel(level)) {
        return 0;
    }
    // The level's 32-bit value is shifted and cut to one byte. For example, 0x00010305 gives
    // relegation rule 5 (shift 0), non-EU rule 3 (shift 8) and ranking rule 1 (shift 16).
    return static_cast<uint8_t>(
        static_cast<uint32_t>(country.ruleValues[static_cast<size_t>(level)]) >> shift);
}

void SetLevelByte(CCountry& country, int level, int shift, uint8_t value) {
    if (!ValidLevel(level)) {
        return;
    }
    auto& field = country.ruleValues[static_cast<size_t>(level)];
    uint32_t bits = static_cast<uint32_t>(field);
    // Only the chosen byte is cleared and replaced, and the other bits, including bits 24-31,
    // survive. For example, 0x00010305 with value 7 at shift 8 becomes 0x00010705.
    bits = (bits & ~(uint32_t{0xFF} << shift)) | (uint32_t{value} << shift);
    field = static_cast<int32_t>(bits);
}

constexpr int kRelegationShift = 0;
constexpr int kNonEuShift = 8;
constexpr int kRankingShift = 16;

bool ValidCup(int cup) {
    return cup >= 0 && cup < kCountryCups;
}

}  // namespace

int SpecificLeagueSystem(const CCountry& country) {
    return country.ruleBytes[1];
}

void SetSpecificLeagueSystem(CCountry& country, int system) {
    // Values outside 0..255 are clamped rather than wrapped, so 300 stores 255 and -1 stores 0.
    country.ruleBytes[1] = static_cast<uint8_t>(std::clamp(system, 0, 255));
}

uint8_t LevelRelegationRule(const CCountry& country, int level) {
    return LevelByte(country, level, kRelegationShift);
}

void SetLevelRelegationRule(CCountry& country, int level, uint8_t rule) {
    SetLevelByte(country, level, kRelegationShift, rule);
}

LevelRules LevelRelegationRules(const CCountry& country) {
    LevelRules rules{};
    for (int level = 0; level < kLeagueLevels; ++level) {
        rules[static_cast<size_t>(level)] = LevelRelegationRule(country, level);
    }
    return rules;
}

uint8_t LevelNonEuRule(const CCountry& country, int level) {
    return LevelByte(country, level, kNonEuShift);
}

void SetLevelNonEuRule(CCountry& country, int level, uint8_t rule) {
    SetLevelByte(country, level, kNonEuShift, rule);
}

uint8_t LevelRankingRule(const CCountry& country, int level) {
    return LevelByte(country, level, kRankingShift);
}

void SetLevelRankingRule(CCountry& country, int level, uint8_t rule) {
    SetLevelByte(country, level, kRankingShift, rule);
}

bool ReserveTeamsAllowed(const CCountry& country, int level) {
    // Rule byte 2 is the first allowed level. With 2, levels 2, 3 and 4 allow reserve teams, while
    // levels 0 and 1 refuse them.
    return level >= country.ruleBytes[2];
}

void SetReserveTeamsAllowed(CCountry& country, int level, bool allowed) {
    if (!ValidLevel(level)) {
        return;
    }
    uint8_t& first = country.ruleBytes[2];
    if (allowed) {
        // Allowing only lowers the first level and refusing only raises it, so the allowed levels
        // stay one run downward. Starting from 2, allowing level 1 gives 1, and refusing level 3
        // gives 4, which refuses levels 0 to 3.
        first = std::min<uint8_t>(first, static_cast<uint8_t>(level));
    } else {
        first = std::max<uint8_t>(first, static_cast<uint8_t>(level + 1));
    }
}

CompetitionId CountryCupId(int country, int cup) {
    if (cup == 0) {
        return {country, kKindFaCup, 0};
    }
    if (cup == kCountryCups - 1) {
        return {country, kKindSuperCup, 0};
    }
    // Cups 1..4 map to league cup numbers 0..3, so cup 3 is (c, 4, 2).
    return {country, kKindLeagueCup, cup - 1};
}

uint16_t CountryCupClass(int cup) {
    if (cup == 0) {
        return kCupClassFa;
    }
    return cup == kCountryCups - 1 ? kCupClassSupercup : kCupClassLeague;
}

uint16_t CupAllocationSetting(const CCountry& country, int cup) {
    if (!ValidCup(cup)) {
        return 0;
    }
    if (cup == 0) {
        return static_cast<uint16_t>(country.cupSettings[0]);
    }
    if (cup == kCountryCups - 1) {
        return static_cast<uint16_t>(country.cupSettings[2]);
    }
    // League cup i sits in byte i - 1 of cup setting 2, so cup 3 reads bits 16-23.
    return static_cast<uint16_t>(
        (static_cast<uint32_t>(country.cupSettings[1]) >> (8 * (cup - 1))) & 0xFF);
}

void SetCupAllocationSetting(CCountry& country, int cup, uint16_t allocation) {
    if (!ValidCup(cup)) {
        return;
    }
    if (cup == 0) {
        country.cupSettings[0] = allocation;
    } else if (cup == kCountryCups - 1) {
        country.cupSettings[2] = allocation;
    } else {
        const int shift = 8 * (cup - 1);
        uint32_t bits = static_cast<uint32_t>(country.cupSettings[1]);
        // League cup allocations keep only their low byte, so 300 stores 44. The national cup and
        // the super cup keep all 16 bits.
        bits = (bits & ~(uint32_t{0xFF} << shift)) | (uint32_t{allocation & 0xFFu} << shift);
        country.cupSettings[1] = static_cast<int32_t>(bits);
    }
}

bool HomeAdvantageForLowerDivisions(const CCountry& country) {
    return country.ruleBytes[3] != 0;
}

void SetHomeAdvantageForLowerDivisions(CCountry& country, bool on) {
    country.ruleBytes[3] = on ? 1 : 0;
}

bool OneClubPerCompetition(const CCountry& country) {
    return country.ruleBytes[4] != 0;
}

void SetOneClubPerCompetition(CCountry& country, bool on) {
    country.ruleBytes[4] = on ? 1 : 0;
}

uint8_t CardRule(const CCountry& country, int rule, int division) {
    if (rule < 0 || rule >= kCardRules || !ValidLevel(division)) {
        return 0;
    }
    return country.ruleRows[static_cast<size_t>(rule)][static_cast<size_t>(division)];
}

void SetCardRule(CCountry& country, int rule, int division, uint8_t value) {
    if (rule < 0 || rule >= kCardRules || !ValidLevel(division)) {
        return;
    }
    country.ruleRows[static_cast<size_t>(rule)][static_cast<size_t>(division)] = value;
}

uint16_t Coefficient(const CCountry& country, int season) {
    return season >= 0 && season < kCoefficientSeasons
               ? country.ruleWords[static_cast<size_t>(season)]
               : 0;
}

uint32_t CoefficientTotal(const CCountry& country) {
    uint32_t total = 0;
    // Season 0, the last season, is left out. For example, words 900, 100, 200, 300, 400 and 500
    // give a total of 1500.
    for (int season = 1; season < kCoefficientSeasons; ++season) {
        total += Coefficient(country, season);
    }
    return total;
}

}  // namespace kadrex
