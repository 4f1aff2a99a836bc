// The side reports of the master data build: every line format on a tiny world, appending,
// unopenable files, and the reports of a whole build (each line once).
#include "admin/buildreports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/progress.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "databaseio/masterbuild.h"
#include "persistence/namepool.h"
#include "shell/settings.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/date.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;

constexpr uint32_t kAllReports = buildflag::kLogPs2 | buildflag::kOutputBadge |
                                 buildflag::kOutputKits | buildflag::kOutputStadium |
                                 buildflag::kExport | buildflag::kExportToWorldDb |
                                 buildflag::kExportLeagues;

// Counts occurrences by restarting the search one byte after each hit, so overlapping hits count
// too. For example, "a\nb\n" with "\n" finds offsets 1 and 3, then npos, and returns 2. The tests
// use it with "\n" to count lines.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Germany with one club "FC Example" in its league and two persons; Spain for a second
// nationality.
class BuildReports : public ::testing::Test {
protected:
    // Names go into slots 0 to 4 by language. The tests read slot 0 for the name reports, slot 1
    // for the mapping files and slot 2 for the league list.
    BuildReports() {
        // The world's language is set to 2 so the club test can show that the reports follow the
        // language passed to CBuildReports instead.
        world.language = 2;
        CCountry& germany = world.Country(14);
        germany.names = {"Deutschland", "Germany", "Allemagne", "Alemania", "Germania"};
        // The literal is split after the hex escape because C++ would otherwise read the following
        // "a" as one more hex digit of the same escape.
        world.Country(45).names = {"Spanien", "Spain", "Espagne",
                                   "Espa\xF1"
                                   "a",
                                   "Spagna"};

        club = germany.CreateClub();
        const char* clubNames[] = {"FC Example", "FC Example EN", "FC Exemple", "FC Ejemplo",
                                   "FC Esempio"};
        // clubNames holds five entries, so kLanguageCount must not exceed five here.
        for (int k = 0; k < kLanguageCount; ++k) {
            club->SetName(k, clubNames[k]);
        }
        club->cities[1] = "Example City";
        // extraValue becomes the first field of both club mapping lines: "0,Bundesliga,4711,…" and
        // "4711, 917505, …".
        club->extraValue = 4711;
        // The stadium number appears as the last field of the stadium.txt line.
        club->stadium = 3;
        // Kit row k prints designs[k] and then the twelve values of colours[k] as two-digit
        // numbers. For row 0 that gives 03, 05, 02, then 01, 02, 03, 00, 00, 00, 10, 11, 12, 63,
        // 07, 00.
        club->kit.designs = {{{3, 5, 2}, {12, 1, 4}}};
        club->kit.colours[0] = {{{1, 2, 3}, {0, 0, 0}, {10, 11, 12}, {63, 7, 0}}};
        club->kit.colours[1] = {{{4, 5, 6}, {0, 0, 0}, {20, 21, 22}, {30, 31, 0}}};

        // The club is entered in this league so that its club lines carry the league name from the
        // slot of the build's language.
        auto league =
            std::make_unique<CDBLeague>(CompetitionId(14, kKindLeague, 0), CountryRootId(14));
        league->names = {"Bundesliga", "German League", "Ligue allemande", "Liga", "Serie"};
        league->AddTeam(club->id);
        world.Competitions().Add(std::move(league));

        // The striker's mapping line shows reserved2 (12345) first and then 9,CF,ST,RW from shirt
        // 9 and positions 16, 17 and 13. It gives Spain for the second nationality 45 and "left"
        // for foot 2. Appearance {3,12,7,2,182,77} comes out as 182,77,12,3,7,2: height and weight
        // first, then entries 1, 0, 2 and 3. The field just before the height is TeamLine, which
        // is 4 for main position 16.
        CPlayer* striker = world.CreatePerson(world.NewPersonId(), false, 0, 14);
        striker->reserved2 = 12345;
        striker->firstName = "Max";
        striker->surname = "Mustermann";
        striker->pseudonym = "Maxi";
        striker->birthDate = DayNumber(1985, 3, 7);
        striker->shirtNumbers = {9, 19};
        striker->positions = {16, 17, 13, 0, 0, 0};
        striker->secondNationality = 45;
        striker->SetFoot(2);
        striker->appearance = {3, 12, 7, 2, 182, 77};
        striker->leagueExperience = 4;
        striker->internationalExperience = 2;
        club->AddPerson(striker->id);

        CPlayer* keeper = world.CreatePerson(world.NewPersonId(), false, 0, 14);
        keeper->firstName = "Tom";
        keeper->surname = "Abel";
        keeper->pseudonym = "";
        keeper->birthDate = DayNumber(1990, 12, 31);
        keeper->shirtNumbers = {1, 1};
        keeper->positions = {1, 0, 0, 0, 0, 0};
        keeper->SetFoot(1);
        keeper->appearance = {1, 2, 3, 4, 190, 85};
        club->AddPerson(keeper->id);

        // The national team is built directly instead of through germany.CreateClub, so its only
        // use is the test that ClubStart writes no team mapping line for it.
        national = std::make_unique<CClub>(&world, MakeClubId(14, kNationalTeamLocal));
        national->SetName(0, "Nationalelf");
        world.RebuildTextNumbering();
    }

