/*
 * Implements lookup and text conversion over keyword tables, each a span over one of five constant
 * entry arrays. Match is the single parsing step that Value and ReadFlagSet build on. Name,
 * WriteBitSet and WriteEnumWithFlags go the other way, from values to names, and rely on table
 * order to pick a spelling. The accessor functions return function-local constexpr tables, so
 * every caller shares the same instance.
 */
#include "competitions/keywordtable.h"

#include <iterator>

namespace kadrex {

namespace {

// Only space and tab count as blanks; any other leading whitespace stays and prevents a match.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view SkipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    // All-blank text gives an empty view, which matches no keyword.
    return text.substr(i);
}

// A plain enumeration with no flag entries, so WriteEnumWithFlags would use the whole value as the
// base.
constexpr KeywordEntry kKinds[] = {
    {"ROOT", false, 0},
    {"LEAGUE", false, 1},
    {"FA_CUP", false, 3},
    {"LE_CUP", false, 4},
    {"CHALLENGE_SHIELD", false, 5},
    {"CONFERENCE_CUP", false, 6},
    {"SUPERCUP", false, 7},
    {"RELEGATION", false, 8},
    {"CHAMPIONSLEAGUE", false, 9},
    {"UEFA_CUP", false, 10},
    {"TOYOTA", false, 11},
    {"EURO_SUPERCUP", false, 12},
    {"WORLD_CLUB_CHAMP", false, 13},
    {"UIC", false, 14},
    {"QUALI_WC", false, 15},
    {"QUALI_EC", false, 16},
    {"WORLD_CUP", false, 17},
    {"EURO_CUP", false, 18},
    {"REL1", false, 19},
    {"REL2", false, 20},
    {"REL3", false, 21},
    {"INDOOR", false, 22},
    {"FRIENDLY", false, 23},
    {"POOL", false, 24},
};

// The two-leg names come first so that writing picks them; the "WITH_1/2_LEG" spellings read
// as the same bits.
constexpr KeywordEntry kLegRules[] = {
    {"BEG_1ST_LEG", true, 0x1},
    {"BEG_2ND_LEG", true, 0x2},
    {"BEG_WITH_1_LEG", true, 0x1},
    {"BEG_WITH_2_LEG", true, 0x2},
    {"BEG_WITH_REPLAY", true, 0x4},
    {"BEG_WITH_EXTRA_TIME", true, 0x8},
    {"BEG_WITH_GOLDEN_GOAL", true, 0x10},
    {"BEG_WITH_PENALTY", true, 0x20},
    {"BEG_END", true, 0x40},
    {"BEG_1ST_PLAYED", true, 0x100},
    {"BEG_2ND_PLAYED", true, 0x200},
    {"BEG_EXTRA_TIME", true, 0x1000},
    {"BEG_GOLDEN_GOAL", true, 0x2000},
    {"BEG_PENALTY", true, 0x4000},
    {"BEG_FINISHED", true, 0x8000},
    {"BEG_WITH_SILVER_GOAL", true, 0x4000000},
    {"BEG_WITHOUT_AWAY_GOAL", true, 0x8000000},
    {"BEG_NO_SHUFFLE", true, 0x10000000},
    {"BEG_NO_PREMIERLEAGUE_TEAMS", true, 0x20000000},
};

// REL_RULE_0..5 form the enumeration and the last two are flags, so the flag mask is 0xA0: value
// 0x83 gives base 3 plus flag 0x80, written "REL_RULE_3,REL_RULE_TAKE_POINTS".
constexpr KeywordEntry kRelegationRules[] = {
    {"REL_RULE_0", false, 0},        {"REL_RULE_1", false, 1},
    {"REL_RULE_2", false, 2},        {"REL_RULE_3", false, 3},
    {"REL_RULE_4", false, 4},        {"REL_RULE_5", false, 5},
    {"REL_RULE_INDOOR", true, 0x20}, {"REL_RULE_TAKE_POINTS", true, 0x80},
};

// "ROUND_QUALI" is a prefix of the next two names; Match takes the longest, so "ROUND_QUALI3"
// gives 3, not 1.
constexpr KeywordEntry kRoundKinds[] = {
    {"ROUND_QUALI", false, 1},
    {"ROUND_QUALI2", false, 2},
    {"ROUND_QUALI3", false, 3},
    {"ROUND_PREROUND1", false, 4},
    {"ROUND_1", false, 5},
    {"ROUND_2", false, 6},
    {"ROUND_3", false, 7},
    {"ROUND_4", false, 8},
    {"ROUND_5", false, 9},
    {"ROUND_GROUP1", false, 10},
    {"ROUND_GROUP2", false, 11},
    {"ROUND_LAST_16", false, 12},
    {"ROUND_QUARTERFINAL", false, 13},
    {"ROUND_SEMIFINAL", false, 14},
    {"ROUND_FINAL", false, 15},
};

// POOL_RESERVE_TEAMS is the only flag entry; the others form the enumeration.
constexpr KeywordEntry kPoolSort[] = {
    {"POOL_SORT_INDOOR", false, 1},          {"POOL_SORT_NAT_UEFA5", false, 2},
    {"POOL_SORT_MAP_NORTH_SOUTH", false, 3}, {"POOL_SORT_MAP_WEST_EAST", false, 4},
    {"POOL_SORT_MAP_LEAGUE", false, 5},      {"POOL_SORT_NATIONALITY", false, 6},
    {"POOL_SORT_BEST_TAB_POS", false, 7},    {"POOL_SORT_COUNTRY_STRENGTH", false, 8},
    {"POOL_SORT_UEFA5_SHUFFLE", false, 9},   {"POOL_SORT_RANDOM", false, 10},
    {"POOL_SORT_LAST_16", false, 11},        {"POOL_SORT_NORTH_SOUTH", false, 12},
    {"POOL_RESERVE_TEAMS", true, 0x8000},
};

}  // namespace

