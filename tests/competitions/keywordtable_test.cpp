/*
 * Checks the keyword tables that turn script words into numbers and back. Value and Match take the
 * longest keyword the text starts with, after any leading spaces, and ignore what follows it. Name
 * gives the keyword listed first for a value. ReadFlagSet, WriteBitSet and WriteEnumWithFlags
 * convert comma-separated lists. Each case pins one table entry with its expected number, and each
 * written text is read back to prove the round trip.
 */
#include "competitions/keywordtable.h"

#include <gtest/gtest.h>

#include "competitions/scriptkeywords.h"

namespace kadrex {
namespace {

// One lookup: the table, the text read from its start, and the expected number, which is 0 when
// nothing matches.
struct ReadCase {
    const KeywordTable& table;
    const char* text;
    uint32_t value;
};

TEST(KeywordTable, MatchesTheLongestKeywordTheTextBeginsWith) {
    // "ROUND_QUALI3" yielding 3 while "ROUND_QUALI" yields 1 shows that a longer keyword wins over
    // its prefix. "REL2" against "RELEGATION" and "SUPERCUP" against "EURO_SUPERCUP" work the same
    // way.
    const ReadCase cases[] = {
        {RoundKindKeywords(), "ROUND_QUALI3", 3},
        {RoundKindKeywords(), "ROUND_QUALI", 1},
        {RoundKindKeywords(), "  ROUND_QUALI2 }", 2},
        {RoundKindKeywords(), "ROUND_FINAL", 15},
        {RoundKindKeywords(), "ROUND_LAST_16", 12},
        {RoundKindKeywords(), "ROUND_1", 5},
        {RoundKindKeywords(), "round_1", 0},  // letter case counts
        {RoundKindKeywords(), "", 0},
        {CompetitionKindKeywords(), " EURO_SUPERCUP, 0 }", 12},
        {CompetitionKindKeywords(), "EURO_CUP", 18},
        {CompetitionKindKeywords(), "SUPERCUP", 7},
        {CompetitionKindKeywords(), "RELEGATION", 8},
        {CompetitionKindKeywords(), "REL2", 20},
        {CompetitionKindKeywords(), "LE_CUP", 4},
        {CompetitionKindKeywords(), "LEAGUE", 1},
        {CompetitionKindKeywords(), "QUALI_EC", 16},
        {CupClassKeywords(), "CC_FA", 4},
        {CupClassKeywords(), "RELEGATION", 3},
        {CupClassKeywords(), "SUPERCUP", 2},
        {ScriptOpKeywords(), "GET_TAB_LEVEL_START_X_TO_Y", 11},
        {ScriptOpKeywords(), "GET_TAB_LEVEL_X_TO_Y", 9},
        {ScriptOpKeywords(), "GET_UEFA5_SURE_UIC, 1, 2", 6},
        {ScriptOpKeywords(), "GET_UEFA5_CHAMP_OR_FINALIST, 1, {250, UEFA_CUP, 0}", 12},
        {ScriptOpKeywords(), "GET_INTERNATIONAL_TAB_LEVEL_X_TO_Y, {1, LEAGUE, 0)", 24},
        {ScriptOpKeywords(), "GET_INTERNATIONAL_TEAMS, 14, 4", 28},
        {CupNameKeywords(), "ID_FACUP_FRANCE", 337},
        {CupNameKeywords(), "ID_FA_CUP_SCOTLAND", 448},
        {CupNameKeywords(), "ID_LEAGUECUP_CONFERENCE", 927},
        {PoolSortKeywords(), "POOL_SORT_NORTH_SOUTH", 12},
        {PoolSortKeywords(), "POOL_SORT_NAT_UEFA5", 2},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(c.table.Value(c.text), c.value) << c.text;
    }
    // Where Value falls back to 0, Match gives null for text that starts with no keyword.
    EXPECT_EQ(RoundKindKeywords().Match("nothing"), nullptr);
}

TEST(KeywordTable, NamesAValueByItsFirstEntry) {
    // Reading BEG_WITH_2_LEG also gives 0x2, but Name returns BEG_2ND_LEG, the entry listed first
    // for that value.
    EXPECT_EQ(LegRuleKeywords().Name(0x2), "BEG_2ND_LEG");
    EXPECT_EQ(CupClassKeywords().Name(4), "MISC");
    // A value without an entry gets the empty name.
    EXPECT_EQ(CompetitionKindKeywords().Name(2), "");   // value 2 has no keyword
    EXPECT_EQ(CompetitionKindKeywords().Name(26), "");  // nor has the Swiss relegation cup
    EXPECT_EQ(RoundKindKeywords().Name(0), "");
}

// One comma list: the table, how its value is built, the text read, the number expected, and the
// text written back.
struct SetCase {
    const KeywordTable& table;
    bool withFlags;  // an enumeration with flags, else a bit set
    const char* line;
    uint32_t value;
    const char* written;
};

TEST(KeywordTable, ReadsAndWritesValuesWithFlagsAndLegRuleSets) {
    // From the second case, BEG_WITH_1_LEG is 0x1 and BEG_WITH_PENALTY is 0x20, so 0x2A = 0x2 +
    // 0x8 + 0x20 leaves 0x8 for BEG_WITH_EXTRA_TIME. Aliases are written under their first name,
    // and an unknown word is skipped on reading and absent on writing.
    const SetCase cases[] = {
        {LegRuleKeywords(), false, "BEG_WITH_2_LEG, BEG_WITH_EXTRA_TIME, BEG_WITH_PENALTY", 0x2A,
         "BEG_2ND_LEG, BEG_WITH_EXTRA_TIME, BEG_WITH_PENALTY"},
        {LegRuleKeywords(), false, "BEG_WITH_1_LEG,BEG_WITH_PENALTY", 0x21,
         "BEG_1ST_LEG, BEG_WITH_PENALTY"},
        {LegRuleKeywords(), false, "0", 0, "0"},
        {LegRuleKeywords(), false, "", 0, "0"},
        {LegRuleKeywords(), false, "BEG_2ND_LEG, BEG_WITHOUT_AWAY_GOAL, BEG_NO_PREMIERLEAGUE_TEAMS",
         0x28000002, "BEG_2ND_LEG, BEG_WITHOUT_AWAY_GOAL, BEG_NO_PREMIERLEAGUE_TEAMS"},
        {LegRuleKeywords(), false, "BEG_1ST_PLAYED, UNKNOWN, BEG_FINISHED", 0x8100,
         "BEG_1ST_PLAYED, BEG_FINISHED"},
        {RelegationRuleKeywords(), true, "REL_RULE_2,REL_RULE_TAKE_POINTS", 0x82,
         "REL_RULE_2,REL_RULE_TAKE_POINTS"},
        {RelegationRuleKeywords(), true, "REL_RULE_3", 3, "REL_RULE_3"},
        {RelegationRuleKeywords(), true, "REL_RULE_0", 0, "REL_RULE_0"},
        {RelegationRuleKeywords(), true, "REL_RULE_1,REL_RULE_INDOOR,REL_RULE_TAKE_POINTS", 0xA1,
         "REL_RULE_1,REL_RULE_INDOOR,REL_RULE_TAKE_POINTS"},
        {PoolSortKeywords(), true, "POOL_SORT_RANDOM,POOL_RESERVE_TEAMS", 0x800A,
         "POOL_SORT_RANDOM,POOL_RESERVE_TEAMS"},
        // A base value no entry names is written empty, the flags still follow.
        {PoolSortKeywords(), true, ",POOL_RESERVE_TEAMS", 0x8000, ",POOL_RESERVE_TEAMS"},
    };
    for (const SetCase& c : cases) {
        // Both "0" and the empty text read as 0, and 0 is written back as "0".
        EXPECT_EQ(c.table.ReadFlagSet(c.line), c.value) << c.line;
        const std::string written =
            c.withFlags ? c.table.WriteEnumWithFlags(c.value) : c.table.WriteBitSet(c.value);
        EXPECT_EQ(written, c.written) << c.line;
        // Reading the written text must give the same number again.
        EXPECT_EQ(c.table.ReadFlagSet(written), c.value) << written;
    }
}

}  // namespace
}  // namespace kadrex
