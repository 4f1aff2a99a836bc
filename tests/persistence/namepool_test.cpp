/*
 * Tests a pool of name tables chosen by group and kind, each holding the empty name at index 0,
 * then names from names files, then names added while building. NameIndex returns the first
 * matching name or appends a new one with weight 1, adding 1 to a found name's weight when asked
 * to count. LoadNames fills one kind from a file, switching group on "%n" lines and setting each
 * touched table's base count. NormaliseWeights rescales the file names to a fixed total, and
 * TableImage serialises a table through the two-pass CMemStream. ResetForBuild clears groups below
 * 63 and the overflow flag a full table raises.
 */
#include "persistence/namepool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "persistence/memstream.h"
#include "platform/tempfile.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::string> NamesOf(const CNameTable& table) {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < table.Count(); ++i) {
        names.push_back(table.Name(i));
    }
    return names;
}

std::vector<uint32_t> WeightsOf(const CNameTable& table) {
    return std::vector<uint32_t>(table.Weights().begin(), table.Weights().end());
}

// After ResetForBuild, the tables of groups 0, 1 and 62 hold only the empty name with weight 0,
// and asking for "" returns 0 without weighting it.
TEST(NamePool, NameIndexFindsOrAppendsAndCountsUses) {
    CNamePool pool;
    pool.ResetForBuild();
    for (int group : {0, 1, 62}) {
        for (int kind = 0; kind < CNamePool::kKinds; ++kind) {
            EXPECT_EQ(pool.NameIndex(group, kind, "", true), 0u);
            EXPECT_EQ(pool.Table(group, kind).Count(), 1u);
            EXPECT_EQ(pool.Table(group, kind).Weight(0), 0u);
        }
    }
    const CNameTable& surnames = pool.Table(14, 4);
    EXPECT_EQ(pool.NameIndex(14, 4, "M\xFCller", true), 1u);
    // A new name starts at weight 1; each counted lookup adds 1, and count=false leaves it.
    EXPECT_EQ(surnames.Weight(1), 1u);
    EXPECT_EQ(pool.NameIndex(14, 4, "M\xFCller", true), 1u);
    EXPECT_EQ(surnames.Weight(1), 2u);
    EXPECT_EQ(pool.NameIndex(14, 4, "M\xFCller", false), 1u);
    EXPECT_EQ(surnames.Weight(1), 2u);
    EXPECT_EQ(pool.NameIndex(14, 4, "m\xFCller", true), 2u);  // case-sensitive
    EXPECT_EQ(pool.NameIndex(14, 3, "M\xFCller", true), 1u);  // tables are separate
    // The name is cut at its first NUL, so this finds the existing entry, and "\0x" becomes the
    // empty name.
    EXPECT_EQ(pool.NameIndex(14, 4, std::string("M\xFCller\0x", 8), true), 1u);
    EXPECT_EQ(pool.NameIndex(14, 4, std::string("\0x", 2), true), 0u);

    // A table the build never reset still keeps index 0 for the empty name.
    EXPECT_EQ(pool.Table(100, 2).Count(), 0u);
    EXPECT_EQ(pool.NameIndex(100, 2, "", true), 0u);
    EXPECT_EQ(pool.Table(100, 2).Count(), 0u);
    // The first real name added to such a table first puts the empty name at index 0, so it gets
    // index 1.
    EXPECT_EQ(pool.NameIndex(100, 2, "Pel\xE9", true), 1u);
    EXPECT_THAT(NamesOf(pool.Table(100, 2)), ElementsAre("", "Pel\xE9"));

    // Groups -1 and 128 and kinds -1 and 5 name no table: lookups give 0 and the image is empty,
    // without raising Overflowed.
    for (auto [group, kind] : {std::pair{-1, 0}, {128, 0}, {0, -1}, {0, 5}}) {
        EXPECT_EQ(pool.NameIndex(group, kind, "X", true), 0u);
        EXPECT_EQ(pool.TableImageSize(group, kind), 0u);
    }
    EXPECT_FALSE(pool.Overflowed());
}

