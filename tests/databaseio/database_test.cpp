// Loading and saving whole database folders: the fixed point of a round trip, missing files,
// the rules checks, version records, and saves that fail for some files.
#include "databaseio/database.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/progress.h"
#include "persistence/klfile.h"
#include "persistence/recordversion.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/repairlog.h"
#include "world/versionrecord.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::kHomeCountry;
using test::kOtherCountry;
using test::ReadFile;
using test::TempDir;

// Every file of a folder by name.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return files;
}

// Records what the save reports.
class RecordingProgress : public CNullProgress {
public:
    void SetRange(int minimum, int maximum) override { range = {minimum, maximum}; }
    void SetPosition(int position) override { positions.push_back(position); }
    void SetStatus(std::string_view text) override { statuses.emplace_back(text); }
    std::pair<int, int> range;
    std::vector<int> positions;
    std::vector<std::string> statuses;
};

SSaveResult SaveTo(CWorld& world, const fs::path& folder) {
    fs::create_directories(folder);
    world.folder = folder;
    CNullProgress progress;
    return Save(world, progress);
}

std::unique_ptr<CWorld> LoadFrom(const fs::path& folder, CRepairLog* log = nullptr) {
    auto world = std::make_unique<CWorld>();
    world->SetRandomSource(std::make_unique<CFixedRandomSource>(7));
    Load(*world, folder, log);
    return world;
}

TEST(Database, SaveLoadSaveIsAFixedPoint) {
    TempDir dir;
    auto built = test::MakeCompleteWorld();
    ASSERT_TRUE(built->Country(kHomeCountry).IsComplete());
    ASSERT_TRUE(SaveTo(*built, dir / "x"));

    auto first = LoadFrom(dir / "x");
    ASSERT_TRUE(SaveTo(*first, dir / "a"));
    auto second = LoadFrom(dir / "a");
    ASSERT_TRUE(SaveTo(*second, dir / "b"));

    const auto a = FolderFiles(dir / "a");
    const auto b = FolderFiles(dir / "b");
    EXPECT_EQ(a.size(), 208u);
    EXPECT_EQ(a, b);

    // What the built world held came back.
    const CCountry& home = second->Country(kHomeCountry);
    EXPECT_TRUE(home.IsComplete());
    EXPECT_EQ(home.ClubCount(), 13);
    EXPECT_NE(home.NationalTeam(), nullptr);
    EXPECT_EQ(home.referees.size(), 3u);
    EXPECT_EQ(home.sponsors.size(), 2u);
    EXPECT_EQ(home.staff.size(), 2u);
    EXPECT_EQ(home.additionalManagers.size(), 1u);
    EXPECT_EQ(home.playerPool.size(), 2u);  // the entry without a surname is gone
    EXPECT_EQ(home.nationalCoach.surname, "Trainer");
    EXPECT_EQ(home.magazine, "Kicker");
    EXPECT_EQ(home.notes, "line one\r\nline two");
    EXPECT_EQ(home.presidentSurname, "Präsident");
    // Stadiums 1 and 3 were in use: they come back as 1 and 2, and the references follow.
    ASSERT_EQ(home.stadiums.size(), 2u);
    EXPECT_EQ(home.stadiums.at(2).name, "Arena 3");
    EXPECT_EQ(home.nationalStadium, 2u);
    EXPECT_EQ(home.Clubs().begin()->second->stadium, 2u);
    EXPECT_EQ(home.playerPool[0].favouriteClub, MakeClubId(kHomeCountry, 2));
    // 12 clubs of 4 persons, 3 of 3, the national team's none, and two without a club.
    EXPECT_EQ(second->PersonCount(), 12u * 4 + 3 * 3 + 2);
    ASSERT_EQ(second->clubless.size(), 2u);
    const CClub& firstClub = *home.Clubs().begin()->second;
    EXPECT_EQ(second->FindPerson(firstClub.squad[0])->favouriteClub, MakeClubId(kOtherCountry, 2));
    EXPECT_EQ(second->rules.r1[0][0], MakeClubId(kHomeCountry, 3));
    EXPECT_EQ(second->rules.r2[1][2], MakeClubId(kOtherCountry, 2));
    EXPECT_EQ(second->rules.v[7], 3);
    EXPECT_EQ(second->rules.t1[0][2], "Coupe");
}