const KeywordEntry* KeywordTable::Match(std::string_view text) const {
    text = SkipBlanks(text);
    const KeywordEntry* best = nullptr;
    // Entries with an empty name never match. Equal lengths keep the earlier entry because the
    // size test is strict. Matching is a prefix test only, so "ROUND_5 x" still gives ROUND_5.
    for (const KeywordEntry& entry : entries_) {
        if (!entry.name.empty() && text.starts_with(entry.name) &&
            (best == nullptr || entry.name.size() > best->name.size())) {
            best = &entry;
        }
    }
    return best;
}

uint32_t KeywordTable::Value(std::string_view text) const {
    const KeywordEntry* entry = Match(text);
    // A miss and an entry worth 0, such as "ROOT" or "REL_RULE_0", both give 0.
    return entry != nullptr ? entry->value : 0;
}

std::string_view KeywordTable::Name(uint32_t value) const {
    // The first entry in table order wins, so 0x1 is named "BEG_1ST_LEG" rather than
    // "BEG_WITH_1_LEG".
    for (const KeywordEntry& entry : entries_) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

uint32_t KeywordTable::ReadFlagSet(std::string_view line) const {
    uint32_t set = 0;
    for (;;) {
        // Each item goes through Value, which skips its leading blanks: "BEG_2ND_LEG,
        // BEG_WITH_PENALTY" gives 0x2 | 0x20 = 0x22. Empty items add 0, and once no comma is left
        // the rest of the line is the last item.
        const size_t comma = line.find(',');
        set |= Value(line.substr(0, comma));
        if (comma == std::string_view::npos) {
            return set;
        }
        line.remove_prefix(comma + 1);
    }
}

std::string KeywordTable::WriteEnumWithFlags(uint32_t value) const {
    // The OR of every flag entry's value; for the pool-sort table that is 0x8000.
    uint32_t flagMask = 0;
    for (const KeywordEntry& entry : entries_) {
        if (entry.isFlag) {
            flagMask |= entry.value;
        }
    }
    std::string text;
    for (const KeywordEntry& entry : entries_) {
        // Takes the first enumeration entry equal to the value with the flag bits removed.
        if (!entry.isFlag && entry.value == (value & ~flagMask)) {
            text = entry.name;
            break;
        }
    }
    for (const KeywordEntry& entry : entries_) {
        // Flag entries worth 0 are skipped, since every value would contain them; a flag is
        // written only when all of its bits are set.
        if (entry.isFlag && entry.value != 0 && (value & entry.value) == entry.value) {
            text += ',';
            text += entry.name;
        }
    }
    return text;
}

std::string KeywordTable::WriteBitSet(uint32_t value) const {
    std::string text;
    for (int bit = 0; bit < 32; ++bit) {
        // Each set bit is named on its own through Name, so 0x22 gives "BEG_2ND_LEG,
        // BEG_WITH_PENALTY". The ", " separator reads back through ReadFlagSet because Value skips
        // blanks.
        const uint32_t mask = uint32_t{1} << bit;
        if ((value & mask) == 0) {
            continue;
        }
        const std::string_view name = Name(mask);
        if (name.empty()) {
            continue;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += name;
    }
    return text.empty() ? std::string("0") : text;
}

std::string_view CupRoundLabel(int roundKind) {
    // Indexed directly by round kind; 0 and the qualifying kinds 1..4 all share "Qualifications".
    static constexpr std::string_view kLabels[] = {
        "Qualifications", "Qualifications", "Qualifications", "Qualifications",
        "Qualifications", "1er tour",       "2e tour",        "3e tour",
        "4e tour",        "5e tour",        "Groupe A",       "Groupe B",
        "1/8 finale",     "1/4 finale",     "1/2 finale",     "Finale"};
    if (roundKind < 0 || roundKind >= static_cast<int>(std::size(kLabels))) {
        return {};
    }
    return kLabels[roundKind];
}

const KeywordTable& CompetitionKindKeywords() {
    // A constant-initialized table over the array, so every call returns the same object; the four
    // accessors below work the same way.
    static constexpr KeywordTable table(kKinds);
    return table;
}

const KeywordTable& LegRuleKeywords() {
    static constexpr KeywordTable table(kLegRules);
    return table;
}

const KeywordTable& RelegationRuleKeywords() {
    static constexpr KeywordTable table(kRelegationRules);
    return table;
}

const KeywordTable& RoundKindKeywords() {
    static constexpr KeywordTable table(kRoundKinds);
    return table;
}

const KeywordTable& PoolSortKeywords() {
    static constexpr KeywordTable table(kPoolSort);
    return table;
}

}  // namespace kadrex
