#pragma once
// Keyword tables: the vocabulary shared by every competition text form (node records,
// league-system scripts, cup allocations).
//
// A table is an ordered list of entries (name, is-flag, value). It is used either as an
// enumeration (one keyword names one value, possibly with flag entries added as bits) or as a
// flag set (a line lists several keywords separated by ","; the values are OR-ed).
//
// Matching, for every table: leading blanks of the text are skipped; a keyword matches when
// the text begins with it; of the matching keywords the longest one is taken (so
// "ROUND_QUALI2" is not taken for "ROUND_QUALI"). No match gives 0.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kadrex {

struct KeywordEntry {
    std::string_view name;
    bool isFlag = false;
    uint32_t value = 0;
};

class KeywordTable {
public:
    constexpr explicit KeywordTable(std::span<const KeywordEntry> entries) : entries_(entries) {}

    std::span<const KeywordEntry> Entries() const { return entries_; }

    // The entry the text begins with (longest match, leading blanks skipped), or none.
    const KeywordEntry* Match(std::string_view text) const;
    // The value of Match, 0 when nothing matches.
    uint32_t Value(std::string_view text) const;
    // The name of the first entry with that value; empty when no entry has it.
    std::string_view Name(uint32_t value) const;

    // A line of keywords separated by ","; the values of the items are OR-ed (an item that
    // matches nothing adds 0).
    uint32_t ReadFlagSet(std::string_view line) const;
    // For a set of single bits (the BEG_ leg rules): for every set bit from bit 0 upwards the
    // name of the first entry with exactly that value, joined by ", "; an empty set is "0".
    // Bits no entry names are left out.
    std::string WriteBitSet(uint32_t value) const;
    // For an enumeration with flag entries (relegation rules, pool sorting): the name of the
    // value without the flag bits, then "," and the name of every flag entry whose bit is set,
    // in table order.
    std::string WriteEnumWithFlags(uint32_t value) const;

private:
    std::span<const KeywordEntry> entries_;
};

// Competition kinds: "ROOT" 0 ... "POOL" 24 (value 2 and 26 have no keyword).
const KeywordTable& CompetitionKindKeywords();
// BEG_ leg rules of rounds and cup rounds (flag set, 32-bit).
const KeywordTable& LegRuleKeywords();
// REL_RULE_ relegation rules of a league (enumeration 0..5 with the flags 0x20 and 0x80).
const KeywordTable& RelegationRuleKeywords();
// ROUND_ round kinds (enumeration 1..15).
const KeywordTable& RoundKindKeywords();
// POOL_SORT_ draw rules of a pool (enumeration 1..12 with the flag 0x8000).
const KeywordTable& PoolSortKeywords();

// Bits of the BEG_ leg rules that make a round count two matchdays (two legs, replay).
inline constexpr uint32_t kLegTwoLegs = 0x2;
inline constexpr uint32_t kLegReplay = 0x4;
// Matchdays a round with these leg rules plays: 2 with two legs or a replay, else 1.
constexpr int MatchdaysOfLegRules(uint32_t legRules) {
    return (legRules & (kLegTwoLegs | kLegReplay)) != 0 ? 2 : 1;
}

// Round kinds used by the model.
inline constexpr int kRoundGroup1 = 10;
inline constexpr int kRoundFinal = 15;

// The label of a cup matchday by the kind of its round: 0..4 "Qualifications", 5 "1er tour"
// ... 15 "Finale"; empty outside 0..15.
std::string_view CupRoundLabel(int roundKind);

}  // namespace kadrex