    CWorld world;
    // Points into the world, which made it through CreateClub; the fixture does not own it.
    CClub* club = nullptr;
    std::unique_ptr<CClub> national;
    // Each test gets its own folder, so report files start out absent.
    TempDir dir;
};

// With build language 0, Country writes the slot-0 country name to the three name reports. In
// MappingPlayer.txt it writes the club line and the persons, where the league name comes from slot
// 0 and the club and nationalities from slot 1.
TEST_F(BuildReports, CountryLinesGoToTheNameReportsAndThePersonMapping) {
    CBuildReports(dir.Path(), 0, kAllReports).Country(world.Country(14));
    for (const char* file : {"badges.txt", "kits.txt", "logPS2_Database.txt"}) {
        EXPECT_EQ(ReadFile(dir / file), "Deutschland\n") << file;
    }
    // The club line, then its persons in byte order of their surnames.
    EXPECT_EQ(ReadFile(dir / "MappingPlayer.txt"),
              "0,Bundesliga,4711,FC Example EN\n"
              "0,Tom,Abel,,31/12/1990,1,GK,,,Germany,,right,0,0,1,190,85,2,1,3,4,0,0\n"
              "12345,Max,Mustermann,Maxi,07/03/1985,9,CF,ST,RW,Germany,Spain,left,0,0,4,182,77,"
              "12,3,7,2,4,2\n");
    // The team mapping line comes from ClubStart alone, so Country never creates
    // MappingTeamIDs.txt.
    EXPECT_FALSE(fs::exists(dir / "MappingTeamIDs.txt"));
}

// The calls run in the order of a club record: ClubStart, ClubBadge, ClubEnd. logPS2 gets the
// slot-1 name from ClubStart and the badge template from ClubBadge, each indented by two spaces.
TEST_F(BuildReports, ClubLinesFollowTheRecord) {
    CBuildReports reports(dir.Path(), 1, kAllReports);
    reports.ClubStart(*club);
    reports.ClubBadge(*club, "COLOR/Badge%d/BL_SW.TGA");
    reports.ClubEnd(*club);
    EXPECT_EQ(ReadFile(dir / "logPS2_Database.txt"),
              "  FC Example EN\n"
              "  COLOR/Badge%d/BL_SW.TGA\n");
    // The league name in the build's language (1, not the world's 2), the names and city in
    // slot 1.
    EXPECT_EQ(ReadFile(dir / "MappingTeamIDs.txt"),
              "4711, 917505, Germany, German League, FC Example EN, Example City\n");
    // badges.txt and stadium.txt use the slot-0 name padded to a fixed column, whatever the build
    // language.
    EXPECT_EQ(ReadFile(dir / "badges.txt"),
              "  FC Example                     COLOR/Badge%d/BL_SW.TGA\n");
    // The second kit line blanks the name column so that both rows of one club line up.
    EXPECT_EQ(ReadFile(dir / "kits.txt"),
              "  FC Example                    , 03, 05, 02, 01, 02, 03, 00, 00, 00, 10, 11, 12,"
              " 63, 07, 00,\n"
              "                                , 12, 01, 04, 04, 05, 06, 00, 00, 00, 20, 21, 22,"
              " 30, 31, 00,\n");
    EXPECT_EQ(ReadFile(dir / "stadium.txt"), "  FC Example                     3\n");
}

