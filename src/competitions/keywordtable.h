#pragma once
// The keyword vocabulary of the competition text forms: competition kinds, leg rules,
// relegation rules, round kinds, pool draw rules, cup classes, cup names and the operations
// of the qualification scripts. Every table is matched and written by the same rules, so a
// value read from any competition file is written back under the same rules.
//
// Matching: leading blanks are skipped and a keyword matches when the text begins with it; of
// the matching keywords the longest is taken (so "ROUND_QUALI3" is not read as "ROUND_QUALI").
// Value to name: the first entry with that value.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kadrex {

// One entry of a keyword table. A flag entry is a bit that may be added to an enumerated
// value (relegation rules, pool draw rules).
struct SKeyword {
    std::string_view name;
    bool isFlag = false;
    uint32_t value = 0;
};

class KeywordTable {
public:
    constexpr explicit KeywordTable(std::span<const SKeyword> entries) : entries_(entries) {}

    std::span<const SKeyword> Entries() const { return entries_; }

    // The entry whose name is the longest prefix of `text` (leading blanks skipped); nullptr
    // when no keyword matches. Of two entries with the same name the first is taken.
    const SKeyword* Match(std::string_view text) const;
    // The value of Match, or `none` when nothing matches.
    uint32_t Value(std::string_view text, uint32_t none = 0) const;
    // The name of the first entry holding `value`; empty when no entry does.
    std::string_view Name(uint32_t value) const;

    // A flag set: the items of `line` separated by ',' are matched one by one and their values
    // OR-ed; an item that matches nothing adds nothing.
    uint32_t ReadSet(std::string_view line) const;
    // An enumerated value with flag entries: the name of the value without its flag bits
    // (first non-flag entry with that value, empty when none), then "," and the name of every
    // flag entry whose bits are all set, in table order ("REL_RULE_2,REL_RULE_TAKE_POINTS").
    std::string WriteWithFlags(uint32_t value) const;
    // A bit set (leg rules): for every set bit from bit 0 upwards the name of the first entry
    // whose value is exactly that bit, joined by ", ". Bits no entry names are not written. A
    // set that gives no name is written "0" (which reads back as the empty set).
    std::string WriteSet(uint32_t value) const;

private:
    std::span<const SKeyword> entries_;
};

// --- The tables.

// Competition kinds ("LEAGUE" 1, "FA_CUP" 3, …), the middle part of a competition id.
const KeywordTable& CompetitionKindKeywords();
// BEG_ leg rules of rounds and cup rounds (a bit set).
const KeywordTable& LegRuleKeywords();
// REL_RULE_ relegation rules of leagues (an enumeration 0–5 with two flags).
const KeywordTable& RelegationRuleKeywords();
// ROUND_ round kinds (an enumeration 1–15).
const KeywordTable& RoundKindKeywords();
// POOL_SORT_ draw rules of pools (an enumeration with the POOL_RESERVE_TEAMS flag).
const KeywordTable& PoolSortKeywords();
// Cup classes, the first line of a cup allocation ("FA" 0 … "MISC" 4).
const KeywordTable& CupClassKeywords();
// Cup names given by keyword; the value is the number of the string holding the name (0 for
// keywords without a name).
const KeywordTable& CupNameKeywords();
// Operations of the qualification scripts; the value is the operation number.
const KeywordTable& ScriptOpKeywords();

// --- Named values.

// Leg-rule bits.
enum ELegRule : uint32_t {
    kBeg1stLeg = 0x1,
    kBeg2ndLeg = 0x2,
    kBegWithReplay = 0x4,
    kBegWithExtraTime = 0x8,
    kBegWithGoldenGoal = 0x10,
    kBegWithPenalty = 0x20,
    kBegEnd = 0x40,
    kBeg1stPlayed = 0x100,
    kBeg2ndPlayed = 0x200,
    kBegExtraTime = 0x1000,
    kBegGoldenGoal = 0x2000,
    kBegPenalty = 0x4000,
    kBegFinished = 0x8000,
    kBegWithSilverGoal = 0x4000000,
    kBegWithoutAwayGoal = 0x8000000,
    kBegNoShuffle = 0x10000000,
    kBegNoPremierleagueTeams = 0x20000000,
};

// A round with either bit plays two matchdays (two legs, or a replay).
constexpr bool IsTwoMatchdayRound(uint32_t legRules) {
    return (legRules & (kBeg2ndLeg | kBegWithReplay)) != 0;
}

// Relegation-rule flags (the low bits are the number of teams relegated).
enum ERelegationRuleFlag : uint32_t {
    kRelRuleIndoor = 0x20,
    kRelRuleTakePoints = 0x80,
};

// Round kinds.
enum ERoundKind : uint32_t {
    kRoundNone = 0,
    kRoundQuali = 1,
    kRoundQuali2 = 2,
    kRoundQuali3 = 3,
    kRoundPreround1 = 4,
    kRound1 = 5,
    kRound2 = 6,
    kRound3 = 7,
    kRound4 = 8,
    kRound5 = 9,
    kRoundGroup1 = 10,
    kRoundGroup2 = 11,
    kRoundLast16 = 12,
    kRoundQuarterfinal = 13,
    kRoundSemifinal = 14,
    kRoundFinal = 15,
};

// Pool draw-rule flag.
enum EPoolSortFlag : uint32_t {
    kPoolReserveTeams = 0x8000,
};

// Cup classes.
enum ECupClass : uint32_t {
    kCupClassFa = 0,
    kCupClassLeague = 1,
    kCupClassSupercup = 2,
    kCupClassRelegation = 3,
    kCupClassMisc = 4,
};

}  // namespace kadrex
