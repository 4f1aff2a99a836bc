// make-demo-world, run as the build runs it: the folder it writes is the same every time, loads
// into a world with complete countries and sensible squads, survives a save unchanged, and
// holds every badge in four sizes, loose and in the archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/badges.h"
#include "assets/vantorbig.h"
#include "base/progress.h"
#include "competitions/competitionid.h"
#include "competitions/dbleague.h"
#include "databaseio/database.h"
#include "support/runprogram.h"
#include "support/tempdir.h"
#include "world/repairlog.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

using test::RunProgram;
using test::ShellQuoted;

const fs::path& Tool() {
    // Resolved once and reused by every test of the suite.
    static const fs::path tool = test::BuiltProgram("make-demo-world");
    return tool;
}

bool RunTool(const fs::path& out) {
    // Output folder as the only argument and its parent as working folder; true only for exit 0.
    return RunProgram(Tool(), ShellQuoted(out), out.parent_path()).exitCode == 0;
}

// Every file under `folder` by its path relative to it.
std::map<std::string, fs::path> FilesUnder(const fs::path& folder) {
    std::map<std::string, fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Keys use forward slashes, so the same file has the same key in two different
            // folders.
            files[fs::relative(entry.path(), folder).generic_string()] = entry.path();
        }
    }
    return files;
}

// The line of a main position: 0 goalkeepers, 1 defenders, 2 midfielders, 3 forwards.
int Line(int position) {
    // Position 1 is goalkeeper, 2 to 7 defence, 8 to 12 and 15 midfield, 13, 14 and 16 upward
    // attack; e.g. 15 → 2, 14 → 3.
    if (position == 1) {
        return 0;
    }
    if (position <= 7) {
        return 1;
    }
    return position <= 12 || position == 15 ? 2 : 3;
}

// A copy of the program folder at `folder`, for work that writes into it.
void CopyProgramFolder(const fs::path& from, const fs::path& to) {
    // overwrite_existing lets the copy land in a folder that already exists, such as a fresh
    // TempDir.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The first four bytes of a master data file, little-endian.
uint32_t DeclaredLength(const std::string& bytes) {
    uint32_t length = 0;
    // Input shorter than four bytes gives 0; bytes are read from the fourth to the first, so byte
    // 0 ends up lowest.
    for (int i = 3; i >= 0 && bytes.size() >= 4; --i) {
        length = (length << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
    }
    return length;
}

std::unique_ptr<CWorld> LoadProgramFolder(const fs::path& folder) {
    // The load itself reads the cup formats and the international competitions of the
    // program's script folder.
    auto world = CreateWorld(folder);
    Load(*world, folder / "database");
    // These checks run inside whichever test calls the loader.
    EXPECT_GT(world->Scripts().allocations.SlotCount(), 0u);
    EXPECT_NE(world->Competitions().Find(kInternationalRoot), nullptr);
    return world;
}

// One demo folder for the whole suite: writing it takes a few seconds.
class DemoWorld : public ::testing::Test {
protected:
    // The demo folder is generated once for all tests. When the tool is missing, folder_ stays
    // null and every test is skipped in SetUp.
    static void SetUpTestSuite() {
        if (!fs::exists(Tool())) {
            return;
        }
        folder_ = new test::TempDir();
        // The result is kept so that each test fails at once on a failed generation instead of
        // running the tool again.
        generated_ = RunTool(folder_->Path());
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        if (folder_ == nullptr) {
            GTEST_SKIP() << "make-demo-world is not built";
        }
        // Every test needs a folder that was generated successfully.
        ASSERT_TRUE(generated_);
    }
    static const fs::path& Folder() { return folder_->Path(); }

    static test::TempDir* folder_;
    static bool generated_;
};

test::TempDir* DemoWorld::folder_ = nullptr;
bool DemoWorld::generated_ = false;

TEST_F(DemoWorld, GeneratingTwiceGivesTheSameBytes) {
    test::TempDir again;
    // A second run into another folder must give the same set of paths and the same bytes for
    // each.
    ASSERT_TRUE(RunTool(again.Path()));
    const auto first = FilesUnder(Folder());
    const auto second = FilesUnder(again.Path());
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, path] : first) {
        const auto other = second.find(name);
        ASSERT_NE(other, second.end()) << name;
        EXPECT_TRUE(test::ReadFile(path) == test::ReadFile(other->second)) << name;
    }
    // Files that must be among those generated.
    for (const char* name :
         {"database/countries.sav", "database/MaleNames.txt", "database/fre/TeamColour.txt",
          "script/Lg5.txt", "script/CupAlloc.txt", "database/Country206.sav", "database/Rules.sav",
          "database/Without.sav", "database/PersonExtras.sav", "badges.big"}) {
        EXPECT_TRUE(first.contains(name)) << name;
    }
}