TEST(Database, AFolderWithOneCountryFileLoadsOnlyThatCountry) {
    TempDir dir;
    auto built = test::MakeCompleteWorld();
    ASSERT_TRUE(SaveTo(*built, dir / "all"));
    fs::create_directories(dir / "one");
    // The name is found whatever its letter case.
    fs::copy_file(dir / "all" / "Country14.sav", dir / "one" / "country14.sav");

    auto world = LoadFrom(dir / "one");
    EXPECT_EQ(world->Country(kHomeCountry).ClubCount(), 13);
    EXPECT_EQ(world->Country(kOtherCountry).ClubCount(), 0);
    EXPECT_TRUE(world->clubless.empty());
    EXPECT_EQ(world->rules, CRules{});
    EXPECT_EQ(world->folder, dir / "one");
    EXPECT_EQ(world->badgeFolder, dir / "one" / "Badge");
    // Players of country 14 who liked a club of country 45 lose the reference.
    const CClub& firstClub = *world->Country(kHomeCountry).Clubs().begin()->second;
    EXPECT_EQ(world->FindPerson(firstClub.squad[0])->favouriteClub, 0u);

    // An empty folder leaves everything created; loading again replaces what was there.
    fs::create_directories(dir / "empty");
    Load(*world, dir / "empty");
    EXPECT_EQ(world->Country(kHomeCountry).ClubCount(), 0);
    EXPECT_EQ(world->PersonCount(), 0u);
}

TEST(Database, SaveReportsProgressPerCountry) {
    TempDir dir;
    auto world = test::MakeCompleteWorld();
    world->folder = dir.Path();
    RecordingProgress progress;
    ASSERT_TRUE(Save(*world, progress));
    EXPECT_EQ(progress.range, std::make_pair(0, 207));
    ASSERT_GE(progress.positions.size(), 206u);
    EXPECT_EQ(progress.positions.front(), 1);
    ASSERT_EQ(progress.statuses.size(), 206u);
    EXPECT_EQ(progress.statuses[kHomeCountry - 1], "Phase 1 : Exportation Deutschland...");
}

// Rules read from a hand-made file: references past the club count, V7 out of range.
std::string RulesFile(uint32_t r1, uint32_t r2, int32_t v0, int32_t v7) {
    std::string text =
        "%INDEX%RULES_AND_MISC\r\n%INDEX%VERSION\r\n537264132\r\n%INDEXEND%VERSION\r\n";
    for (int i = 0; i < 26; ++i) {
        text += "\"a\",\"b\",\"c\",\"d\",\"e\"\r\n";
    }
    for (int i = 0; i < 18; ++i) {
        text += std::to_string(i == 0 ? r1 : 0) + "\r\n";
        text += std::to_string(i == 0 ? r2 : 0) + "\r\n";
    }
    for (int i = 0; i < 8; ++i) {
        text += std::to_string(i == 0 ? v0 : (i == 7 ? v7 : i)) + "\r\n";
    }
    text += "%INDEXEND%RULES_AND_MISC\r\n";
    return text;
}

