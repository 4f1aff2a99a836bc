// The batch master build: its printed lines, the file it writes in the path folder, its exit
// codes, and the thinning of the home country.
#include "shell/batchbuild.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base/progress.h"
#include "base/strings.h"
#include "base/uitexts.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "databaseio/database.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;

// Reads the first four bytes as a little-endian unsigned value: bytes[3] is shifted in first and
// bytes[0] last, so "\x10\x00\x00\x00" gives 16. With fewer than four bytes the loop doesn't run
// and 0 comes back.
uint32_t FirstDword(const std::string& bytes) {
    uint32_t value = 0;
    for (int i = 3; i >= 0 && bytes.size() >= 4; --i) {
        value = (value << 8) | static_cast<uint8_t>(bytes[static_cast<size_t>(i)]);
    }
    return value;
}

class BatchBuild : public ::testing::Test {
protected:
    // A program folder's "database" as a build script finds it: the saved complete world and
    // a names file. Saved once; each test works on a copy.
    static void SetUpTestSuite() {
        // A raw pointer lets TearDownTestSuite decide when the saved folder goes. It outlives
        // every test of the suite.
        saved_ = new TempDir;
        auto world = test::MakeCompleteWorld();
        world->folder = *saved_ / "database";
        fs::create_directories(world->folder);
        CNullProgress progress;
        // A failing ASSERT here ends only this setup function, so the later tests would run
        // against a database that is missing parts.
        ASSERT_TRUE(Save(*world, progress));
        test::WriteFile(world->folder / "MaleNames.txt", "Hans\r\n");
    }
    static void TearDownTestSuite() {
        delete saved_;
        saved_ = nullptr;
    }

    // Members are set up in declaration order. dir_ exists before the body copies into it, and
    // start_ is read before restore_ is given it, so the working folder that RunBatchBuild changes
    // is restored after each test.
    BatchBuild() : start_(fs::current_path()), restore_(start_), context_(ui_) {
        fs::create_directories(dir_ / "game");
        // Each test gets its own copy, so a test that deletes or blocks files cannot affect the
        // others.
        fs::copy(*saved_ / "database", dir_ / "game/database", fs::copy_options::recursive);
        context_.settings.batchMode = true;
        context_.settings.batchPath = (dir_ / "game").string();
    }

    // The settings are changed just before the run, and the result is the build's exit code.
    int Run(int language, uint32_t flags) {
        context_.settings.databaseLanguage = language;
        context_.settings.buildFlags = flags;
        return RunBatchBuild(context_, out_, err_);
    }

    // For language 1 this is "Build Master.dat : Language 1", then "Path is" with the game folder,
    // then "Ready", each line ending in "\n".
    std::string Lines(int language) const {
        return "Build Master.dat : Language " + std::to_string(language) + "\nPath is " +
               (dir_ / "game").string() + "\nReady\n";
    }

