/*
 * Holds the keyword tables of the script files as constant arrays of KeywordEntry. Each array is
 * wrapped in a function-local static KeywordTable that its accessor hands out by reference, so
 * every caller shares one table.
 */
#include "competitions/scriptkeywords.h"

namespace kadrex {

namespace {

// The first line of a cup allocation is matched against these. "MISC" and "CC_FA" share value 4,
// so both read as the same class.
constexpr KeywordEntry kCupClasses[] = {
    {"FA", false, 0},         {"LEAGUE", false, 1}, {"SUPERCUP", false, 2},
    {"RELEGATION", false, 3}, {"MISC", false, 4},   {"CC_FA", false, 4},
};

// Three keywords carry 0, the value the header gives to keywords that name no string.
constexpr KeywordEntry kCupNames[] = {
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

// The values follow the listing order from 0 to 30. END_OF_ENTRY is 0, the op that ends a script
// in ScriptPool.
constexpr KeywordEntry kScriptOps[] = {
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

const KeywordTable& CupClassKeywords() {
    // Static constexpr makes the table constant-initialized, so it exists before the first call
    // and is never rebuilt; the two accessors below follow the same pattern.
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
