// kadrex-tool db map-players and db map-clubs, run as the user runs them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "databaseio/database.h"
#include "support/kadrextool.h"
#include "support/smallworld.h"
#include "support/tempdir.h"
#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// File name to bytes for the folder's top level only; comparing two snapshots shows whether a run
// wrote the database.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = test::ReadFile(entry.path());
    }
    return files;
}

class KadrexToolMapping : public test::KadrexToolTest {
protected:
    KadrexToolMapping() : KadrexToolTest("db") {}

    void SetUp() override {
        KadrexToolTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The tool is given program/db; the shipped countries.sav goes into program/database
        // beside it, and the complete world is saved into program/db.
        fs::create_directories(dir_ / "program/database");
        fs::copy_file(test::ShippedProgramFolder() / "database/countries.sav",
                      dir_ / "program/database/countries.sav");
        SaveCompleteWorld(dir_ / "program/db");
    }

    // The Zest id of the person of the saved database with that first name and surname.
    uint32_t SavedZestId(const std::string& firstName, const std::string& surname) {
        CWorld world;
        // A fresh load on each call, so the result is what the tool last saved.
        Load(world, dir_ / "program/db");
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            for (const auto& [id, club] : world.Country(n).Clubs()) {
                for (const PersonId person : club->squad.Ids()) {
                    const CPlayer* found = world.FindPerson(person);
                    if (found != nullptr && found->firstName.str() == firstName &&
                        found->surname.str() == surname) {
                        // reserved2 holds the mapped id; a name that is not found adds a failure
                        // and gives 0, the same value --overwrite stores.
                        return found->reserved2;
                    }
                }
            }
        }
        ADD_FAILURE() << firstName << " " << surname << " not found";
        return 0;
    }
};

TEST_F(KadrexToolMapping, MapPlayersStoresTheIdsFoundAndSaves) {
    // UTF-8 with a nickname hit, a full-name hit with another letter case, a player no person
    // has, and a doubled full name.
    test::WriteFile(dir_ / "players.csv",
                    "first_name,surname,nickname,id\r\n"
                    "jean,verein 1 1,,101\r\n"
                    "Jean,Verein 2 1,,202\r\n"
                    "Nobody,Here,,303\r\n"
                    "Nobody,Here,,304\r\n");
    // These mapping runs end with status 3; the empty table further down ends with 0.
    EXPECT_EQ(Run("map-players program/db players.csv --report report.txt"), 3) << err_;
    EXPECT_THAT(out_, StartsWith("zest players\tsuccess\tfailed\t"));
    // Both names were lowercase in the table and still found Jean, so matching ignores letter
    // case.
    EXPECT_EQ(SavedZestId("Jean", "Verein 1 1"), 101u);
    EXPECT_EQ(SavedZestId("Jean", "Verein 2 1"), 202u);
    const std::string report = test::ReadFile(dir_ / "report.txt");
    // The count is of table rows, 4 including the doubled name; 2 of them were stored.
    EXPECT_THAT(report, StartsWith("Zest ID Report - Set complete world from file players.csv\r\n"
                                   "Number of Zest Players: 4\r\nStat:\r\nSuccess: 2\r\n"));
    // The doubled full name is listed once under Double names.
    EXPECT_THAT(report, HasSubstr("\r\nDouble names:\r\n   Nobody Here\r\n"));
    // A person of the world without a matching row appears as surname, first name and nickname.
    EXPECT_THAT(report, HasSubstr("   Verein 1 2, Jean [nick: ]\r\n"));

    // Without --overwrite the persons not found keep their ids; with it they get 0. Mapping
    // the same table again changes nothing.
    test::WriteFile(dir_ / "one.csv", "first_name,surname,nickname,id\nJean,Verein 2 1,,202\n");
    const auto before = Files(dir_ / "program/db");
    EXPECT_EQ(Run("map-players program/db one.csv"), 3) << err_;
    // The second run only restates 202 for the person who already has it, so no file changes.
    EXPECT_EQ(Files(dir_ / "program/db"), before);
    EXPECT_EQ(Run("map-players program/db one.csv --overwrite"), 3) << err_;
    // --overwrite resets the person that one.csv does not name.
    EXPECT_EQ(SavedZestId("Jean", "Verein 1 1"), 0u);
    EXPECT_EQ(SavedZestId("Jean", "Verein 2 1"), 202u);
}

