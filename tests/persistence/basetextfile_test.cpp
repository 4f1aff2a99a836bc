/*
 * Exercises CBaseTextFile, which reads a count line followed by pairs of number and text lines
 * into a list of at most `capacity` entries, and CTeamColourTextFile, which also splits each text
 * at its first comma into a name and a colour number. numberFirst chooses which line of a pair
 * comes first, and a nonzero noneString puts an entry numbered 0 at index 0 ahead of the file's
 * entries, while 0 adds none. The layout cases feed bytes to LoadText and compare the whole list
 * flattened by EntriesOf; the other tests use Load on files in a temporary directory, where a file
 * that isn't there makes Load return false and fills the list with `capacity` numbered empty
 * entries.
 */
#include "persistence/basetextfile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "persistence/teamcolourtextfile.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

using Entries = std::vector<std::pair<int32_t, std::string>>;

// Reads each entry by index up to Count(), giving the (number, text) pairs the layout cases
// compare.
Entries EntriesOf(const CBaseTextFile& list) {
    Entries entries;
    for (uint32_t i = 0; i < list.Count(); ++i) {
        entries.emplace_back(list.Number(i), list.Text(i));
    }
    return entries;
}

// One row: the list's construction parameters, the raw file bytes and the complete list expected
// after LoadText.
struct LayoutCase {
    const char* name;
    uint32_t capacity;
    bool numberFirst;
    int noneString;
    std::string bytes;
    Entries expected;
};

class BaseTextFileLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BaseTextFileLayout, ReadsEntries) {
    const LayoutCase& c = GetParam();
    // A fresh list per row, so no row sees another row's entries.
    CBaseTextFile list(c.capacity, c.numberFirst, c.noneString);
    list.LoadText(c.bytes);
    EXPECT_EQ(EntriesOf(list), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseTextFileLayout,
    ::testing::Values(
        LayoutCase{"TextFirst", 25, false, 0, "2\r\n442 Standard\r\n0\r\n442 Off\r\n1\r\n",
                   {{0, "442 Standard"}, {1, "442 Off"}}},
        LayoutCase{"NumberFirst", 5, true, 0, "2\r\n1\r\nBlanches\r\n2\r\nNoires\r\n",
                   {{1, "Blanches"}, {2, "Noires"}}},
        LayoutCase{"LfLineEnds", 5, true, 0, "1\n7\nJaunes\n", {{7, "Jaunes"}}},
        // The "none" entry comes first and the file's entries follow from index 1.
        LayoutCase{"NoneEntryFirst", 6000, false, 789,
                   "2\r\nVisage A\r\n1001\r\nVisage B\r\n1002\r\n",
                   {{0, " non disponible"}, {1001, "Visage A"}, {1002, "Visage B"}}},
        LayoutCase{"NoneEntryOfEmptyFile", 100, false, 789, "", {{0, " non disponible"}}},
        // The count is capped by the capacity; the "none" entry counts against it.
        LayoutCase{"CountBeyondCapacity", 2, true, 0, "3\r\n1\r\nA\r\n2\r\nB\r\n3\r\nC\r\n",
                   {{1, "A"}, {2, "B"}}},
        LayoutCase{"NoneEntryFillsCapacity", 2, false, 789, "2\r\nA\r\n1\r\nB\r\n2\r\n",
                   {{0, " non disponible"}, {1, "A"}}},
        // A file that ends early holds what it has; a missing last line reads as empty.
        LayoutCase{"EndsBeforeCount", 25, false, 0, "4\r\nA\r\n1\r\nB", {{1, "A"}, {0, "B"}}},
        LayoutCase{"NegativeCount", 25, false, 0, "-3\r\nA\r\n1\r\n", {}},
        LayoutCase{"CountNotANumber", 25, false, 0, "x\r\nA\r\n1\r\n", {}},
        // Numbers: blanks and a sign are read, anything else gives 0.
        LayoutCase{"Numbers", 25, false, 0,
                   "5\r\nA\r\n  -12\r\nB\r\nabc\r\nC\r\n+7x\r\nD\r\n99999999999\r\nE\r\n\r\n",
                   {{-12, "A"}, {0, "B"}, {7, "C"}, {0, "D"}, {0, "E"}}},
        // Only one final control character goes; a text keeps inner blanks and its accents.
        LayoutCase{"TextEnds", 25, false, 0,
                   "3\r\n  Mi-long  \r\n1\r\nTab\t\r\r\n2\r\n442 D\xE9" "f\r\n3\r\n",
                   {{1, "  Mi-long  "}, {2, "Tab\t\r"}, {3, "442 D\xE9" "f"}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });
// clang-format on

TEST(BaseTextFile, CutsLongTextsTo128Characters) {
    const std::string long130(130, 'x');
    const std::string text127(127, 'y');
    CBaseTextFile list(5, false);
    // Text-first pairs: the 130-character text is numbered 1 and the 127-character text, whose
    // line ends CR LF, is numbered 2.
    list.LoadText("2\r\n" + long130 + "\r\n1\r\n" + text127 + "\r\n2\r\n");
    ASSERT_EQ(list.Count(), 2u);
    // The 130-character text keeps its first 128 characters.
    EXPECT_EQ(list.Text(0), std::string(128, 'x'));
    EXPECT_EQ(list.Text(1), text127);  // its CR, the 128th character, is dropped
    EXPECT_EQ(list.Number(1), 2);
}

TEST(BaseTextFile, MissingFileGivesNumberedEmptyEntries) {
    test::TempDir dir;
    CBaseTextFile shoes(5, true);
    // Loading a name that has no file returns false and still leaves `capacity` entries, each
    // numbered by its own index with empty text.
    EXPECT_FALSE(shoes.Load(dir / "shoe.txt"));
    EXPECT_EQ(EntriesOf(shoes), (Entries{{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}}));

    // A list with a "none" entry has no such entry then: every index keeps its own number.
    CBaseTextFile kits(1000, false, 789);
    // All 1000 indices are entries here, so index 999 exists and carries 999.
    EXPECT_FALSE(kits.Load(dir / "ClubIDs.txt"));
    EXPECT_EQ(kits.Count(), 1000u);
    EXPECT_EQ(kits.Text(0), "");
    EXPECT_EQ(kits.Number(999), 999);
}

TEST(BaseTextFile, LoadFindsNameInOtherLetterCaseAndReplacesEarlierContent) {
    test::TempDir dir;
    // The file on disk is named Shoe.TXT while Load is asked for shoe.txt.
    test::WriteFile(dir / "Shoe.TXT", "1\r\n2\r\nNoires\r\n");
    CBaseTextFile shoes(5, true);
    // These two entries must be gone after the Load below, not merged with the file's one.
    shoes.LoadText("2\r\n1\r\nA\r\n3\r\nB\r\n");
    ASSERT_TRUE(shoes.Load(dir / "shoe.txt"));
    EXPECT_EQ(EntriesOf(shoes), (Entries{{2, "Noires"}}));
}

TEST(BaseTextFile, ReadsOutsideTheListGiveNothing) {
    CBaseTextFile list(5, true);
    list.LoadText("1\r\n4\r\nBleues\r\n");
    // Index 1 lies past the single entry: number 0 and empty text, just as for index ~0u.
    EXPECT_EQ(list.Number(1), 0);
    EXPECT_EQ(list.Text(4), "");
    EXPECT_EQ(list.Text(~0u), "");
    // IndexOfNumber maps a number back to the index of its entry.
    EXPECT_EQ(list.IndexOfNumber(4), 0u);
    EXPECT_FALSE(list.IndexOfNumber(0).has_value());  // index 1 is allocated but not an entry

    // After Free the list is empty and reads still give empty text.
    list.Free();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.Text(0), "");
}

TEST(TeamColourTextFile, SplitsTextAndColourAtTheFirstComma) {
    CTeamColourTextFile colours(30, true);
    // 16711680 is 0xFF0000; a text without a comma has colour 0, a blank after the comma is read
    // past, and for Or,255,0 only the part up to the second comma counts.
    colours.LoadText(
        "4\r\n0\r\nRouge,16711680\r\n1\r\nBleu ciel\r\n2\r\nVert, 12\r\n3\r\nOr,255,0\r\n");
    ASSERT_EQ(colours.Count(), 4u);
    EXPECT_EQ(colours.Text(0), "Rouge");
    EXPECT_EQ(colours.ColourNumber(0), 0xFF0000);
    EXPECT_EQ(colours.Text(1), "Bleu ciel");
    EXPECT_EQ(colours.ColourNumber(1), 0);
    EXPECT_EQ(colours.Text(2), "Vert");
    EXPECT_EQ(colours.ColourNumber(2), 12);
    EXPECT_EQ(colours.Text(3), "Or");
    EXPECT_EQ(colours.ColourNumber(3), 255);
    // Number stays the entry's own number line, apart from the colour.
    EXPECT_EQ(colours.Number(3), 3);
    // An index past the list gives colour 0.
    EXPECT_EQ(colours.ColourNumber(4), 0);
}

TEST(TeamColourTextFile, MissingFileClearsColours) {
    test::TempDir dir;
    CTeamColourTextFile colours(5, true);
    colours.LoadText("1\r\n0\r\nNoir,1\r\n");
    EXPECT_EQ(colours.ColourNumber(0), 1);
    // Loading a file that isn't there drops the colour set by LoadText as well as the text: every
    // index gets its own number, empty text and colour 0.
    EXPECT_FALSE(colours.Load(dir / "MerchandiseColour.txt"));
    EXPECT_EQ(colours.Count(), 5u);
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(colours.Number(i), static_cast<int32_t>(i));
        EXPECT_EQ(colours.Text(i), "");
        EXPECT_EQ(colours.ColourNumber(i), 0);
    }
}

}  // namespace
}  // namespace kadrex
