// The whole-database entry points the editor's commands run, on the complete test world.
#include "shell/databasecommands.h"

#include <gtest/gtest.h>

#include "base/progress.h"
#include "base/strings.h"
#include "base/userinterface.h"
#include "databaseio/database.h"
#include "shell/appcontext.h"
#include "shell/databaseoperations.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Each test gets fresh temporary folders: documents and program folders under dir, and the
// complete test world pointed at dir/db.
class DatabaseEntryPoints : public ::testing::Test {
protected:
    // ui is declared before context, so it is already constructed when context takes it; the
    // commands' questions and messages therefore land in the scripted interface.
    DatabaseEntryPoints() : context(ui) {}

    void SetUp() override {
        context.documentsFolder = dir / "documents";
        context.settings.programFolder = dir / "program";
        world = test::MakeCompleteWorld();
        world->folder = dir / "db";
        // The database folder exists from the start, so saves succeed unless a test points folder
        // elsewhere.
        fs::create_directories(world->folder);
    }

    CScriptedUserInterface ui;
    CAppContext context;
    test::TempDir dir;
    std::unique_ptr<CWorld> world;
    CNullProgress progress;
};

TEST_F(DatabaseEntryPoints, TheEditorHasEveryWholeDatabaseCommand) {
    const SDatabaseEntryPoints entries = AvailableDatabaseEntryPoints();
    EXPECT_TRUE(entries.load);
    EXPECT_TRUE(entries.save);
    EXPECT_TRUE(entries.exportWorld);
    EXPECT_TRUE(entries.importWorld);
    EXPECT_TRUE(entries.buildMaster);
}

TEST_F(DatabaseEntryPoints, SaveLeavesItsMessageToTheCommand) {
    // This folder is never created, so the save fails, and the test checks that it leaves no
    // message of its own.
    world->folder = dir / "missing";
    EXPECT_FALSE(SaveDatabase(context, *world, progress));
    EXPECT_TRUE(ui.messages.empty()) << "the worker thread never talks to the user";
}

// A world loaded without the formats its cups name: the load says so, and saving it is refused
// with the reason (the save would lose the cups' matchdays, round money and scripts).
TEST_F(DatabaseEntryPoints, CupsWithoutTheirFormatsAreToldAfterTheLoad) {
    // With no missing formats, nothing is shown and the call returns false.
    EXPECT_FALSE(WarnOfMissingCupFormats(ui, *world));
    EXPECT_TRUE(ui.messages.empty());

    // The message lists the two format numbers in the order given, ending in "2, 9.".
    world->missingCupFormats = {2, 9};
    EXPECT_TRUE(WarnOfMissingCupFormats(ui, *world));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("script/CupAlloc.txt du dossier du programme : 2, 9."),
              std::string::npos)
        << ui.messages[0];
    EXPECT_NE(
        MissingCupFormatsRefusal(*world).find("La base n'a pas \u00E9t\u00E9 sauvegard\u00E9e"),
        std::string::npos);
    // The refusal also holds for the real save: no country file is written into the existing
    // folder.
    EXPECT_FALSE(SaveDatabase(context, *world, progress));
    EXPECT_FALSE(fs::exists(world->folder / "Country14.sav"));
}

TEST_F(DatabaseEntryPoints, ExportGoesThroughTheScratchFolderOfTheDatabases) {
    // A file left in the scratch folder must not stop the export, and the whole folder is gone
    // afterwards.
    const fs::path scratch = dir / "documents/Database/tempExport";
    test::WriteFile(scratch / "left over.txt", "from an earlier export");
    // Written under lower-case names; the import writes the badge back under the upper-cased path
    // that is read below.
    test::WriteFile(dir / "program/badges/color/Badge256/bl_sw.tga", "badge");
    ASSERT_EQ(ExportDatabase(context, *world, dir / "out.tdb", progress), EExportResult::kDone);
    EXPECT_FALSE(fs::exists(scratch));
    // Exporting does not move the world's own folder.
    EXPECT_EQ(world->folder, dir / "db");

    // The import puts the badges into the program's badge folder.
    fs::remove_all(dir / "program/badges");
    // An empty world imports into its own folder; three clubs in kOtherCountry show that the club
    // data came through.
    auto imported = std::make_unique<CWorld>();
    imported->folder = dir / "b";
    fs::create_directories(imported->folder);
    ASSERT_EQ(ImportDatabase(context, *imported, dir / "out.tdb", progress), EImportResult::kDone);
    EXPECT_EQ(test::ReadFile(dir / "program/badges/COLOR/Badge256/BL_SW.TGA"), "badge");
    EXPECT_EQ(imported->Country(test::kOtherCountry).ClubCount(), 3);
}

TEST_F(DatabaseEntryPoints, ExportNeverDeletesTheDatabaseOrTheTargetWithTheScratchFolder) {
    // A database that happens to live in the scratch folder, and a target inside it.
    const fs::path scratch = dir / "documents/Database/tempExport";
    fs::create_directories(scratch);
    // The database folder is the scratch folder itself, so the scratch cleanup must spare the
    // saved country files.
    world->folder = scratch;
    ASSERT_TRUE(SaveDatabase(context, *world, progress));
    ASSERT_EQ(ExportDatabase(context, *world, dir / "out.tdb", progress), EExportResult::kDone);
    EXPECT_TRUE(fs::exists(scratch / "Country14.sav")) << "the database is kept";
    EXPECT_TRUE(fs::exists(dir / "out.tdb"));

    world->folder = dir / "db";
    // The target lies inside the scratch folder and must still exist after the cleanup.
    ASSERT_EQ(ExportDatabase(context, *world, scratch / "inside.tdb", progress),
              EExportResult::kDone);
    EXPECT_TRUE(fs::exists(scratch / "inside.tdb"));
}

TEST_F(DatabaseEntryPoints, ImportOperationKeepsTheResultForItsMessage) {
    // A four-byte file that the import reports as kDamaged.
    test::WriteFile(dir / "bad.tdb", "FORM");
    // false means Confirm does not ask; import progress never offers cancel.
    CLongtimeImportWorld operation(ImportDatabase, context, *world, dir / "bad.tdb", false);
    EXPECT_FALSE(operation.Progress().Snapshot().cancelEnabled);
    operation.ExecuteSilently();
    EXPECT_EQ(operation.Result(), EImportResult::kDamaged);
    EXPECT_FALSE(operation.Succeeded());

    // Used only inside message text; nothing is read at this path.
    const fs::path path = "/data/base.tdb";
    // kDone gives no message, a damaged file names its path, and kCannotWrite and kPicturesFailed
    // share string 798.
    EXPECT_EQ(ImportResultMessage(EImportResult::kDone, path), std::nullopt);
    EXPECT_EQ(ImportResultMessage(EImportResult::kDamaged, path),
              "Impossible de lire le fichier /data/base.tdb");
    EXPECT_EQ(ImportResultMessage(EImportResult::kCannotWrite, path), std::string(Str(798)));
    EXPECT_EQ(ImportResultMessage(EImportResult::kPicturesFailed, path), std::string(Str(798)));
}

TEST_F(DatabaseEntryPoints, ImportAsksItsQuestion) {
    // true makes Confirm ask string 882; the queued false makes it return false.
    CLongtimeImportWorld operation(ImportDatabase, context, *world, dir / "a.tdb", true);
    ui.answers = {false};
    EXPECT_FALSE(operation.Confirm(ui));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0], Str(882));
    EXPECT_FALSE(ui.questions[0].empty());
}

}  // namespace
}  // namespace kadrex