TEST_F(DemoWorld, LoadsWithCompleteCountriesAndSquadsWithinLimits) {
    const auto world = LoadProgramFolder(Folder());
    std::set<int> complete;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const CCountry& country = world->Country(n);
        if (country.IsComplete()) {
            complete.insert(n);
        }
        // Every country, complete or not, has a national team and at least two ordinary clubs;
        // national teams hold no players.
        ASSERT_NE(country.NationalTeam(), nullptr) << n;
        EXPECT_GE(country.OrdinaryClubCount(), 2) << n;

        for (const auto& [id, club] : country.Clubs()) {
            if (club->IsNationalTeam()) {
                EXPECT_EQ(club->CountPlayers(), 0) << n;
                continue;
            }
            SCOPED_TRACE(club->Name(0));
            EXPECT_GE(club->CountPlayers(), 14);
            EXPECT_LE(club->CountPlayers(), 30);
            // Team 0 is the first team.
            EXPECT_GE(club->CountPlayers(0), 14);  // the squad check's first team
            std::map<uint8_t, int> firstTeamStaff;
            std::map<int, int> lines;  // goalkeepers, defenders, midfielders, forwards
            for (size_t i = 0; i < club->squad.Count(); ++i) {
                const CPlayer* person = club->PersonAt(i);
                ASSERT_NE(person, nullptr);
                EXPECT_FALSE(person->firstName.empty());
                EXPECT_FALSE(person->surname.empty());
                if (person->IsStaff()) {
                    // Staff are counted by kind only in team 0; the manager, committee president
                    // and president must each appear exactly once there.
                    firstTeamStaff[person->kind] += person->team == 0 ? 1 : 0;
                    continue;
                }
                // Each squad needs at least 2 goalkeepers, 4 defenders, 4 midfielders and 2
                // forwards.
                ++lines[Line(person->MainPosition())];
            }
            for (uint8_t kind :
                 {staffkind::kManager, staffkind::kCommitteePresident, staffkind::kPresident}) {
                EXPECT_EQ(firstTeamStaff[kind], 1) << int{kind};
            }
            EXPECT_GE(lines[0], 2);
            EXPECT_GE(lines[1], 4);
            EXPECT_GE(lines[2], 4);
            EXPECT_GE(lines[3], 2);
        }
    }
    // At least eight complete countries, including these seven.
    EXPECT_GE(complete.size(), 8u);
    for (int n : {14, 45, 15, 19, 26, 36, 41}) {
        EXPECT_TRUE(complete.contains(n)) << n;
    }

    // Complete countries have their people, and the levels of a pyramid differ.
    const CCountry& germany = world->Country(14);
    EXPECT_GE(germany.referees.size(), 10u);
    EXPECT_GE(germany.sponsors.size(), 5u);
    EXPECT_GE(germany.PoolEntriesInUse(), 5);
    EXPECT_FALSE(germany.additionalManagers.empty());
    EXPECT_FALSE(germany.nationalCoach.surname.empty());
    std::map<int, std::pair<double, int>> ratingByLevel;
    // League numbers 0 to 19 of country 14 are tried; each league found must be full, and its
    // clubs' first-team average ratings are summed per level.
    for (int number = 0; number < 20; ++number) {
        const auto* league =
            world->Competitions().FindAs<CDBLeague>(CompetitionId(14, kKindLeague, number));
        if (league == nullptr) {
            continue;
        }
        EXPECT_EQ(league->TeamCount(), static_cast<int>(league->maxTeams));
        for (ClubRef team : league->Teams()) {
            const CClub* club = world->FindClub(team);
            ASSERT_NE(club, nullptr);
            auto& [sum, count] = ratingByLevel[league->level];
            sum += club->TeamFigures(0).averageRating;
            ++count;
        }
    }
    ASSERT_GE(ratingByLevel.size(), 3u);
    // Levels come in ascending order from the map, and each level's average must be below the one
    // before; 100 is the starting ceiling.
    double above = 100.0;
    for (const auto& [level, sumCount] : ratingByLevel) {
        const double average = sumCount.first / sumCount.second;
        EXPECT_LT(average, above) << "level " << level;
        above = average;
    }
    EXPECT_GE(world->clubless.size(), 1u);
}