// Each case turns on one report flag together with kPs2 and expects exactly one file.
// kExportLeagues is left out because League is not called.
TEST_F(BuildReports, EachReportNeedsItsOwnFlag) {
    const struct {
        uint32_t flag;
        const char* file;
    } cases[] = {
        {buildflag::kLogPs2, "logPS2_Database.txt"},
        {buildflag::kOutputBadge, "badges.txt"},
        {buildflag::kOutputKits, "kits.txt"},
        {buildflag::kOutputStadium, "stadium.txt"},
        {buildflag::kExport, "MappingTeamIDs.txt"},
        {buildflag::kExportToWorldDb, "MappingPlayer.txt"},
    };
    for (const auto& c : cases) {
        // A fresh folder per case keeps files of earlier cases out of the directory count.
        TempDir folder;
        CBuildReports reports(folder.Path(), 0, c.flag | buildflag::kPs2);
        EXPECT_TRUE(reports.Any());
        reports.Country(world.Country(14));
        reports.ClubStart(*club);
        reports.ClubBadge(*club, "T");
        reports.ClubEnd(*club);
        size_t files = 0;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_EQ(entry.path().filename(), c.file);
            ++files;
        }
        EXPECT_EQ(files, 1u) << c.file;
    }
    // kPs2 and kKillData enable no report, so Any() is false with only them set.
    EXPECT_FALSE(CBuildReports(dir.Path(), 0, buildflag::kPs2 | buildflag::kKillData).Any());
}

// With kExport alone and a national team, ClubStart writes nothing, and the file is never even
// created.
TEST_F(BuildReports, NationalTeamsHaveNoTeamMappingLine) {
    CBuildReports(dir.Path(), 0, buildflag::kExport).ClubStart(*national);
    EXPECT_FALSE(fs::exists(dir / "MappingTeamIDs.txt"));
}

// An existing report keeps its earlier text, and new lines go after it.
TEST_F(BuildReports, LinesAreAppendedAndUnopenableFilesSkipped) {
    test::WriteFile(dir / "stadium.txt", "earlier\n");
    CBuildReports(dir.Path(), 0, buildflag::kOutputStadium).ClubEnd(*club);
    EXPECT_EQ(ReadFile(dir / "stadium.txt"), "earlier\n  FC Example                     3\n");

    // A folder that does not exist, and a report name taken by a folder.
    CBuildReports(dir / "missing", 0, kAllReports).Country(world.Country(14));
    EXPECT_FALSE(fs::exists(dir / "missing"));
    // A directory that takes a report's name makes that report unopenable, and the directory is
    // left untouched.
    fs::create_directories(dir / "kits.txt");
    CBuildReports(dir.Path(), 0, buildflag::kOutputKits).ClubEnd(*club);
    EXPECT_TRUE(fs::is_directory(dir / "kits.txt"));
}

// The league list uses slot 2 for both the country and the league name even though the build
// language is 0.
TEST_F(BuildReports, LeaguesAreListedWithTheirCountryInFrench) {
    world.Country(14).names[2] = "Allemagne";
    // The parent is given as CompetitionId(14, kKindRoot, 0) rather than CountryRootId, and the
    // country still comes out as its slot-2 name.
    auto* league = static_cast<CDBLeague*>(world.Competitions().Add(std::make_unique<CDBLeague>(
        CompetitionId(14, kKindLeague, 0), CompetitionId(14, kKindRoot, 0))));
    league->names[2] = "Bundesliga";
    CBuildReports reports(dir.Path(), 0, buildflag::kExportLeagues);
    // CBuildReports does not remove duplicates, so two calls give two identical lines. Writing it
    // once per build is up to the caller, as the build test checks.
    reports.League(*league);
    reports.League(*league);
    EXPECT_EQ(ReadFile(dir / "MappingLeagues.txt"),
              "234946560,0,Allemagne,Bundesliga\n234946560,0,Allemagne,Bundesliga\n");
}

// TeamLine depends on positions[0] alone: 0 gives 0, 1 gives 1, 2 to 7 give 2, 8 to 12 and 15 give
// 3, and 13, 14, 16 and 17 give 4.
TEST(BuildReportsTeamLine, FollowsTheMainPosition) {
    const int lines[18] = {0, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 3, 4, 4};
    CPlayer person;
    for (int position = 0; position < 18; ++position) {
        person.positions[0] = static_cast<uint8_t>(position);
        EXPECT_EQ(CBuildReports::TeamLine(person), lines[position]) << position;
    }
}

