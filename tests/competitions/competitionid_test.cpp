/*
 * Tests the competition id, a 32-bit value with the owner in the top byte, the kind in the next
 * byte and the number in the low 16 bits. It also covers the id's "{ owner, KEYWORD, number }"
 * text form and the matching of node type lines. Formatting writes the kind by keyword, and
 * parsing fills a negative owner from the tree being read.
 */
#include "competitions/competitionid.h"

#include <gtest/gtest.h>

namespace kadrex {
namespace {

TEST(CompetitionIds, PackOwnerKindAndNumber) {
    const CompetitionId id(7, kKindLeague, 3);
    // Owner 7, kind 1 and number 3 give 0x07010003. WithOwner replaces only the top byte, and the
    // international root is owner 250 (0xFA) with kind and number 0.
    EXPECT_EQ(id.Value(), 0x07010003u);
    EXPECT_EQ(id.Owner(), 7);
    EXPECT_EQ(id.Kind(), 1);
    EXPECT_EQ(id.Number(), 3);
    EXPECT_EQ(kInternationalRoot.Value(), 0xFA000000u);
    EXPECT_EQ(id.WithOwner(250).Value(), 0xFA010003u);
    EXPECT_TRUE(CompetitionId().IsNone());
}

TEST(CompetitionIds, TextFormNamesTheKindByItsKeyword) {
    struct Case {
        CompetitionId id;
        std::optional<int> ownerOverride;
        const char* text;
    };
    // The owner override is printed in place of the id's own owner, so the stored owner 7 does not
    // appear.
    const Case cases[] = {
        {{14, kKindLeague, 0}, std::nullopt, "{ 14, LEAGUE, 0 }"},
        {{250, kKindChampionsLeague, 3}, std::nullopt, "{ 250, CHAMPIONSLEAGUE, 3 }"},
        {{45, kKindPool, 65535}, std::nullopt, "{ 45, POOL, 65535 }"},
        // Kinds without a keyword are written with an empty kind text.
        {{7, kKindSwissRelegation, 0}, std::nullopt, "{ 7, , 0 }"},
        {{7, 2, 1}, std::nullopt, "{ 7, , 1 }"},
        // League-system templates carry owner -1, read into any country.
        {{7, kKindLeague, 3}, -1, "{ -1, LEAGUE, 3 }"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCompetitionId(c.id, c.ownerOverride), c.text);
    }
}

TEST(CompetitionIds, ParseTakesNumbersKeywordAndTheTreeOwnerForNegativeOwners) {
    struct Case {
        const char* text;
        int treeOwner;
        std::optional<CompetitionId> id;
    };
    // A negative owner takes treeOwner, so -1 read into tree 7 gives owner 7. Blanks around the
    // fields are optional, a number of 65535 fills the low 16 bits, and an opening brace followed
    // by all three fields is required.
    const Case cases[] = {
        {"{ 14, LEAGUE, 0 }", 3, CompetitionId(14, 1, 0)},
        {"{ -1, LEAGUE, 3 }", 7, CompetitionId(7, 1, 3)},
        {"  {250,UEFA_CUP,65535}", 0, CompetitionId(250, 10, 65535)},
        // Longest keyword wins; an unknown keyword gives kind 0.
        {"{ 3, RELEGATION, 1 }", 0, CompetitionId(3, 8, 1)},
        {"{ 3, REL1, 1 }", 0, CompetitionId(3, 19, 1)},
        {"{ 3, EURO_SUPERCUP, 1 }", 0, CompetitionId(3, 12, 1)},
        {"{ 14, NOSUCHKIND, 2 }", 0, CompetitionId(14, 0, 2)},
        {"{ 14, , 2 }", 0, CompetitionId(14, 0, 2)},
        // What closes the braces does not matter.
        {"{ 14, LEAGUE, 2)", 0, CompetitionId(14, 1, 2)},
        // Not an id.
        {"0", 0, std::nullopt},
        {"", 0, std::nullopt},
        {"{ 14, LEAGUE }", 0, std::nullopt},
        {"14, LEAGUE, 2", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseCompetitionId(c.text, c.treeOwner), c.id) << c.text;
    }
}

TEST(CompetitionIds, TypeLinesAreMatchedWhole) {
    struct Case {
        const char* line;
        ENodeTypeLine type;
    };
    // After trimming blanks and a carriage return, the whole line must equal a keyword: DB_LEAGUES
    // and DB_ are unknown rather than matched by prefix, and some recognised lines are reported as
    // dropped.
    const Case cases[] = {
        {"DB_LEAGUE", ENodeTypeLine::kLeague},
        {"  DB_CUP \r", ENodeTypeLine::kCup},
        {"DB_ROUND", ENodeTypeLine::kRound},
        {"DB_POOL", ENodeTypeLine::kPool},
        {"DB_ROOT", ENodeTypeLine::kRoot},
        {"DB_SPARE", ENodeTypeLine::kSpare},
        {"DB_SWITZERLAND", ENodeTypeLine::kSwitzerland},
        {"DB_REL2", ENodeTypeLine::kDropped},
        {"DB_SCOTLAND1", ENodeTypeLine::kDropped},
        {"DB_LEAGUES", ENodeTypeLine::kUnknown},
        {"DB_", ENodeTypeLine::kUnknown},
        {"", ENodeTypeLine::kUnknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNodeTypeLine(c.line), c.type) << c.line;
    }
}

}  // namespace
}  // namespace kadrex