TEST_F(DemoWorld, SavingTheLoadedDatabaseWritesTheSameFiles) {
    const auto world = LoadProgramFolder(Folder());
    test::TempDir saved;
    world->folder = saved.Path();
    CNullProgress progress;
    // Saving into an empty folder, so the only files present are the ones written.
    ASSERT_TRUE(Save(*world, progress));
    // 206 country files, the rules, the players without a club and the person extras.
    const auto files = FilesUnder(saved.Path());
    EXPECT_EQ(files.size(), 209u);
    for (const auto& [name, path] : files) {
        // Each saved file must equal the demo database's file of the same name.
        EXPECT_TRUE(test::ReadFile(path) == test::ReadFile(Folder() / "database" / name)) << name;
    }

    // Nothing of it changes on load: histories, joined years up to this season, the values
    // kept in the person extras.
    auto again = CreateWorld(Folder());
    CRepairLog log;
    Load(*again, Folder() / "database", &log);
    // The message is built only when the check fails, so front() is called only on a non-empty
    // log.
    EXPECT_TRUE(log.changes.empty()) << FormatLoadChange(log.changes.front());
    int histories = 0;
    int joinedThisCentury = 0;
    int managersWithNotes = 0;
    for (const auto& [id, person] : again->Persons()) {
        histories += person->history.empty() ? 0 : 1;
        joinedThisCentury += !person->IsStaff() && person->joinedYear > 2000 ? 1 : 0;
        // The bool adds 1 for each manager with a comment.
        managersWithNotes += person->kind == staffkind::kManager && !person->comment.empty();
    }
    EXPECT_GT(histories, 100);
    EXPECT_GT(joinedThisCentury, 100);
    EXPECT_GT(managersWithNotes, 5);
}

TEST_F(DemoWorld, BadgesExistInFourSizesLooseAndInTheArchive) {
    const auto world = LoadProgramFolder(Folder());
    CVantorBig archive;
    ASSERT_TRUE(archive.Open(Folder() / "badges.big", true));
    test::TempDir empty;
    // Loose lookups use the badges folder with no archive; packed lookups use an empty folder plus
    // the archive, so they can succeed only through badges.big.
    const SBadgePlaces loose{Folder() / "badges", nullptr};
    const SBadgePlaces packed{empty.Path(), &archive};

    std::vector<std::string> paths;
    // The default badge files plus every club's badge path.
    for (std::string_view file : kDefaultBadgeFiles) {
        paths.push_back("color\\Badge256\\" + std::string(file));
    }
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world->Country(n).Clubs()) {
            paths.push_back(club->badgePath.str());
        }
    }
    std::set<std::string> distinct;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(BadgeExists(loose, path));
        ASSERT_TRUE(BadgeExists(packed, path));
        // Lower-cased so that paths differing only in case count once.
        std::string lower = path;
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        distinct.insert(lower);
    }
    // Four sizes per distinct badge: 50 distinct paths would mean 200 entries.
    EXPECT_EQ(archive.GetCount(), static_cast<int>(4 * distinct.size()));

    // Both places give the same picture, of the size the path names.
    const CClub* club = world->Country(14).FindClub(MakeClubId(14, 1));
    ASSERT_NE(club, nullptr);
    const std::string sample = club->badgePath.str();
    for (int size : kBadgeSizes) {
        std::string path = sample;
        // "Badge256" is 8 characters; it is replaced by the folder of each size, and both places
        // must give a picture of that size with the same pixels.
        path.replace(path.find("Badge256"), 8, "Badge" + std::to_string(size));
        const auto fromFile = LoadBadgeImage(loose, path);
        const auto fromArchive = LoadBadgeImage(packed, path);
        ASSERT_TRUE(fromFile.has_value()) << path;
        ASSERT_TRUE(fromArchive.has_value()) << path;
        EXPECT_EQ(fromFile->Width(), size);
        EXPECT_EQ(fromFile->Height(), size);
        EXPECT_TRUE(std::equal(fromFile->Pixels().begin(), fromFile->Pixels().end(),
                               fromArchive->Pixels().begin(), fromArchive->Pixels().end()));
    }
}

