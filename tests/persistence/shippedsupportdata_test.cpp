// The support text tables and name lists shipped in data/database/, read through the program's
// own loaders, with the counts and limits the program relies on.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "base/cp1252.h"
#include "persistence/namepool.h"
#include "persistence/supporttables.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using ETable = CSupportTables::ETable;

const fs::path kDatabaseFolder = fs::path(KADREX_SOURCE_DATA_DIR) / "database";

// Every line ends in CR LF and holds only printable Windows-1252 characters.
void ExpectPrintableCrLfLines(const fs::path& file) {
    const std::string bytes = test::ReadFile(file);
    ASSERT_FALSE(bytes.empty()) << file;
    size_t line = 1;
    for (size_t start = 0; start < bytes.size(); ++line) {
        const size_t end = bytes.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << file << " line " << line << " lacks its CR LF";
        for (char c : std::string_view(bytes).substr(start, end - start)) {
            const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(c));
            ASSERT_FALSE(cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) << file << " line " << line;
        }
        start = end + 2;
    }
}

TEST(ShippedSupportData, EveryTableIsReadFromTheFrenchFolder) {
    CSupportTables tables;
    ASSERT_EQ(tables.Load(kDatabaseFolder), CSupportTables::kTableCount);
    EXPECT_EQ(tables.ReferenceDate(), CSupportTables::kReferenceDate);
    for (int i = 0; i < CSupportTables::kTableCount; ++i) {
        const auto table = static_cast<ETable>(i);
        const fs::path file = CSupportTables::TablePath(kDatabaseFolder, "fre", table);
        SCOPED_TRACE(file.string());
        ExpectPrintableCrLfLines(file);

        // Each entry has a text and its own number.
        const CBaseTextFile& list = tables.Table(table);
        EXPECT_GE(list.Count(), 2u);
        std::set<int32_t> numbers;
        for (uint32_t index = 0; index < list.Count(); ++index) {
            EXPECT_FALSE(list.Text(index).empty()) << index;
            EXPECT_TRUE(numbers.insert(list.Number(index)).second) << list.Number(index);
        }
    }
}

TEST(ShippedSupportData, ColourListsHoldTheColoursTheClubsUse) {
    CSupportTables tables;
    tables.Load(kDatabaseFolder);
    // A club's team colour id is clamped to 0..23 and its merchandise colour id to 0..4: every
    // id in range has its entry, in id order.
    for (const auto& [list, count] :
         {std::pair{&tables.TeamColours(), 24u}, std::pair{&tables.MerchandiseColours(), 5u}}) {
        ASSERT_EQ(list->Count(), count);
        std::set<int32_t> colours;
        for (uint32_t index = 0; index < count; ++index) {
            EXPECT_EQ(list->Number(index), static_cast<int32_t>(index));
            EXPECT_LE(list->ColourNumber(index), 0xFFFFFF);
            // The badge view maps a chosen colour back to the first entry of that colour.
            EXPECT_TRUE(colours.insert(list->ColourNumber(index)).second) << list->Text(index);
        }
    }
    EXPECT_EQ(tables.TeamColours().Text(0), "Blanc");
    EXPECT_EQ(tables.TeamColours().ColourNumber(0), 0xFFFFFF);
}

TEST(ShippedSupportData, ChoiceListsHaveTheEntriesTheViewsExpect) {
    CSupportTables tables;
    tables.Load(kDatabaseFolder);
    EXPECT_EQ(tables.Formations().Text(0), "442 Standard");
    EXPECT_EQ(tables.Formations().Text(1), "442 Off");
    EXPECT_EQ(tables.Formations().Text(2),
              "442 D\xE9"
              "f");
    EXPECT_EQ(tables.Formations().Number(0), 0);  // a staff member's default formation

    ASSERT_EQ(tables.Shoes().Count(), 5u);
    EXPECT_TRUE(tables.Shoes().IndexOfNumber(2).has_value());  // a new player's shoes
    EXPECT_TRUE(tables.Shoes().IndexOfNumber(5).has_value());  // the yellow ones

    for (const CBaseTextFile* list :
         {&tables.FaceIds(), &tables.LeagueSystems(), &tables.ClubKits()}) {
        EXPECT_EQ(list->Text(0), " non disponible");
        EXPECT_EQ(list->Number(0), 0);
    }
    // The league systems name the script files Lg1 to Lg5.
    ASSERT_EQ(tables.LeagueSystems().Count(), 6u);
    for (uint32_t index = 1; index < 6; ++index) {
        EXPECT_EQ(tables.LeagueSystems().Number(index), static_cast<int32_t>(index));
    }
    EXPECT_EQ(tables.LeagueSystems().Text(1), "1 division");
}

TEST(ShippedSupportData, NameListsFillEveryGroupWithinTheFieldWidths) {
    struct Kind {
        const char* file;
        int kind;
        size_t width;    // the record field holds one byte more, for the terminator
        uint32_t large;  // at least this many names in the groups of the big countries
        uint32_t small;  // and in every other group
    };
    const std::set<int> largeGroups = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                       11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 39};
    for (const Kind& k :
         {Kind{"MaleNames.txt", 1, 15, 40, 15}, Kind{"FemaleNames.txt", 0, 15, 20, 8},
          Kind{"Surnames.txt", 4, 19, 60, 25}}) {
        SCOPED_TRACE(k.file);
        ExpectPrintableCrLfLines(kDatabaseFolder / k.file);
        CNamePool pool;
        pool.ResetForBuild();
        ASSERT_TRUE(pool.LoadNamesFile(k.kind, kDatabaseFolder / k.file));
        for (int group = 0; group < CNamePool::kGroups; ++group) {
            const CNameTable& table = pool.Table(group, k.kind);
            if (group >= CNamePool::kBuildGroups) {
                EXPECT_EQ(table.Count(), 0u) << group;
                continue;
            }
            // Index 0 is the empty name; the file's names follow.
            const uint32_t names = table.BaseCount() - 1;
            EXPECT_GE(names, largeGroups.count(group) != 0 ? k.large : k.small) << group;
            EXPECT_EQ(table.Count(), table.BaseCount()) << group;
            for (uint32_t index = 1; index < table.Count(); ++index) {
                const std::string& name = table.Name(index);
                EXPECT_FALSE(name.empty());
                EXPECT_LE(name.size(), k.width) << group << " " << Cp1252ToUtf8(name);
                EXPECT_EQ(table.Find(name), index) << group << " " << Cp1252ToUtf8(name);
            }
        }
        // The other kinds stay empty: a file fills only its own kind.
        for (int other = 0; other < CNamePool::kKinds; ++other) {
            if (other != k.kind) {
                EXPECT_EQ(pool.Table(0, other).Count(), 1u);
            }
        }
    }
}

}  // namespace
}  // namespace kadrex