TEST(Database, RulesReferencesAreCheckedWhenLoaded) {
    struct Case {
        uint16_t club;  // text number of R1, local number of R2 and V0
        int32_t v7;
        bool kept;
        int32_t loadedV7;
    };
    const Case cases[] = {
        {3, 9, true, 7},
        {12, -2, true, 0},
        {13, 0, false, 0},  // past the 12 clubs of country 14
        {40, 7, false, 7},
    };
    TempDir saved;
    auto source = test::MakeCompleteWorld();
    ASSERT_TRUE(SaveTo(*source, saved.Path()));
    for (const Case& c : cases) {
        TempDir dir;
        fs::copy_file(saved / "Country14.sav", dir / "Country14.sav");
        const uint32_t ref = MakeClubId(kHomeCountry, c.club);
        test::WriteFile(dir / "Rules.sav", RulesFile(ref, ref, static_cast<int32_t>(ref), c.v7));
        CRepairLog log;
        auto world = LoadFrom(dir.Path(), &log);
        const CRules& rules = world->rules;
        // R1 names the club with that text number: local numbers run 1..12 here.
        EXPECT_EQ(rules.r1[0][0], c.kept ? ref : 0u) << c.club;
        EXPECT_EQ(rules.r2[0][0], c.kept ? ref : 0u) << c.club;
        EXPECT_EQ(static_cast<uint32_t>(rules.v[0]), c.kept ? ref : 0u) << c.club;
        EXPECT_EQ(rules.v[7], c.loadedV7) << c.club;
        EXPECT_EQ(rules.t6[4], "e");
        EXPECT_EQ(log.changes.empty(), c.kept && c.v7 == c.loadedV7) << c.club;
    }
}

TEST(Database, VersionRecordRules) {
    struct Case {
        const char* record;
        uint32_t version;
    };
    const Case cases[] = {
        {"%INDEX%VERSION\r\n537264132\r\n%INDEXEND%VERSION\r\n", 0x20060004},
        {"%INDEX%VERSION\r\n537198595\r\n%INDEXEND%VERSION\r\n", 0x2005FFFF},  // 0x20050003
        {"%INDEX%VERSION\r\n537329664\r\n%INDEXEND%VERSION\r\n", 0x20070000},
        {"", kTextVersionMissing},
    };
    for (const Case& c : cases) {
        CKLFile file;
        file.OpenReadBuffer(std::string("%INDEX%COUNTRY\r\n") + c.record +
                            "0\r\n%INDEXEND%COUNTRY\r\n");
        CWorld world;
        CCountry& country = world.Country(3);
        ASSERT_TRUE(country.ReadText(file));
        EXPECT_EQ(country.textVersion, c.version) << c.record;
        EXPECT_TRUE(file.AtEnd());
    }
    EXPECT_GE(NormaliseVersion(0x20050003), CRules::kCurrentOrderVersion);
}

TEST(Database, AFileThatCannotBeReplacedFailsAloneAndIsNamed) {
    TempDir dir;
    auto world = test::MakeCompleteWorld();
    ASSERT_TRUE(SaveTo(*world, dir.Path()));
    const std::string oldRules = ReadFile(dir / "Rules.sav");
    // A folder in the place of country 5's file: that file cannot be written.
    fs::remove(dir / "Country5.sav");
    fs::create_directories(dir / "Country5.sav" / "inside");
    world->rules.t3[0] = "changed";
    world->Country(kHomeCountry).magazine = "Neu";

    const SSaveResult saved = SaveTo(*world, dir.Path());
    EXPECT_EQ(saved.status, ESaveStatus::kFailed);
    EXPECT_EQ(saved.failedFiles, std::vector<fs::path>{dir / "Country5.sav"});
    EXPECT_TRUE(fs::is_directory(dir / "Country5.sav" / "inside"));
    // The others were written.
    EXPECT_NE(ReadFile(dir / "Rules.sav"), oldRules);
    EXPECT_NE(ReadFile(dir / "Country14.sav").find("Neu\r\n"), std::string::npos);
}