// A whole build with every report in language 0. Line counts show that each country and club
// reaches the reports exactly once.
TEST(BuildReportsOfABuild, EachLineIsWrittenOnce) {
    TempDir dir;
    auto world = test::MakeCompleteWorld();
    CNamePool names;
    SMasterBuildSetup setup;
    setup.flags = kAllReports;
    setup.outputFile = dir / "Master.dat";
    CBuildReports reports(dir.Path(), 0, setup.flags);
    setup.reports = &reports;
    CMasterBuild build(*world, names, setup);
    CNullProgress progress;
    ASSERT_EQ(build.Run(progress), EMasterBuildResult::kWritten);

    // One line per country, then per club of country 14 (twelve and the national team) and
    // of country 45 (three).
    const std::string badges = ReadFile(dir / "badges.txt");
    // 206 country lines plus one badge line for each club of country 14 (twelve plus the national
    // team) and each of country 45's three clubs: 222 lines.
    EXPECT_EQ(Count(badges, "\n"), 206u + 13 + 3);
    // A badge that exists nowhere is written as the pattern badge of the team colour.
    EXPECT_NE(
        badges.find("Deutschland\n  Verein 1                       COLOR/BADGE%D/BL_SW.TGA\n"),
        std::string::npos);
    // The trailing space keeps names that merely begin with "Verein 12" from being counted.
    EXPECT_EQ(Count(badges, "  Verein 12 "), 1u);
    // Clubs give two lines each here: the name and the badge in logPS2, and the two kit rows in
    // kits.txt. That makes 206 + 32 = 238.
    EXPECT_EQ(Count(ReadFile(dir / "logPS2_Database.txt"), "\n"), 206u + 2 * (13 + 3));
    EXPECT_EQ(Count(ReadFile(dir / "kits.txt"), "\n"), 206u + 2 * (13 + 3));
    EXPECT_EQ(Count(ReadFile(dir / "stadium.txt"), "\n"), 13u + 3);
    // The national team has no team mapping line, so only 12 + 3 clubs are counted here, against
    // 13 + 3 in stadium.txt.
    EXPECT_EQ(Count(ReadFile(dir / "MappingTeamIDs.txt"), "\n"), 12u + 3);
    // Club lines and the persons of every club.
    const std::string players = ReadFile(dir / "MappingPlayer.txt");
    size_t persons = 0;
    // Each club adds its own line plus one line per squad member.
    for (int country : {test::kHomeCountry, test::kOtherCountry}) {
        for (const auto& [id, club] : world->Country(country).Clubs()) {
            persons += 1 + club->squad.Count();
        }
    }
    EXPECT_EQ(Count(players, "\n"), persons);
    // The league record reports its own line, once.
    EXPECT_EQ(Count(ReadFile(dir / "MappingLeagues.txt"), "\n"), 1u);
}

// The badge files exist in lower case under badges/color. A found badge is written with the
// template's own case, "COLOR/Badge%d/BL_SW.TGA", while a missing one gets the upper-case pattern
// "BADGE%D".
TEST(BuildReportsOfABuild, AFoundBadgeKeepsItsOwnTemplate) {
    TempDir dir;
    for (const char* size : {"256", "128", "64", "32"}) {
        test::WriteFile(dir / "badges/color" / (std::string("Badge") + size) / "bl_sw.tga", "x");
    }
    auto world = test::MakeCompleteWorld();
    CNamePool names;
    SMasterBuildSetup setup;
    setup.flags = buildflag::kOutputBadge;
    setup.outputFile = dir / "Master.dat";
    CBuildReports reports(dir.Path(), 0, setup.flags);
    setup.reports = &reports;
    setup.badges.folder = dir / "badges";
    CMasterBuild build(*world, names, setup);
    CNullProgress progress;
    ASSERT_EQ(build.Run(progress), EMasterBuildResult::kWritten);
    const std::string badges = ReadFile(dir / "badges.txt");
    // All 13 + 3 clubs find the badge, so no upper-case pattern line is left.
    EXPECT_EQ(Count(badges, " COLOR/Badge%d/BL_SW.TGA\n"), 13u + 3);
    EXPECT_EQ(Count(badges, "BADGE%D"), 0u);
}

}  // namespace
}  // namespace kadrex
