/*
 * Tests the list of open databases and the helpers for their names and folders. CDatabaseList
 * holds at most six worlds, one of them current, and fills new worlds from the program folder's
 * countries.sav. The folder helpers check names, create a database folder under the documents'
 * Database folder together with its remark, ask before reusing an existing folder, refuse names
 * that leave that folder, and read back a remark capped at 2003 bytes.
 */
#include "shell/databaselist.h"

#include <gtest/gtest.h>

#include "base/userinterface.h"
#include "shell/databasefolders.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Positions count from 0, so six databases occupy positions 0..5.
TEST(DatabaseList, HoldsAtMostSixAndKeepsACurrentOne) {
    CDatabaseList list;
    std::vector<CWorld*> worlds;
    for (int i = 0; i < 6; ++i) {
        worlds.push_back(list.CreateDatabase());
        ASSERT_NE(worlds.back(), nullptr);
        EXPECT_EQ(list.Current(), worlds.back()) << "a new database becomes current";
    }
    // A seventh database is refused with nullptr, and the count stays at six.
    EXPECT_EQ(list.CreateDatabase(), nullptr);
    EXPECT_EQ(list.Count(), 6u);

    list.SelectDatabase(2);
    EXPECT_EQ(list.Current(), worlds[2]);
    // Position 6 is one past the last, so the current database stays worlds[2].
    list.SelectDatabase(6);
    EXPECT_EQ(list.Current(), worlds[2]) << "a position without a database changes nothing";

    list.SelectDatabase(4);
    // worlds[4] is current; removing worlds[1] shifts positions but keeps the same world current.
    list.RemoveDatabase(worlds[1]);
    EXPECT_EQ(list.Current(), worlds[4]) << "removing another one keeps the current";
    // Removing the current database makes the one at position 0 current.
    list.RemoveDatabase(worlds[4]);
    EXPECT_EQ(list.Current(), worlds[0]);
    EXPECT_EQ(list.Count(), 4u);
    // After the two removals, worlds 0, 2, 3 and 5 remain, so worlds[5] is at position 3.
    EXPECT_EQ(list.PositionOf(worlds[5]), 3u);
}

TEST(DatabaseList, NewWorldsCarryTheCountryList) {
    TempDir program;
    // One six-line country entry, so only country 1 gets names.
    WriteFile(program / "database/countries.sav",
              "Albanien,Albania,Albanie,Albania,Albania\r\nALB\r\n0\r\n0\r\n0\r\n0\r\n");
    CDatabaseList list(program.Path());
    CWorld* world = list.CreateDatabase();
    // Index 1 is the second field of the names line.
    EXPECT_EQ(world->Country(1).names[1], "Albania");
    // Countries without an entry in the file keep empty names.
    EXPECT_TRUE(world->Country(2).names[0].empty());
}

TEST(DatabaseNames, FollowTheSaveAsRule) {
    // Spaces, digits, accented letters, hyphens and underscores are accepted.
    for (std::string_view good : {"Ma base", "Saison 2006", "x", "Équipe-1_b"}) {
        EXPECT_TRUE(IsValidDatabaseName(good)) << good;
    }
    for (std::string_view bad :
         {"", "a:b", "a.b", "..", "a/b", "a\\b", "a*", "a?", "<a>", "\"a\""}) {
        EXPECT_FALSE(IsValidDatabaseName(bad)) << bad;
    }
    CWorld world;
    struct Case {
        std::string folder;
        std::string name;
    };
    // The name is the last path component with either separator; a folder without a separator is
    // its own name.
    for (const Case& c : {Case{"/home/u/Documents/Database/Ma base", "Ma base"},
                          Case{"C:\\Jeu\\Database\\Base 2", "Base 2"}, Case{"plain", "plain"}}) {
        world.folder = c.folder;
        EXPECT_EQ(DatabaseName(world), c.name);
    }
}

TEST(CreateFolder, CreatesTheFolderWithItsRemark) {
    TempDir docs;
    CScriptedUserInterface ui;
    CWorld world;
    // A new folder needs no question: the world gets the folder and its Badge subfolder, and the
    // remark goes into Database.txt.
    ASSERT_TRUE(CreateFolder(ui, docs.Path(), world, "Saison", "Ma remarque"));
    EXPECT_EQ(world.folder, docs / "Database/Saison");
    EXPECT_EQ(world.badgeFolder, docs / "Database/Saison/Badge");
    EXPECT_EQ(ReadFile(docs / "Database/Saison/Database.txt"), "Ma remarque");
    EXPECT_TRUE(ui.questions.empty());
}

TEST(CreateFolder, AsksBeforeOverwritingAndKeepsTheFolderOnNo) {
    TempDir docs;
    // The folder exists under a lower-case "database", so CreateFolder has to find it whatever its
    // case.
    WriteFile(docs / "database/Saison/Country1.sav", "keep me");  // existing lower-case folder
    CWorld world;

    CScriptedUserInterface no;
    no.answers = {false};
    // On no, the old file stays and world.folder stays empty.
    EXPECT_FALSE(CreateFolder(no, docs.Path(), world, "Saison", "r"));
    ASSERT_EQ(no.questions.size(), 1u);
    EXPECT_NE(no.questions[0].find("Saison"), std::string::npos);
    EXPECT_EQ(ReadFile(docs / "database/Saison/Country1.sav"), "keep me");
    EXPECT_TRUE(world.folder.empty());

    CScriptedUserInterface yes;
    yes.answers = {true};
    EXPECT_TRUE(CreateFolder(yes, docs.Path(), world, "Saison", "r"));
    // On yes, the old contents are removed and the remark is written into the existing lower-case
    // folder; no second Database folder appears.
    EXPECT_FALSE(fs::exists(docs / "database/Saison/Country1.sav"));
    EXPECT_EQ(ReadFile(docs / "database/Saison/Database.txt"), "r");
    EXPECT_FALSE(fs::exists(docs / "Database")) << "one place, in whatever case it exists";
}

TEST(CreateFolder, RefusesNamesThatWouldLeaveTheDatabasesFolder) {
    TempDir docs;
    WriteFile(docs / "victim/file", "x");
    CScriptedUserInterface ui;
    ui.answers = {true, true};
    CWorld world;
    // "../victim" and "" are refused before any question, even with two yes answers queued.
    EXPECT_FALSE(CreateFolder(ui, docs.Path(), world, "../victim", ""));
    EXPECT_FALSE(CreateFolder(ui, docs.Path(), world, "", ""));
    EXPECT_TRUE(fs::exists(docs / "victim/file"));
    EXPECT_TRUE(ui.questions.empty());
}

TEST(DatabaseRemark, ShowsTheFirst2003Bytes) {
    TempDir db;
    // A missing Database.txt reads as an empty remark.
    EXPECT_EQ(ReadDatabaseRemark(db.Path()), "");
    WriteFile(db / "Database.txt", std::string(3000, 'r'));
    // A 3000-byte remark is cut to its first 2003 bytes.
    EXPECT_EQ(ReadDatabaseRemark(db.Path()).size(), 2003u);
    WriteFile(db / "Database.txt", "court\r\n");
    // A shorter remark comes back unchanged, CR LF included.
    EXPECT_EQ(ReadDatabaseRemark(db.Path()), "court\r\n");
}

}  // namespace
}  // namespace kadrex
