// kadrex-tool's "db" command, run as the user runs it, on a saved complete world.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/progress.h"
#include "base/userinterface.h"
#include "competitions/countrycompetitions.h"
#include "databaseio/database.h"
#include "support/completeworld.h"
#include "support/kadrextool.h"
#include "support/runprogram.h"
#include "support/smallworld.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Fixture: only the complete world, saved into db, with no program folder around it.
class KadrexToolDb : public test::KadrexToolTest {
protected:
    KadrexToolDb() : KadrexToolTest("db") {}

    void SetUp() override {
        KadrexToolTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        SaveCompleteWorld(dir_ / "db");
    }
};

// One tab-separated line per country and a total line with league, club and player counts and the
// spread of talent classes.
TEST_F(KadrexToolDb, StatsPerCountryAndTotal) {
    ASSERT_EQ(Run("stats db"), 0) << err_;
    // Country 14: one league, 12 clubs and the national team, 36 players of the default talent
    // class 2.
    EXPECT_NE(out_.find("14\tDeutschland\tleagues 1\tclubs 13\tplayers 36\t"), std::string::npos)
        << out_;
    // Totals add the two countries: 13 + 3 = 16 clubs and 36 + 6 = 42 players; 0/0/42/0/0 puts all
    // 42 in the middle of five classes.
    EXPECT_NE(out_.find("45\tSpanien\tleagues 0\tclubs 3\tplayers 6\t"), std::string::npos) << out_;
    EXPECT_NE(out_.find("Total\tleagues 1\tclubs 16\tplayers 42\t"), std::string::npos) << out_;
    EXPECT_NE(out_.find("talents 0/0/42/0/0\n"), std::string::npos) << out_;
}

TEST_F(KadrexToolDb, CopyWritesTheSameFilesAndCheckListsRepairs) {
    // Copying db to a and then a to b; comparing a with b byte for byte shows that a copy
    // reproduces what it loads.
    ASSERT_EQ(Run("copy db a"), 0) << err_;
    ASSERT_EQ(Run("copy a b"), 0) << err_;
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir_ / "a")) {
        ++files;
        EXPECT_EQ(test::ReadFile(entry.path()),
                  test::ReadFile(dir_ / "b" / entry.path().filename()))
            << entry.path();
    }
    // Every file of a is counted; exactly 208 are expected.
    EXPECT_EQ(files, 208u);
    // A freshly copied folder passes the check: exit 0 and no output.
    ASSERT_EQ(Run("check b"), 0) << err_;
    EXPECT_EQ(out_, "");

    // A value out of range in a file is listed.
    std::string text = test::ReadFile(dir_ / "b" / "Country14.sav");
    // The referee record's line after the two names holds 2; setting it to 9 makes check name the
    // file, the referee and the repair to 0, and exit 3.
    const std::string referee = "%INDEX%REFEREE\r\nHans\r\nMerk\r\n2\r\n";
    const size_t at = text.find(referee);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, referee.size(), "%INDEX%REFEREE\r\nHans\r\nMerk\r\n9\r\n");
    test::WriteFile(dir_ / "b" / "Country14.sav", text);
    ASSERT_EQ(Run("check b"), 3) << err_;
    EXPECT_EQ(out_, "Country14.sav, referee Hans Merk, particularity: 9 \u2192 0\n");
}

// A database whose cups name a cup format is loaded whole only with the program's formats;
// without them the copy warns and writes nothing.
TEST_F(KadrexToolDb, CopyNeedsTheCupFormatsOfItsCups) {
    // The cup set here names cup format 1, which the warning below reports by number.
    auto world = test::MakeCompleteWorld();
    ASSERT_NE(SetCountryCup(world->Competitions(), test::kHomeCountry, kKindFaCup, 0, 1), nullptr);
    world->folder = dir_ / "cups";
    fs::create_directories(world->folder);
    CNullProgress progress;
    ASSERT_EQ(Save(*world, progress).status, ESaveStatus::kSaved);

    // Without a program folder the cup formats are not loaded; copy exits 1 and leaves c existing
    // but empty.
    EXPECT_EQ(Run("copy cups c"), 1);
    EXPECT_NE(err_.find("warning: the cup formats 1 that its cups name were not loaded"),
              std::string::npos)
        << err_;
    EXPECT_NE(err_.find("nothing saved into c"), std::string::npos) << err_;
    EXPECT_NE(err_.find("--program"), std::string::npos) << err_;
    EXPECT_TRUE(fs::is_empty(dir_ / "c"));

    // With the source data as program folder the formats load, so the copy succeeds silently.
    const std::string program = KADREX_SOURCE_DATA_DIR;
    EXPECT_EQ(Run("copy --program " + program + " cups d"), 0) << err_;
    EXPECT_EQ(err_, "");
    EXPECT_TRUE(fs::exists(dir_ / "d" / "Country14.sav"));
}

