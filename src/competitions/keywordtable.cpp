#include "competitions/keywordtable.h"

namespace kadrex {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view SkipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return text.substr(i);
}

constexpr SKeyword kKinds[] = {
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
constexpr SKeyword kLegRules[] = {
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

constexpr SKeyword kRelegationRules[] = {
    {"REL_RULE_0", false, 0},        {"REL_RULE_1", false, 1},
    {"REL_RULE_2", false, 2},        {"REL_RULE_3", false, 3},
    {"REL_RULE_4", false, 4},        {"REL_RULE_5", false, 5},
    {"REL_RULE_INDOOR", true, 0x20}, {"REL_RULE_TAKE_POINTS", true, 0x80},
};

constexpr SKeyword kRoundKinds[] = {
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

constexpr SKeyword kPoolSort[] = {
    {"POOL_SORT_INDOOR", false, 1},          {"POOL_SORT_NAT_UEFA5", false, 2},
    {"POOL_SORT_MAP_NORTH_SOUTH", false, 3}, {"POOL_SORT_MAP_WEST_EAST", false, 4},
    {"POOL_SORT_MAP_LEAGUE", false, 5},      {"POOL_SORT_NATIONALITY", false, 6},
    {"POOL_SORT_BEST_TAB_POS", false, 7},    {"POOL_SORT_COUNTRY_STRENGTH", false, 8},
    {"POOL_SORT_UEFA5_SHUFFLE", false, 9},   {"POOL_SORT_RANDOM", false, 10},
    {"POOL_SORT_LAST_16", false, 11},        {"POOL_SORT_NORTH_SOUTH", false, 12},
    {"POOL_RESERVE_TEAMS", true, 0x8000},
};

constexpr SKeyword kCupClasses[] = {
    {"FA", false, 0},         {"LEAGUE", false, 1}, {"SUPERCUP", false, 2},
    {"RELEGATION", false, 3}, {"MISC", false, 4},   {"CC_FA", false, 4},
};

constexpr SKeyword kCupNames[] = {
    {"ID_FACUP_GERMANY", false, 335},
    {"ID_FACUP_ENGLAND", false, 336},
    {"ID_FACUP_FRANCE", false, 337},
    {"ID_FACUP_SPAIN", false, 820},
    {"ID_FACUP_ITALY", false, 648},
    {"ID_LEAGUECUP_GERMANY", false, 415},
    {"ID_LEAGUECUP_ENGLAND", false, 416},
    {"ID_LEAGUE_FRANCE", false, 418},
    {"ID_LEAGUECUP_SCOTLAND", false, 125},
    {"ID_REL_ENGLAND1", false, 107},
    {"ID_REL_ENGLAND2", false, 334},
    {"ID_REL_ENGLAND3", false, 845},
    {"ID_LEAGUECUP_DIV2_3", false, 926},
    {"ID_LEAGUECUP_CONFERENCE", false, 927},
    {"ID_SUPERCUP1", false, 412},
    {"ID_SUPERCUP2", false, 413},
    {"ID_FRIENDLY", false, 0},
    {"ID_TOURNAMENT", false, 0},
    {"ID_REL_SWITZERLAND", false, 800},
    {"ID_FA_SMALL", false, 0},
    {"ID_FA_CUP_SCOTLAND", false, 448},
};

constexpr SKeyword kScriptOps[] = {
    {"END_OF_ENTRY", false, 0},
    {"BUILD_COUNTER", false, 1},
    {"BUILD_UEFA5", false, 2},
    {"GET_CHAMP", false, 3},
    {"GET_UEFA5_TAB", false, 4},
    {"GET_UEFA5_SURE_TAB", false, 5},
    {"GET_UEFA5_SURE_UIC", false, 6},
    {"GET_TAB_X_TO_Y", false, 7},
    {"GET_TAB_SURE_X_TO_Y_Z", false, 8},
    {"GET_TAB_LEVEL_X_TO_Y", false, 9},
    {"GET_TAB_SPARE", false, 10},
    {"GET_TAB_LEVEL_START_X_TO_Y", false, 11},
    {"GET_UEFA5_CHAMP_OR_FINALIST", false, 12},
    {"GET_WINNER", false, 13},
    {"GET_LOSER", false, 14},
    {"GET_POOL", false, 15},
    {"GET_NAT_UEFA5_WITH_HOST", false, 16},
    {"GET_NAT_UEFA5_WITHOUT_HOST", false, 17},
    {"GET_NAT_SOUTH_AMERICA", false, 18},
    {"GET_NAT_AMERICA", false, 19},
    {"GET_NAT_AFRICA", false, 20},
    {"GET_NAT_ASIA", false, 21},
    {"GET_NAT_OCEANIA", false, 22},
    {"GET_HOST", false, 23},
    {"GET_INTERNATIONAL_TAB_LEVEL_X_TO_Y", false, 24},
    {"GET_INTERNATIONAL_SPARE", false, 25},
    {"GET_TAB_LEVEL_INDOOR", false, 26},
    {"GET_RELEGATED_TEAMS", false, 27},
    {"GET_INTERNATIONAL_TEAMS", false, 28},
    {"GET_CC_FA_WINNER", false, 29},
    {"GET_CC_SPARE", false, 30},
};

}  // namespace

const SKeyword* KeywordTable::Match(std::string_view text) const {
    text = SkipBlanks(text);
    const SKeyword* best = nullptr;
    for (const SKeyword& entry : entries_) {
        if (!entry.name.empty() && text.starts_with(entry.name) &&
            (best == nullptr || entry.name.size() > best->name.size())) {
            best = &entry;
        }
    }
    return best;
}

uint32_t KeywordTable::Value(std::string_view text, uint32_t none) const {
    const SKeyword* entry = Match(text);
    return entry != nullptr ? entry->value : none;
}

std::string_view KeywordTable::Name(uint32_t value) const {
    for (const SKeyword& entry : entries_) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

uint32_t KeywordTable::ReadSet(std::string_view line) const {
    uint32_t set = 0;
    for (;;) {
        const size_t comma = line.find(',');
        set |= Value(line.substr(0, comma));
        if (comma == std::string_view::npos) {
            return set;
        }
        line.remove_prefix(comma + 1);
    }
}

std::string KeywordTable::WriteWithFlags(uint32_t value) const {
    uint32_t flagMask = 0;
    for (const SKeyword& entry : entries_) {
        if (entry.isFlag) {
            flagMask |= entry.value;
        }
    }
    std::string text;
    for (const SKeyword& entry : entries_) {
        if (!entry.isFlag && entry.value == (value & ~flagMask)) {
            text = entry.name;
            break;
        }
    }
    for (const SKeyword& entry : entries_) {
        if (entry.isFlag && entry.value != 0 && (value & entry.value) == entry.value) {
            text += ',';
            text += entry.name;
        }
    }
    return text;
}

std::string KeywordTable::WriteSet(uint32_t value) const {
    std::string text;
    for (int bit = 0; bit < 32; ++bit) {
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

const KeywordTable& CompetitionKindKeywords() {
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

const KeywordTable& CupClassKeywords() {
    static constexpr KeywordTable table(kCupClasses);
    return table;
}

const KeywordTable& CupNameKeywords() {
    static constexpr KeywordTable table(kCupNames);
    return table;
}

const KeywordTable& ScriptOpKeywords() {
    static constexpr KeywordTable table(kScriptOps);
    return table;
}

}  // namespace kadrex