// A model replays 2000 random lookups: empty name gives 0 and is never weighted, a known name
// gives its first index, an unknown one a new last index with weight 1. The fixed seed gives the
// same sequence on every run.
TEST(NamePool, NameIndexAgreesWithAFrontToBackSearchDespiteDuplicates) {
    CNamePool pool;
    pool.ResetForBuild();
    // The names files bring duplicates; the first occurrence is the one found.
    pool.LoadNames(1, "Jan\nPiet\nJan\nKees\nPiet\nPiet\n");
    const CNameTable& table = pool.Table(1, 1);
    std::vector<std::string> names = NamesOf(table);
    std::vector<uint32_t> weights = WeightsOf(table);
    ASSERT_EQ(names.size(), 7u);

    const std::vector<std::string> candidates = {"Jan",  "Piet", "Kees", "Joop", "Wim",  "jan",
                                                 "Jan ", "",     "Kees", "Ruud", "Johan"};
    std::mt19937 random(20060004);
    for (int step = 0; step < 2000; ++step) {
        const std::string& name = candidates[random() % candidates.size()];
        const bool count = random() % 4 != 0;
        uint32_t expected = 0;
        if (!name.empty()) {
            expected = static_cast<uint32_t>(names.size());
            for (uint32_t i = 0; i < names.size(); ++i) {
                if (names[i] == name) {
                    expected = i;
                    break;
                }
            }
            if (expected == names.size()) {
                names.push_back(name);
                weights.push_back(1);
            } else if (count) {
                ++weights[expected];
            }
        }
        ASSERT_EQ(pool.NameIndex(1, 1, name, count), expected) << name << " at step " << step;
    }
    EXPECT_EQ(NamesOf(table), names);
    EXPECT_EQ(WeightsOf(table), weights);
}

// The constructor's two arguments become header bytes: 21 for kind 4 tables, 20 for kind 0. Lines
// end in LF or CR LF, and blank ones are skipped. A file starts in group 1, and "%n" switches to
// group n, leading spaces allowed. The names after an invalid switch (abc, 128, -1) do not join
// the group before it. Names are cut to 31 characters, and a last line without newline still
// counts.
TEST(NamePool, NamesFilesSwitchGroupsAndSetTheBaseCount) {
    CNamePool pool(20, 21);
    pool.ResetForBuild();
    const std::string longLine(40, 'x');
    ASSERT_TRUE(pool.LoadNames(4,
                               "Anna\r\nBea\n\n\r\n%3\r\nCarla\n%0\nDora\n"
                               "%abc\nLost\n%128\nLost too\n%-1\nLost again\n"
                               "%  5\nEva\n" +
                                   longLine + "\r\nAnna"));
    EXPECT_THAT(NamesOf(pool.Table(1, 4)), ElementsAre("", "Anna", "Bea"));
    EXPECT_THAT(NamesOf(pool.Table(3, 4)), ElementsAre("", "Carla"));
    EXPECT_THAT(NamesOf(pool.Table(0, 4)), ElementsAre("", "Dora"));
    EXPECT_THAT(NamesOf(pool.Table(5, 4)), ElementsAre("", "Eva", std::string(31, 'x'), "Anna"));
    EXPECT_THAT(WeightsOf(pool.Table(5, 4)), ElementsAre(0, 1, 1, 1));
    // The base count is the table's count once the file is read: the empty name plus three.
    EXPECT_EQ(pool.Table(5, 4).BaseCount(), 4u);
    EXPECT_EQ(pool.Table(5, 4).HeaderByte(), 21);
    // No line named group 2, so its base count stays 0 though it holds the empty name.
    EXPECT_EQ(pool.Table(2, 4).BaseCount(), 0u);

    // A second file appends behind the first, duplicates included, and starts in group 1.
    ASSERT_TRUE(pool.LoadNames(4, "Bea\n%3\nDora"));
    EXPECT_THAT(NamesOf(pool.Table(1, 4)), ElementsAre("", "Anna", "Bea", "Bea"));
    EXPECT_EQ(pool.Table(1, 4).BaseCount(), 4u);
    // The lookup returns the first of the duplicates.
    EXPECT_EQ(pool.NameIndex(1, 4, "Bea", false), 2u);
    EXPECT_EQ(pool.Table(3, 4).BaseCount(), 3u);

    ASSERT_TRUE(pool.LoadNames(0, "Zoe\n"));
    EXPECT_EQ(pool.Table(1, 0).HeaderByte(), 20);
    // Kind 5 is out of range, so the load is refused.
    EXPECT_FALSE(pool.LoadNames(5, "Zoe\n"));
}