TEST_F(KadrexToolDb, AnswersWithExitCodes) {
    // Exit 2 for no command, a missing folder argument or an unknown command; exit 1 when the
    // folder does not exist.
    EXPECT_EQ(Run(""), 2);
    EXPECT_EQ(Run("stats"), 2);
    EXPECT_EQ(Run("copy db"), 2);
    EXPECT_EQ(Run("frobnicate db"), 2);
    EXPECT_EQ(Run("stats missing"), 1);
    EXPECT_NE(err_.find("missing is not a folder"), std::string::npos);
}

TEST_F(KadrexToolDb, SeasonCheckListsEachCountrysProblems) {
    // Quoted so that a program path containing spaces stays one argument.
    const std::string program = "--program " + test::ShellQuoted(test::ShippedProgramFolder());
    // The complete world's season is ready in both calendars; Spain has no competitions.
    ASSERT_EQ(Run("season-check " + program + " db"), 0) << out_ << err_;
    // A header and one row per country and season, 2006/2007 before 2005/2006. Spain appears only
    // when asked for by --country, and its row has an empty competition column.
    EXPECT_EQ(out_,
              "country\tname\tseason\tcompetition\tmessage\n"
              "14\tDeutschland\t2006/2007\t\tAucune erreur trouvée\n"
              "14\tDeutschland\t2005/2006\t\tAucune erreur trouvée\n");
    ASSERT_EQ(Run("season-check " + program + " --country 45 --season 2005 db"), 0) << err_;
    EXPECT_EQ(out_,
              "country\tname\tseason\tcompetition\tmessage\n"
              "45\tSpanien\t2005/2006\t\tAucune erreur trouvée\n");

    // An empty place in the top league's fixture list.
    std::string text = test::ReadFile(dir_ / "db" / "Country14.sav");
    const std::string fixture = "%INDEX%FIXTURE\r\n";
    const size_t at = text.find(fixture);
    ASSERT_NE(at, std::string::npos);
    // The first value after the FIXTURE tag, up to the next comma, is set to 0, leaving one place
    // of the fixture list empty.
    const size_t first = at + fixture.size();
    text.replace(first, text.find(',', first) - first, "0");
    test::WriteFile(dir_ / "db" / "Country14.sav", text);
    // Exit 3 while problems are listed. The last check shows that 2006/2007 no longer has the row
    // with an empty competition column, i.e. the "no error" row.
    ASSERT_EQ(Run("season-check " + program + " --season 2006 db"), 3) << err_;
    const std::string line = "14\tDeutschland\t2006/2007\t";
    EXPECT_NE(out_.find("\tTableau des rencontres incomplet !\n"), std::string::npos) << out_;
    EXPECT_EQ(out_.find(line + "\t"), std::string::npos) << out_;
}

TEST_F(KadrexToolDb, SeasonCheckAnswersWithExitCodes) {
    const std::string program = "--program " + test::ShellQuoted(test::ShippedProgramFolder());
    // Usage errors: no folder, season 2004, country 207, --country given a non-number, two
    // folders.
    EXPECT_EQ(Run("season-check " + program), 2);
    EXPECT_EQ(Run("season-check " + program + " --season 2004 db"), 2);
    EXPECT_EQ(Run("season-check " + program + " --country 207 db"), 2);
    EXPECT_EQ(Run("season-check " + program + " --country db"), 2);
    EXPECT_EQ(Run("season-check " + program + " db other"), 2);
    EXPECT_EQ(Run("season-check " + program + " missing"), 1);
    EXPECT_NE(err_.find("missing is not a folder"), std::string::npos);
    // The folder's parent is no program folder and none is named.
    EXPECT_EQ(Run("season-check db"), 1);
    EXPECT_NE(err_.find("--program"), std::string::npos) << err_;
}

}  // namespace
}  // namespace kadrex
