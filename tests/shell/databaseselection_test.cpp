/*
 * Exercises the shell's database commands against a CAppContext whose documents folder is a fresh
 * temporary directory: creating, opening, cycling through, closing and deleting databases, plus
 * the helpers for the default container, the import path rule and quit confirmation. Each
 * DatabaseCommands test starts with one database whose folder is "/program/database", so every
 * count below starts at one and DatabaseName of that database reads "database". Replies are taken
 * from ui.answers in order and each prompt lands in ui.questions. The tests therefore check both
 * the outcome and which questions were asked, comparing them with the formatted strings by number.
 */
#include "shell/databaseselection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/strings.h"
#include "shell/appcontext.h"
#include "shell/databasefolders.h"
#include "support/smallworld.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

class DatabaseCommands : public ::testing::Test {
protected:
    DatabaseCommands() : context(ui) {
        context.documentsFolder = docs.Path();
        context.databases.SetProgramFolder(test::ShippedProgramFolder());
        context.databases.CreateDatabase()->folder = "/program/database";
    }

    TempDir docs;
    // Declared before context because the constructor passes it to context, and members are built
    // in declaration order.
    CScriptedUserInterface ui;
    CAppContext context;
};

TEST_F(DatabaseCommands, NewCreatesTheFolderAndStopsAtSix) {
    // The fixture's database already counts as one, so i = 2..6 adds five more and reaches six,
    // the count at which CanAddDatabase turns false.
    for (int i = 2; i <= 6; ++i) {
        CWorld* world = NewDatabase(context, "Base " + std::to_string(i));
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(context.databases.Current(), world);
        EXPECT_EQ(DatabaseName(*world), "Base " + std::to_string(i));
        EXPECT_TRUE(fs::is_directory(docs / ("Database/Base " + std::to_string(i))));
        EXPECT_EQ(world->Country(14).names[2], "Allemagne") << "made from the country list";
    }
    EXPECT_FALSE(CanAddDatabase(context.databases));
    // The seventh is refused before any folder is made, as the last check shows.
    EXPECT_EQ(NewDatabase(context, "Base 7"), nullptr);
    EXPECT_EQ(context.databases.Count(), 6u);
    EXPECT_FALSE(fs::exists(docs / "Database/Base 7"));
}

TEST_F(DatabaseCommands, NewThatFailsLeavesTheListAsItWas) {
    WriteFile(docs / "Database/Saison/Country1.sav", "keep");
    // The existing Country1.sav makes NewDatabase ask about overwriting; the single false reply
    // refuses the creation and leaves the file as it was.
    ui.answers = {false};  // do not overwrite
    EXPECT_EQ(NewDatabase(context, "Saison"), nullptr);
    EXPECT_EQ(ui.questions, std::vector<std::string>{FormatStr(863, "Saison")});
    EXPECT_EQ(NewDatabase(context, ""), nullptr);
    EXPECT_EQ(NewDatabase(context, "a/b"), nullptr) << "the name rule keeps it in its folder";
    // None of the three failed calls added an entry or changed the current database.
    EXPECT_EQ(context.databases.Count(), 1u);
    EXPECT_EQ(DatabaseName(*context.World()), "database");
    EXPECT_EQ(ReadFile(docs / "Database/Saison/Country1.sav"), "keep");
}

TEST_F(DatabaseCommands, CloseAsksAndNeverClosesTheLast) {
    // With a single database, closing is refused outright and no question is asked.
    EXPECT_FALSE(CanCloseDatabase(context.databases));
    EXPECT_FALSE(CloseCurrentDatabase(context));
    EXPECT_TRUE(ui.questions.empty()) << "nothing to ask with one database";

    ASSERT_NE(NewDatabase(context, "Deux"), nullptr);
    // The first close question gets false and keeps both databases; the second gets true and
    // closes "Deux", after which the current database falls back to the fixture's.
    ui.answers = {false, true};
    EXPECT_FALSE(CloseCurrentDatabase(context));
    EXPECT_EQ(context.databases.Count(), 2u);
    EXPECT_TRUE(CloseCurrentDatabase(context));
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(ui.questions[1], FormatStr(859, "Deux"));
    EXPECT_EQ(context.databases.Count(), 1u);
    EXPECT_EQ(DatabaseName(*context.World()), "database");
    EXPECT_TRUE(fs::is_directory(docs / "Database/Deux")) << "closing deletes nothing on disk";
}

TEST_F(DatabaseCommands, NextSelectsTheFollowingDatabaseAndWraps) {
    // With only one database, Next leaves the position at 0.
    SelectNextDatabase(context.databases);
    EXPECT_EQ(context.databases.CurrentPosition(), 0u);
    NewDatabase(context, "B");
    NewDatabase(context, "C");
    // B and C sit at positions 1 and 2; from 1, Next goes to 2 and then wraps to 0.
    context.databases.SelectDatabase(1);
    SelectNextDatabase(context.databases);
    EXPECT_EQ(context.databases.CurrentPosition(), 2u);
    SelectNextDatabase(context.databases);
    EXPECT_EQ(context.databases.CurrentPosition(), 0u);
}