    static TempDir* saved_;
    TempDir dir_;
    fs::path start_;
    test::CurrentFolder restore_;
    CScriptedUserInterface ui_;
    CAppContext context_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TempDir* BatchBuild::saved_ = nullptr;

TEST_F(BatchBuild, BuildsThePathFoldersDatabaseAndSaysReady) {
    EXPECT_EQ(Run(1, 0), 0);
    EXPECT_EQ(out_.str(), Lines(1));
    EXPECT_EQ(err_.str(), "");
    // The build enters the path folder and stays there; the fixture brings the old folder back.
    EXPECT_EQ(fs::current_path(), dir_ / "game");
    const std::string file = ReadFile(dir_ / "game/database/Master.dat");
    ASSERT_GE(file.size(), 4u);
    // The file's first dword must equal the file's own size in bytes.
    EXPECT_EQ(FirstDword(file), file.size());
    // Nothing stays open: the database list is empty again.
    EXPECT_EQ(context_.databases.Count(), 0u);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(BatchBuild, TheConsoleFormIsNamedByItsLanguage) {
    // With kPs2 the language goes into the name: language 2 writes Master2.dat and no Master.dat.
    EXPECT_EQ(Run(2, buildflag::kPs2), 0);
    EXPECT_EQ(out_.str(), Lines(2));
    EXPECT_TRUE(fs::exists(dir_ / "game/database/Master2.dat"));
    EXPECT_FALSE(fs::exists(dir_ / "game/database/Master.dat"));
}

TEST_F(BatchBuild, ReportsGoToThePathFolder) {
    EXPECT_EQ(Run(0, buildflag::kOutputStadium | buildflag::kExport), 0);
    EXPECT_NE(ReadFile(dir_ / "game/stadium.txt").find("  Verein 1 "), std::string::npos);
    EXPECT_FALSE(ReadFile(dir_ / "game/MappingTeamIDs.txt").empty());
}

TEST_F(BatchBuild, AFileThatCannotBeWrittenEndsWithAnError) {
    // A folder where Master.dat belongs makes the write fail. The exit code is 1, the text of
    // string 798 goes to the error stream, and the usual lines still print.
    fs::create_directories(dir_ / "game/database/Master.dat");
    EXPECT_EQ(Run(0, 0), 1);
    EXPECT_EQ(out_.str(), Lines(0));
    EXPECT_EQ(err_.str(), std::string(Str(798)) + "\n");
}

TEST_F(BatchBuild, AWorldWithoutCompleteCountriesSaysSoAndWritesNothing) {
    // An empty database folder still gives exit code 0, one extra line, and no file.
    fs::remove_all(dir_ / "game/database");
    fs::create_directories(dir_ / "game/database");
    EXPECT_EQ(Run(0, 0), 0);
    EXPECT_EQ(out_.str(), "Build Master.dat : Language 0\nPath is " + (dir_ / "game").string() +
                              "\nNo completed countries\nReady\n");
    EXPECT_FALSE(fs::exists(dir_ / "game/database/Master.dat"));
}

TEST_F(BatchBuild, APathThatCannotBeEnteredBuildsNothing) {
    // The path cannot be entered, so the exit code is 1, no "No completed countries" line is
    // printed, and the working folder stays where it was.
    context_.settings.batchPath = (dir_ / "nowhere").string();
    EXPECT_EQ(Run(0, 0), 1);
    EXPECT_EQ(out_.str(), "Build Master.dat : Language 0\nPath is " + (dir_ / "nowhere").string() +
                              "\nReady\n");
    EXPECT_NE(err_.str(), "");
    EXPECT_EQ(fs::current_path(), start_);
}

// --- thinning the home country ---

class ThinCountry : public ::testing::Test {
protected:
    // `clubs` clubs in country 14; those for which `plays` holds are put into two leagues
    // (the first 60 into league 0, the rest into league 1).
    template <class Plays>
    void Fill(int clubs, Plays plays) {
        // League 0 fills to 60 first, and every later playing club goes to league 1. With 90
        // playing clubs, 60 go to league 0 and 30 to league 1.
        std::vector<ClubRef> teams[2];
        for (int n = 1; n <= clubs; ++n) {
            CClub* club = world.Country(14).CreateClub();
            if (plays(n)) {
                teams[teams[0].size() < 60 ? 0 : 1].push_back(club->id);
            }
        }
        // Both leagues are always added, even when one of them has no teams.
        for (int number = 0; number < 2; ++number) {
            auto league = std::make_unique<CDBLeague>(CompetitionId(14, kKindLeague, number),
                                                      CountryRootId(14));
            league->SetTeams(teams[number]);
            world.Competitions().Add(std::move(league));
        }
    }

    // Looks the club up by its local number within country 14.
    bool Has(int local) const {
        return world.Country(14).FindClub(MakeClubId(14, static_cast<uint16_t>(local))) != nullptr;
    }

    CWorld world;
    CScriptedUserInterface ui;
};

TEST_F(ThinCountry, DeletesIdleClubsInClubNumberOrderDownToTheLimit) {
    // 120 clubs, every fourth idle: 90 play.
    Fill(120, [](int n) { return n % 4 != 0; });
    EXPECT_TRUE(ThinCountryClubs(world, 14, 100, ui));
    EXPECT_EQ(world.Country(14).ClubCount(), 100);
    for (int n = 1; n <= 120; ++n) {
        const bool deleted = n % 4 == 0 && n <= 80;  // the first twenty idle clubs
        EXPECT_EQ(Has(n), !deleted) << n;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ThinCountry, KeepsClubsWhoseReserveTeamPlaysAndTheNationalTeam) {
    // 92 clubs play: 11 to 70 in league 0 and 71 to 102 in league 1.
    Fill(102, [](int n) { return n > 10; });  // clubs 1..10 idle
    auto* league = world.Competitions().FindAs<CDBLeague>(CompetitionId(14, kKindLeague, 1));
    league->SetTeams(std::vector<ClubRef>{MakeClubId(14, 1) | kSecondTeamBit});
    // League 1 now holds only the reserve of club 1: clubs 71..102 no longer play.
    auto national = std::make_unique<CClub>(&world, MakeClubId(14, kNationalTeamLocal));
    ASSERT_TRUE(world.Country(14).InsertClub(std::move(national)));
    EXPECT_TRUE(ThinCountryClubs(world, 14, 100, ui));
    // There are 102 clubs plus the national team, 103 in all, so three go. Club 1 is kept through
    // its reserve and the national team is kept, so the first idle clubs 2, 3 and 4 are deleted.
    EXPECT_EQ(world.Country(14).ClubCount(), 100);
    // Clubs 2, 3 and 4 are the first idle ones.
    EXPECT_TRUE(Has(1));
    EXPECT_FALSE(Has(2));
    EXPECT_FALSE(Has(4));
    EXPECT_TRUE(Has(5));
    EXPECT_TRUE(Has(71));
    EXPECT_NE(world.Country(14).NationalTeam(), nullptr);
}

TEST_F(ThinCountry, RefusesWhenMoreClubsPlayThanItMayKeep) {
    // With 105 clubs playing and a limit of 100, nothing is deleted, all 110 stay, and one message
    // explains why.
    Fill(110, [](int n) { return n <= 105; });
    EXPECT_FALSE(ThinCountryClubs(world, 14, 100, ui));
    EXPECT_EQ(world.Country(14).ClubCount(), 110);
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(ui::kBatchTooManyTeams)});
}

TEST_F(ThinCountry, LeavesACountryWithinTheLimitAlone) {
    // Exactly 100 clubs are already within the limit, so nothing is deleted even though half of
    // them are idle.
    Fill(100, [](int n) { return n % 2 == 0; });
    EXPECT_TRUE(ThinCountryClubs(world, 14, 100, ui));
    EXPECT_EQ(world.Country(14).ClubCount(), 100);
}

}  // namespace
}  // namespace kadrex