TEST_F(KadrexToolMapping, MapClubsReportsAndChangesNothing) {
    test::WriteFile(dir_ / "clubs.csv",
                    "name,second,id\n"
                    "VEREIN 1,Stadt,11\n"
                    "Verein 2,Stadt,12\n"
                    "Unused,Zzz,13\n"
                    "Also unused,Aaa,14\n");
    const auto before = Files(dir_ / "program/db");
    EXPECT_EQ(Run("map-clubs program/db clubs.csv --report clubs.txt"), 3) << err_;
    // map-clubs only reports: the database bytes stay as they were.
    EXPECT_EQ(Files(dir_ / "program/db"), before);
    // 2 successes: the table's VEREIN 1 still matches, so club names ignore letter case.
    EXPECT_THAT(out_, StartsWith("success\tfailure\tunmapped\tovermapped\n2\t"));
    // The last two columns: 2 unmapped rows and 0 overmapped.
    EXPECT_THAT(out_, HasSubstr("\t2\t0\n"));
    // Unmapped rows come in name order, not table order.
    EXPECT_THAT(test::ReadFile(dir_ / "clubs.txt"),
                HasSubstr("\r\nUnmapped:\r\nAlso unused (Aaa) - ZestID: 14\r\n"
                          "Unused (Zzz) - ZestID: 13\r\n\r\nOvermapped:\r\n"));
}

TEST_F(KadrexToolMapping, RefusedTablesAndBadUsage) {
    // The third line, counting the header, has a non-numeric id.
    test::WriteFile(dir_ / "bad.csv", "first_name,surname,nickname,id\nA,B,,1\nC,D,,x\n");
    const auto before = Files(dir_ / "program/db");
    // One bad row refuses the whole table: status 1, database unchanged, no report.
    EXPECT_EQ(Run("map-players program/db bad.csv --report r.txt"), 1);
    EXPECT_THAT(err_, HasSubstr("bad.csv: line 3: "));
    EXPECT_EQ(Files(dir_ / "program/db"), before);
    EXPECT_FALSE(fs::exists(dir_ / "r.txt"));

    test::WriteFile(dir_ / "clubs.csv", "name,id\nA,1\n");
    EXPECT_EQ(Run("map-clubs program/db clubs.csv"), 1);
    EXPECT_THAT(err_, HasSubstr("clubs.csv: line 1: "));
    EXPECT_EQ(Run("map-clubs program/db missing.csv"), 1);
    EXPECT_EQ(Run("map-clubs nowhere clubs.csv"), 1);

    // Each is wrong usage and answers 2: no table, an unknown option, a refused language value,
    // and --report without a file.
    for (const char* usage : {"map-players program/db", "map-players program/db bad.csv --what",
                              "map-clubs program/db clubs.csv --language 5",
                              "map-clubs program/db clubs.csv --report"}) {
        EXPECT_EQ(Run(usage), 2) << usage;
    }
    // An empty player table changes nothing and writes no report.
    test::WriteFile(dir_ / "empty.csv", "first_name,surname,nickname,id\n");
    // Status 0 here, not 3, and --overwrite still changes nothing.
    EXPECT_EQ(Run("map-players program/db empty.csv --overwrite --report r.txt"), 0) << err_;
    EXPECT_EQ(Files(dir_ / "program/db"), before);
    EXPECT_FALSE(fs::exists(dir_ / "r.txt"));
}

}  // namespace
}  // namespace kadrex