// The editor's batch build on the demo program folder, as a build script runs it.
TEST_F(DemoWorld, BatchBuildPrintsItsThreeLinesAndWritesTheMasterDataFile) {
    const fs::path editor = test::BuiltProgram("kadrex");
    if (!fs::exists(editor)) {
        GTEST_SKIP() << "kadrex is not built";
    }
    test::TempDir copy;
    test::TempDir runtime;
    // Built in a copy, because the build writes the master data file into its database folder.
    CopyProgramFolder(Folder(), copy.Path());

    struct Case {
        const char* switches;
        const char* file;
    };
    // "eng" writes Master.dat and "eng ps2" writes Master1.dat; both print the same three lines.
    for (const Case& c : {Case{"eng", "Master.dat"}, Case{"eng ps2", "Master1.dat"}}) {
        SCOPED_TRACE(c.switches);
        // A lock folder of its own, so an editor or build running elsewhere does not stop it.
        const test::SProgramRun run = RunProgram(
            editor,
            std::string("-master ") + c.switches + " " + ShellQuoted("path" + copy.Path().string()),
            copy.Path(), {{"XDG_RUNTIME_DIR", runtime.Path().string()}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out,
                  "Build Master.dat : Language 1\nPath is " + copy.Path().string() + "\nReady\n");
        const std::string master = test::ReadFile(copy.Path() / "database" / c.file);
        ASSERT_GE(master.size(), 4u);
        // The declared length in the first four bytes must equal the file size.
        EXPECT_EQ(DeclaredLength(master), master.size());
    }
}

// A database carried to another installation in a container arrives unchanged.
TEST_F(DemoWorld, ExportThenImportGivesTheSameCountryFilesAndMasterDataFile) {
    const fs::path tool = test::BuiltProgram("kadrex-tool");
    if (!fs::exists(tool)) {
        GTEST_SKIP() << "kadrex-tool is not built";
    }
    test::TempDir work;
    // Runs the tool in the work folder and records a failure with its arguments and error output.
    const auto runTool = [&](const std::string& arguments) {
        const test::SProgramRun run = RunProgram(tool, arguments, work.Path());
        EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
        return run.exitCode == 0;
    };
    ASSERT_TRUE(runTool("export " + ShellQuoted(Folder() / "database") + " demo.tdb"));

    // The other installation has the program's own files and none of the countries.
    const fs::path other = work / "other";
    CopyProgramFolder(Folder(), other);
    for (const auto& [name, path] : FilesUnder(other / "database")) {
        // The copy keeps the program's own files and loses every country file.
        if (name.starts_with("Country")) {
            fs::remove(path);
        }
    }
    // No --program is given: other/database's parent is the copied program folder.
    ASSERT_TRUE(runTool("import demo.tdb " + ShellQuoted(other / "database")));
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const std::string name = "database/Country" + std::to_string(n) + ".sav";
        EXPECT_TRUE(test::ReadFile(other / name) == test::ReadFile(Folder() / name)) << name;
    }

    // Master files built from both databases must be identical, so the import restored everything
    // they are built from.
    ASSERT_TRUE(runTool("master --lang eng " + ShellQuoted(Folder() / "database") + " demo.dat"));
    ASSERT_TRUE(runTool("master --lang eng " + ShellQuoted(other / "database") + " other.dat"));
    const std::string original = test::ReadFile(work / "demo.dat");
    EXPECT_FALSE(original.empty());
    EXPECT_TRUE(original == test::ReadFile(work / "other.dat"));
}

}  // namespace
}  // namespace kadrex