// The file exists only in lower case yet is found under a mixed-case path; a missing file or empty
// path returns false and leaves the kind as reset.
TEST(NamePool, NamesFilesAreFoundInAnyLetterCaseAndMissingOnesIgnored) {
    const fs::path folder = platform::MakeTempFolder("namepool");
    ASSERT_FALSE(folder.empty());
    std::ofstream(folder / "malenames.txt", std::ios::binary) << "Hans\r\n%2\r\nLuis\r\n";
    CNamePool pool;
    pool.ResetForBuild();
    EXPECT_TRUE(pool.LoadNamesFile(1, folder / "MaleNames.txt"));
    EXPECT_FALSE(pool.LoadNamesFile(0, folder / "FemaleNames.txt"));
    EXPECT_FALSE(pool.LoadNamesFile(0, fs::path()));
    EXPECT_THAT(NamesOf(pool.Table(1, 1)), ElementsAre("", "Hans"));
    EXPECT_THAT(NamesOf(pool.Table(2, 1)), ElementsAre("", "Luis"));
    EXPECT_EQ(pool.Table(1, 0).Count(), 1u);
    fs::remove_all(folder);
}

// File names' weights are scaled to share 16534, rounded down, with the shortfall added one at a
// time from the front. For example, {1,1,1} gives 5511 each, sum 16533, so index 1 becomes 5512.
// When the file names have weight, names added during the build get weight 1; when file weights
// sum to zero, as in the last two cases, nothing changes.
TEST(NamePool, NormaliseWeightsScalesFileNamesToTheTotal) {
    struct Case {
        const char* what;
        std::vector<uint32_t> fileWeights;    // indexes 1 to B - 1
        std::vector<uint32_t> recordWeights;  // names added behind them
        std::vector<uint32_t> expected;       // every index, 0 included
    };
    const Case cases[] = {
        {"rounding shortfall spread from the front", {1, 1, 2}, {}, {0, 4134, 4133, 8267}},
        {"three equal shares", {1, 1, 1}, {}, {0, 5512, 5511, 5511}},
        {"zero weight lifted only while short", {1, 100000, 0}, {}, {0, 1, 16533, 0}},
        {"record names get weight 1", {2, 2}, {7, 0}, {0, 8267, 8267, 1, 1}},
        {"all file names unused", {0, 0}, {5}, {0, 0, 0, 5}},
        {"no file names", {}, {3, 4}, {0, 3, 4}},
    };
    for (const Case& c : cases) {
        CNamePool pool;
        pool.ResetForBuild();
        std::string file;
        for (size_t i = 0; i < c.fileWeights.size(); ++i) {
            file += "File" + std::to_string(i) + "\r\n";
        }
        pool.LoadNames(4, file);
        CNameTable& table = pool.Table(1, 4);
        for (size_t i = 0; i < c.recordWeights.size(); ++i) {
            pool.NameIndex(1, 4, "Record" + std::to_string(i), true);
        }
        // Indexes up to the number of file names take file weights, the rest record weights; in
        // the fourth case the table is "", File0, File1, Record0, Record1.
        for (uint32_t i = 1; i < table.Count(); ++i) {
            table.SetWeight(i, i <= c.fileWeights.size()
                                   ? c.fileWeights[i - 1]
                                   : c.recordWeights[i - 1 - c.fileWeights.size()]);
        }
        pool.NormaliseWeights();
        EXPECT_EQ(WeightsOf(table), c.expected) << c.what;
    }
}

