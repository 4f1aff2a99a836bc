// A world loaded without the formats its cups name holds cups without their matchdays, round
// money and scripts: the load notes the formats, the save and the export refuse the world, and
// the files stay as they were.
#include "databaseio/cupformats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/progress.h"
#include "base/userinterface.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbcup.h"
#include "databaseio/database.h"
#include "databaseio/databasecontainer.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::kHomeCountry;
using test::ReadFile;
using test::TempDir;

std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return files;
}

// The names of the files that differ between two folders' files (or that only one has).
std::vector<std::string> Differing(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        if (other == b.end() || other->second != bytes) {
            names.push_back(name);
        }
    }
    for (const auto& [name, bytes] : b) {
        if (!a.contains(name)) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(CupFormats, AWorldLoadedWithoutItsCupFormatsIsNotSaved) {
    TempDir dir;
    auto built = test::MakeCompleteWorld();
    CDBCup* cup = SetCountryCup(built->Competitions(), kHomeCountry, kKindFaCup, 0, 1);
    ASSERT_NE(cup, nullptr);
    cup->SetRoundMoney(0, 7, 250000);
    built->folder = dir.Path();
    CNullProgress progress;
    ASSERT_EQ(Save(*built, progress).status, ESaveStatus::kSaved);
    // With the program's cup formats the world loads whole and saves back unchanged (once a
    // load has settled what the built world held).
    const auto loadWhole = [&] {
        auto whole = std::make_unique<CWorld>();
        whole->SetRandomSource(std::make_unique<CFixedRandomSource>(7));
        whole->scriptFolder = test::ScriptFolder();
        Load(*whole, dir.Path());
        EXPECT_TRUE(whole->missingCupFormats.empty());
        EXPECT_EQ(Save(*whole, progress).status, ESaveStatus::kSaved);
    };
    loadWhole();
    const auto files = FolderFiles(dir.Path());
    loadWhole();
    EXPECT_EQ(Differing(FolderFiles(dir.Path()), files), std::vector<std::string>{});

    // Without them (no program folder, or one without CupAlloc.txt) nothing is written.
    TempDir empty;
    for (const fs::path& scripts : {fs::path(), empty.Path()}) {
        auto lacking = std::make_unique<CWorld>();
        lacking->scriptFolder = scripts;
        Load(*lacking, dir.Path());
        EXPECT_EQ(lacking->missingCupFormats, (std::vector<uint16_t>{1}));
        lacking->rules.t3[0] = "changed";
        const SSaveResult refused = Save(*lacking, progress);
        EXPECT_EQ(refused.status, ESaveStatus::kMissingCupFormats);
        EXPECT_TRUE(refused.failedFiles.empty());
        EXPECT_EQ(Differing(FolderFiles(dir.Path()), files), std::vector<std::string>{});
        TempDir scratch;
        EXPECT_EQ(
            ExportDatabaseContainer(*lacking, scratch / "out.tdb", scratch / "tmp", {}, progress),
            EExportResult::kMissingCupFormats);
        EXPECT_FALSE(fs::exists(scratch / "out.tdb"));
    }
    EXPECT_EQ(CupFormatList({3, 7, 12}), "3, 7, 12");
}

}  // namespace
}  // namespace kadrex
