// kadrex-tool's "master" command, run as the user runs it, on a saved complete world.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/kadrextool.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

class KadrexToolMaster : public test::KadrexToolTest {
protected:
    KadrexToolMaster() : KadrexToolTest("master") {}

    // Fixture: the complete world in game/database and a names file with two names.
    void SetUp() override {
        KadrexToolTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        SaveCompleteWorld(dir_ / "game/database");
        test::WriteFile(dir_ / "game/database/MaleNames.txt", "Hans\r\nPeter\r\n");
    }
};

TEST_F(KadrexToolMaster, BuildsTheSameFileEachTime) {
    // The second run writes the same bytes with --program, language 2 and flags 1, so "fra" and
    // 0x1 must be read as those same values.
    ASSERT_EQ(Run("--lang fra --flags 0x1 game/database a.dat"), 0) << err_;
    const std::string first = test::ReadFile(dir_ / "a.dat");
    ASSERT_GE(first.size(), 4u);
    // The count line reports the single complete country of the saved world.
    EXPECT_EQ(out_, "a.dat: " + std::to_string(first.size()) + " bytes, 1 complete countries\n");
    uint32_t size = 0;
    // The first four bytes, little-endian, hold the file's total length: bytes 10 27 00 00 read as
    // 0x2710 = 10000.
    for (int i = 3; i >= 0; --i) {
        size = (size << 8) | static_cast<uint8_t>(first[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(size, first.size());
    // The names files of the program folder (above the database) seeded the pool.
    EXPECT_NE(first.find(std::string("Peter") + '\0'), std::string::npos);

    ASSERT_EQ(Run("--program game --lang 2 --flags 1 game/database b.dat"), 0) << err_;
    EXPECT_EQ(test::ReadFile(dir_ / "b.dat"), first);
}

TEST_F(KadrexToolMaster, WritesItsReportsWhereItIsTold) {
    fs::create_directories(dir_ / "reports");
    // Flag 0x10 with --reports writes stadium.txt into that folder, with a line for club "Verein
    // 1".
    ASSERT_EQ(Run("--flags 0x10 --reports reports game/database a.dat"), 0) << err_;
    EXPECT_NE(test::ReadFile(dir_ / "reports/stadium.txt").find("  Verein 1 "), std::string::npos);
}

TEST_F(KadrexToolMaster, AnswersWithExitCodes) {
    // Usage errors (2): no arguments, no output file, an unknown language, flags that are not a
    // number.
    EXPECT_EQ(Run(""), 2);
    EXPECT_EQ(Run("game/database"), 2);
    EXPECT_EQ(Run("--lang klingon game/database a.dat"), 2);
    EXPECT_EQ(Run("--flags 0xZZ game/database a.dat"), 2);
    EXPECT_EQ(Run("missing a.dat"), 1);
    EXPECT_NE(err_.find("missing is not a folder"), std::string::npos);
    fs::create_directories(dir_ / "empty");
    // A folder with no complete country fails, and no output file is created.
    EXPECT_EQ(Run("empty a.dat"), 1);
    EXPECT_NE(err_.find("no completed countries"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "a.dat"));
    // An output path in a folder that does not exist fails with a message naming it.
    EXPECT_EQ(Run("game/database nowhere/a.dat"), 1);
    EXPECT_NE(err_.find("cannot write nowhere/a.dat"), std::string::npos);
}

}  // namespace
}  // namespace kadrex