// In group 62, weights 3 and 1 (Beppe's loaded weight) scale to 12400 and 4133, and the shortfall
// of 1 makes 12401; group 63 keeps 0, 3, 1. A second ResetForBuild empties group 62 back to the
// empty name but leaves group 63.
TEST(NamePool, BuildsResetAndNormaliseOnlyGroupsBelow63) {
    CNamePool pool;
    pool.ResetForBuild();
    pool.LoadNames(1, "%62\nAldo\nBeppe\n%63\nAldo\nBeppe\n");
    pool.Table(62, 1).SetWeight(1, 3);
    pool.Table(63, 1).SetWeight(1, 3);
    pool.NormaliseWeights();
    EXPECT_THAT(WeightsOf(pool.Table(62, 1)), ElementsAre(0, 12401, 4133));
    EXPECT_THAT(WeightsOf(pool.Table(63, 1)), ElementsAre(0, 3, 1));

    pool.ResetForBuild();
    EXPECT_THAT(NamesOf(pool.Table(62, 1)), ElementsAre(""));
    EXPECT_EQ(pool.Table(62, 1).BaseCount(), 0u);
    EXPECT_THAT(NamesOf(pool.Table(63, 1)), ElementsAre("", "Aldo", "Beppe"));
}

// "\xD6z" is appended after the two file names at index 3, and the counted lookup of "Li" raises
// its weight to 2.
TEST(NamePool, TableImageIsExactToTheByte) {
    CNamePool pool;
    pool.ResetForBuild();
    pool.LoadNames(4, "Li\nNg\n");
    EXPECT_EQ(pool.NameIndex(1, 4, "\xD6z", true), 3u);
    EXPECT_EQ(pool.NameIndex(1, 4, "Li", true), 1u);

    const std::vector<uint8_t> expected = {
        4,    0,   0, 0, 3, 0, 0, 0, 0, 0, 0, 0,              // count, base count, 0
        0,    0,   0, 0, 0,                                   // "" weight 0
        'L',  'i', 0, 2, 0, 0, 0,                             // "Li" weight 2
        'N',  'g', 0, 1, 0, 0, 0,                             // "Ng" weight 1
        0xD6, 'z', 0, 1, 0, 0, 0,                             // "\xD6z" weight 1
        0,    0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 4 bytes per name, unused
    };
    EXPECT_EQ(pool.TableImageSize(1, 4), expected.size());
    EXPECT_EQ(pool.TableImageBytes(1, 4), expected);

    // Measuring then writing through CMemStream must give exactly the bytes of TableImageBytes.
    CMemStream stream;
    pool.TableImage(1, 4, stream);
    EXPECT_EQ(stream.Size(), expected.size());
    ASSERT_TRUE(stream.Allocate());
    pool.TableImage(1, 4, stream);
    EXPECT_TRUE(stream.Complete());
    EXPECT_THAT(stream.Bytes(), ElementsAreArray(expected));

    // A table nothing ever touched holds no names at all, not even the empty one.
    EXPECT_EQ(pool.TableImageBytes(100, 0), std::vector<uint8_t>(12, 0));
}

// Indexes 1 to kMaxNames - 1 fill the table. The next new name is refused with 0 and sets
// Overflowed, while names already present are still found and counted, the last at 65535.
TEST(NamePool, AFullTableRefusesMoreNamesInsteadOfWrapping) {
    CNamePool pool;
    pool.ResetForBuild();
    for (uint32_t i = 1; i < CNameTable::kMaxNames; ++i) {
        ASSERT_EQ(pool.NameIndex(0, 2, "n" + std::to_string(i), true), i);
    }
    EXPECT_FALSE(pool.Overflowed());
    EXPECT_EQ(pool.NameIndex(0, 2, "one too many", true), 0u);
    EXPECT_TRUE(pool.Overflowed());
    EXPECT_EQ(pool.Table(0, 2).Count(), CNameTable::kMaxNames);
    EXPECT_EQ(pool.NameIndex(0, 2, "n65535", true), 65535u);
    EXPECT_EQ(pool.Table(0, 2).Weight(65535), 2u);

    // A file overflows too: with the empty name, kMaxNames duplicate "x" lines are one more than
    // fit, and the base count stops at the cap.
    pool.ResetForBuild();
    EXPECT_FALSE(pool.Overflowed());
    std::string file = "%0\n";
    for (uint32_t i = 0; i < CNameTable::kMaxNames; ++i) {
        file += "x\n";
    }
    pool.LoadNames(2, file);
    EXPECT_TRUE(pool.Overflowed());
    EXPECT_EQ(pool.Table(0, 2).Count(), CNameTable::kMaxNames);
    EXPECT_EQ(pool.Table(0, 2).BaseCount(), CNameTable::kMaxNames);
}

}  // namespace
}  // namespace kadrex