TEST_F(DatabaseCommands, OpenLoadsTheChosenFolderIntoANewDatabase) {
    fs::path loadedFrom;
    // Records the folder it was handed and marks the world with language 3, so the test can see
    // that OpenDatabase loaded into the world it returned.
    const SDatabaseEntryPoints::LoadFn load = [&](CWorld& world, const fs::path& folder) {
        loadedFrom = folder;
        world.language = 3;
        return true;
    };
    CWorld* world = OpenDatabase(context, "Saison", load);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(context.databases.Current(), world);
    EXPECT_EQ(loadedFrom, docs / "Database/Saison");
    EXPECT_EQ(world->folder, docs / "Database/Saison");
    EXPECT_EQ(world->language, 3);

    // Empty names and names that would leave the Database folder are all refused.
    for (std::string_view bad : {"", ".", "..", "../x"}) {
        EXPECT_EQ(OpenDatabase(context, bad, load), nullptr) << bad;
    }
    EXPECT_EQ(OpenDatabase(context, "Saison", nullptr), nullptr) << "no load, no database";
    // Only the one successful open added a database: the fixture's plus "Saison".
    EXPECT_EQ(context.databases.Count(), 2u);
}

TEST_F(DatabaseCommands, ListingDeletingAndTheExportScratch) {
    WriteFile(docs / "database/Une/Database.txt", "x");
    WriteFile(docs / "database/Deux/Database.txt", "x");
    WriteFile(docs / "database/tempExport/Country1.sav", "x");
    WriteFile(docs / "database/fichier.txt", "not a database");
    WriteFile(docs / "victim/file", "x");

    // The plain file is not listed, while the three folders are, tempExport included until
    // DeleteExportScratch removes it; the list is sorted first because the test does not rely on
    // listing order.
    auto names = ListDatabases(docs.Path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Deux", "Une", "tempExport"}));
    DeleteExportScratch(docs.Path());
    EXPECT_FALSE(fs::exists(docs / "database/tempExport"));
    EXPECT_EQ(ListDatabases(docs.Path()).size(), 2u);

    // The first delete question is answered false and keeps the folder; the second, answered true,
    // removes it.
    ui.answers = {false, true};
    EXPECT_FALSE(DeleteDatabase(ui, docs.Path(), "Une"));
    EXPECT_TRUE(fs::exists(docs / "database/Une"));
    EXPECT_TRUE(DeleteDatabase(ui, docs.Path(), "Une"));
    EXPECT_FALSE(fs::exists(docs / "database/Une"));
    EXPECT_EQ(ui.questions[0], FormatStr(814, "Une"));

    // Names that reach outside the database folder are refused before any question, so the file
    // under victim survives.
    EXPECT_FALSE(DeleteDatabase(ui, docs.Path(), "../victim"));
    EXPECT_FALSE(DeleteDatabase(ui, docs.Path(), ".."));
    EXPECT_EQ(ui.questions.size(), 2u) << "refused without a question";
    EXPECT_TRUE(fs::exists(docs / "victim/file"));
}

TEST(DefaultContainer, IsFoundInAnyLetterCase) {
    TempDir program;
    EXPECT_FALSE(HasDefaultContainer(program.Path()));
    // The file is written as "Default.TDB", and DefaultContainerPath returns that same spelling.
    WriteFile(program / "Database/Default.TDB", "FORM");
    EXPECT_TRUE(HasDefaultContainer(program.Path()));
    EXPECT_EQ(DefaultContainerPath(program.Path()), program / "Database/Default.TDB");
}

TEST(ImportRule, WantsMoreThanThreeCharactersEndingInTdb) {
    struct Case {
        std::string_view path;
        bool accepted;
    };
    // A path is accepted when it is longer than three characters and ends in "tdb" in any letter
    // case: "atdb" passes without a dot, "tdb" alone is too short, and a trailing space or an
    // extra letter after "tdb" fails.
    for (const Case& c :
         {Case{"/home/u/base.tdb", true}, Case{"/home/u/BASE.TDB", true}, Case{"x.TdB", true},
          Case{"atdb", true}, Case{"tdb", false}, Case{"", false}, Case{"base.tdbx", false},
          Case{"base.tdb ", false}, Case{"base.db", false}}) {
        EXPECT_EQ(IsImportableContainerPath(c.path), c.accepted) << c.path;
    }
}

TEST(Quit, AsksOnlyWithChanges) {
    CScriptedUserInterface ui;
    // Without changes the quit goes ahead and nothing is asked; with changes each call asks once
    // and returns the reply, false and then true.
    EXPECT_TRUE(ConfirmQuit(ui, false));
    EXPECT_TRUE(ui.questions.empty());
    ui.answers = {false, true};
    EXPECT_FALSE(ConfirmQuit(ui, true));
    EXPECT_TRUE(ConfirmQuit(ui, true));
    EXPECT_EQ(ui.questions,
              (std::vector<std::string>{std::string(Str(574)), std::string(Str(574))}));
}

}  // namespace
}  // namespace kadrex
