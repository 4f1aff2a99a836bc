/*
 * Tests the support text tables: how each list's file is found under a language folder and read in
 * its own layout, which defaults stand in for missing files, and the reference date that Load sets
 * and Free clears. DayNumberOf recomputes that date on its own.
 */
#include "persistence/supporttables.h"

#include <gtest/gtest.h>

#include "support/tempdir.h"

namespace kadrex {
namespace {

using ETable = CSupportTables::ETable;

// The day number of a date by the calendar formula the records use, worked out here on its
// own so the constant is checked against it.
uint32_t DayNumberOf(int year, int month, int day) {
    // The year is counted from March, so January and February belong to the year before; for
    // example, 2000-01-01 becomes month 10 of 1999.
    if (month < 3) {
        month += 9;
        year -= 1;
    } else {
        month -= 3;
    }
    // Traced for 2000-01-01: c is 19 and a is 99, giving 693960 + 36159 + 306 + 1 + 1721119 =
    // 2451545, the value checked below.
    const int c = year / 100;
    const int a = year % 100;
    return static_cast<uint32_t>((146097 * c) / 4 + (1461 * a) / 4 + (153 * month + 2) / 5 + day +
                                 1721119);
}

TEST(SupportTables, ReferenceDateIsThirdOfJuly2005) {
    EXPECT_EQ(DayNumberOf(2000, 1, 1), 2451545u);
    EXPECT_EQ(CSupportTables::kReferenceDate,
              DayNumberOf(CSupportTables::kReferenceYear, CSupportTables::kReferenceMonth,
                          CSupportTables::kReferenceDay));
    EXPECT_EQ(CSupportTables::kReferenceDate, DayNumberOf(2005, 7, 3));

    // Load sets the reference date even from a folder with no files, and Free puts it back to 0
    // and empties the lists.
    test::TempDir dir;
    CSupportTables tables;
    EXPECT_EQ(tables.ReferenceDate(), 0u);
    tables.Load(dir.Path());
    EXPECT_EQ(tables.ReferenceDate(), CSupportTables::kReferenceDate);
    tables.Free();
    EXPECT_EQ(tables.ReferenceDate(), 0u);
    EXPECT_EQ(tables.Shoes().Count(), 0u);
}

TEST(SupportTables, MissingFilesGiveDefaultListsOfEachCapacity) {
    test::TempDir dir;
    CSupportTables tables;
    // Load returns how many files it read, here none.
    EXPECT_EQ(tables.Load(dir / "database"), 0);
    struct Expected {
        ETable table;
        uint32_t capacity;
    };
    for (const auto& [table, capacity] :
         {Expected{ETable::kStadiums, 100}, Expected{ETable::kShoes, 5},
          Expected{ETable::kFaceIds, 6000}, Expected{ETable::kTeamColours, 30},
          Expected{ETable::kMerchandiseColours, 5}, Expected{ETable::kLeagueSystems, 100},
          Expected{ETable::kFormations, 25}, Expected{ETable::kClubKits, 1000},
          Expected{ETable::kHairStyles, 50}}) {
        const CBaseTextFile& list = tables.Table(table);
        EXPECT_EQ(list.Count(), capacity) << CSupportTables::FileName(table);
        // Each default list is filled to its capacity, every entry numbered by its index, so the
        // last is capacity - 1.
        EXPECT_EQ(list.Number(capacity - 1), static_cast<int32_t>(capacity - 1));
        EXPECT_EQ(list.Text(0), "");
    }
}

// Each list reads its own file with its own layout: number first for shoes and both colour
// lists, a "none" entry for face ids, league systems and club kits.
TEST(SupportTables, LoadsEachListFromTheLanguageFolder) {
    test::TempDir dir;
    const auto fre = dir / "Database" / "fre";
    // The folders and file names on disk differ in letter case from the path Load is given, yet
    // every file is read.
    test::WriteFile(fre / "StadiumList.txt", "1\r\nStade municipal\r\n1\r\n");
    // Shoe layout: the count, then each entry's number before its text.
    test::WriteFile(fre / "shoe.txt", "1\r\n2\r\nNoires\r\n");
    test::WriteFile(fre / "FACEIDS.TXT", "1\r\nVisage\r\n1001\r\n");
    // The colour number follows the text after a comma: 16711680 is 0xFF0000.
    test::WriteFile(fre / "TeamColour.txt", "1\r\n3\r\nRouge,16711680\r\n");
    test::WriteFile(fre / "MerchandiseColour.txt", "1\r\n0\r\nBlanc,16777215\r\n");
    test::WriteFile(fre / "LeagueSystem.txt", "1\r\n1 division\r\n1\r\n");
    test::WriteFile(fre / "formation.txt", "1\r\n442 Standard\r\n0\r\n");
    test::WriteFile(fre / "ClubIDs.txt", "1\r\nRayures\r\n7\r\n");
    test::WriteFile(fre / "HairStyle.txt", "1\r\nCourt\r\n2\r\n");
    // Another language folder beside it is not read.
    test::WriteFile(dir / "Database" / "eng" / "shoe.txt", "1\r\n9\r\nBlack\r\n");

    CSupportTables tables;
    EXPECT_EQ(tables.Load(dir / "database"), CSupportTables::kTableCount);

    EXPECT_EQ(tables.Stadiums().Text(0), "Stade municipal");
    EXPECT_EQ(tables.Shoes().Count(), 1u);
    EXPECT_EQ(tables.Shoes().Number(0), 2);
    EXPECT_EQ(tables.Shoes().Text(0), "Noires");
    for (const CBaseTextFile* list :
         {&tables.FaceIds(), &tables.LeagueSystems(), &tables.ClubKits()}) {
        // Index 0 is the added " non disponible" entry numbered 0, so the file's single entry
        // lands at index 1.
        ASSERT_EQ(list->Count(), 2u);
        EXPECT_EQ(list->Text(0), " non disponible");
        EXPECT_EQ(list->Number(0), 0);
    }
    EXPECT_EQ(tables.FaceIds().Number(1), 1001);
    EXPECT_EQ(tables.LeagueSystems().Text(1), "1 division");
    EXPECT_EQ(tables.ClubKits().Number(1), 7);
    EXPECT_EQ(tables.TeamColours().Number(0), 3);
    EXPECT_EQ(tables.TeamColours().Text(0), "Rouge");
    EXPECT_EQ(tables.TeamColours().ColourNumber(0), 0xFF0000);
    EXPECT_EQ(tables.MerchandiseColours().ColourNumber(0), 0xFFFFFF);
    EXPECT_EQ(tables.Formations().Text(0), "442 Standard");
    EXPECT_EQ(tables.HairStyles().Number(0), 2);

    // The eng folder when asked for it; the lists it lacks fall back to their defaults.
    EXPECT_EQ(tables.Load(dir / "database", "eng"), 1);
    EXPECT_EQ(tables.Shoes().Text(0), "Black");
    EXPECT_EQ(tables.Formations().Count(), 25u);
}

TEST(SupportTables, LanguageFolderIsFre) {
    EXPECT_EQ(CSupportTables::LanguageFolder(), "fre");
    EXPECT_EQ(CSupportTables::TablePath("database", "fre", ETable::kShoes),
              std::filesystem::path("database/fre/shoe.txt"));
}

}  // namespace
}  // namespace kadrex
