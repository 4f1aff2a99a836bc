// kadrex-tool's "export" and "import" commands, run as the user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "databaseio/database.h"
#include "support/kadrextool.h"
#include "support/smallworld.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

class KadrexToolContainer : public test::KadrexToolTest {
protected:
    void SetUp() override {
        KadrexToolTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // A program folder whose own database is the complete world.
        fs::create_directories(dir_ / "program/database");
        fs::copy_file(test::ShippedProgramFolder() / "database/countries.sav",
                      dir_ / "program/database/countries.sav");
        test::WriteFile(dir_ / "program/badges/color/Badge256/bl_sw.tga", "badge 256");
        SaveCompleteWorld(dir_ / "program/database");
    }
};

TEST_F(KadrexToolContainer, ExportThenImportGivesTheFilesOfALoadAndSave) {
    // The program folder is found as DIR/.. for the export and named for the import.
    ASSERT_EQ(Run("export program/database out.tdb"), 0) << err_;
    ASSERT_EQ(Run("import --program program out.tdb imported"), 0) << err_;
    ASSERT_EQ(Run("db copy --program program program/database reference"), 0) << err_;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const std::string reference = test::ReadFile(dir_ / "reference" / CountryFilePath("", n));
        ASSERT_FALSE(reference.empty()) << n;
        EXPECT_TRUE(test::ReadFile(dir_ / "imported" / CountryFilePath("", n)) == reference) << n;
    }
    EXPECT_FALSE(fs::exists(dir_ / "imported/Rules.sav")) << "a container carries no rules";
    // The badge of every club went into the container and came back.
    fs::remove_all(dir_ / "program/badges");
    ASSERT_EQ(Run("import --program program out.tdb imported"), 0) << err_;
    EXPECT_EQ(test::ReadFile(dir_ / "program/badges/COLOR/Badge256/BL_SW.TGA"), "badge 256");
}

TEST_F(KadrexToolContainer, DamagedContainerChangesNothing) {
    ASSERT_EQ(Run("export program/database out.tdb"), 0) << err_;
    std::string bytes = test::ReadFile(dir_ / "out.tdb");
    // Every chunk is sound but a last one that runs past the end of the file.
    bytes += std::string("COUN\x64\x00\x00\x00", 8);
    const size_t length = bytes.size();
    for (int i = 0; i < 4; ++i) {
        bytes[4 + i] = static_cast<char>(length >> (8 * i));
    }
    test::WriteFile(dir_ / "bad.tdb", bytes);
    EXPECT_EQ(Run("import --program program bad.tdb imported"), 1);
    EXPECT_NE(err_.find("nothing was changed"), std::string::npos) << err_;
    EXPECT_FALSE(fs::exists(dir_ / "imported"));
}

TEST_F(KadrexToolContainer, UsageAndFailures) {
    EXPECT_EQ(Run("export"), 2);
    EXPECT_EQ(Run("export program/database"), 2);
    EXPECT_EQ(Run("import out.tdb"), 2);
    EXPECT_EQ(Run("import --program"), 2);
    EXPECT_EQ(Run("export --help"), 0);
    EXPECT_NE(out_.find("usage: kadrex-tool export"), std::string::npos);
    EXPECT_EQ(Run("export missing out.tdb"), 1);
    EXPECT_NE(err_.find("is not a folder"), std::string::npos) << err_;
    fs::create_directories(dir_ / "lonely/db");
    EXPECT_EQ(Run("export lonely/db out.tdb"), 1);
    EXPECT_NE(err_.find("--program"), std::string::npos) << err_;
    EXPECT_EQ(Run("export program/database missing/out.tdb"), 1);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

}  // namespace
}  // namespace kadrex