TEST(Database, AWorldWithoutAFolderIsNotSaved) {
    TempDir dir;
    test::CurrentFolder here(dir.Path());
    CWorld world;
    CNullProgress progress;
    const SSaveResult saved = Save(world, progress);
    EXPECT_EQ(saved.status, ESaveStatus::kFailed);
    EXPECT_EQ(saved.failedFiles.size(), 209u);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(Database, SavingIntoAReadOnlyFolderTriesEveryFileAndKeepsTheOldOnes) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    TempDir dir;
    auto world = test::MakeCompleteWorld();
    ASSERT_TRUE(SaveTo(*world, dir.Path()));
    const auto before = FolderFiles(dir.Path());
    world->Country(kHomeCountry).magazine = "Neu";
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
    RecordingProgress progress;
    const SSaveResult saved = Save(*world, progress);
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(progress.statuses.size(), 206u);
    EXPECT_EQ(saved.failedFiles.size(), 209u);
    EXPECT_EQ(FolderFiles(dir.Path()), before);
}

TEST(Database, RepairsAreListedOncePerChange) {
    TempDir dir;
    auto built = test::MakeCompleteWorld();
    ASSERT_TRUE(SaveTo(*built, dir.Path()));
    // A loaded world is repaired; saving it gives files that load without a change.
    auto world = LoadFrom(dir.Path());
    ASSERT_TRUE(SaveTo(*world, dir.Path()));
    CRepairLog clean;
    LoadFrom(dir.Path(), &clean);
    EXPECT_TRUE(clean.changes.empty()) << FormatLoadChange(clean.changes.front());

    CClub& club = *world->Country(kHomeCountry).Clubs().begin()->second;
    club.stadiumCapacity = 5;  // below 11: becomes 8000
    club.facilities[0] = 9;    // above 5: becomes 0
    world->Country(kHomeCountry).referees.at(1).particularity = 9;
    ASSERT_TRUE(SaveTo(*world, dir.Path()));
    // The files hold the values as they are, and the save leaves the world alone: the repairs
    // run when the files are loaded.
    EXPECT_NE(ReadFile(dir / "Country14.sav").find("\r\n5\r\n"), std::string::npos);
    EXPECT_EQ(club.stadiumCapacity, 5u);

    CRepairLog log;
    LoadFrom(dir.Path(), &log);
    const std::vector<SLoadChange> expected = {
        {"Country14.sav", "club 1 (Verein 1)", "stadium capacity", "5", "8000"},
        {"Country14.sav", "club 1 (Verein 1)", "headquarters level", "9", "0"},
        {"Country14.sav", "referee Hans Merk", "particularity", "9", "0"},
    };
    EXPECT_EQ(log.changes, expected);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(FormatLoadChange(expected[0]),
              "Country14.sav, club 1 (Verein 1), stadium capacity: 5 \u2192 8000");
}

// The stored test databases load without fault and save back. Those that are sound settle:
// what was saved once saves again unchanged. A file cut short loads as far as it goes; its cut
// line is read as the stream's rules say and need not settle.
TEST(Database, EveryStoredTestDatabaseLoadsAndSaves) {
    struct Case {
        const char* folder;
        bool settles;
    };
    const fs::path stored = fs::path(KADREX_TEST_DATA_DIR) / "databases";
    for (const Case& c : {Case{"single-country", true}, Case{"no-version", true},
                          Case{"empty", true}, Case{"truncated", false}}) {
        SCOPED_TRACE(c.folder);
        TempDir dir;
        auto world = LoadFrom(stored / c.folder);
        ASSERT_TRUE(SaveTo(*world, dir / "first"));
        world = LoadFrom(dir / "first");
        ASSERT_TRUE(SaveTo(*world, dir / "second"));
        if (!c.settles) {
            continue;
        }
        const auto first = FolderFiles(dir / "first");
        const auto second = FolderFiles(dir / "second");
        ASSERT_EQ(first.size(), second.size());
        for (const auto& [name, bytes] : first) {
            EXPECT_TRUE(second.contains(name) && second.at(name) == bytes) << name;
        }
    }

    // One country file alone: that country has its clubs, the others are as created.
    const auto single = LoadFrom(stored / "single-country");
    EXPECT_FALSE(single->Country(3).Clubs().empty());
    EXPECT_TRUE(single->Country(4).Clubs().empty());
}

}  // namespace
}  // namespace kadrex
