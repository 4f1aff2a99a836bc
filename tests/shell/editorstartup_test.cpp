/*
 * Tests the editor's startup helpers. PrepareEditorDatabase makes the first database from the
 * program folder and fills it through the load entry point. NeedsDefaultContainer decides whether
 * a default container should be written, and UsesRenderer and RendererRefusesStart decide on the
 * 3D display.
 */
#include "shell/editorstartup.h"

#include <gtest/gtest.h>

#include "shell/appcontext.h"
#include "shell/databasefolders.h"
#include "support/smallworld.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFile;

TEST(EditorStartup, PreparesTheFirstDatabaseFromTheProgramFolder) {
    CScriptedUserInterface ui;
    CAppContext context(ui);
    context.settings.programFolder = test::ShippedProgramFolder();

    fs::path loadedFrom;
    SDatabaseEntryPoints entries;
    // Records the folder and sets language 4, so the test can see the database's language carried
    // into the settings.
    entries.load = [&](CWorld& world, const fs::path& folder) {
        loadedFrom = folder;
        world.language = 4;
        return true;
    };
    CWorld* world = PrepareEditorDatabase(context, entries);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(context.databases.Count(), 1u);
    EXPECT_EQ(loadedFrom, test::ShippedProgramFolder() / "database");
    EXPECT_EQ(DatabaseName(*world), "database");
    EXPECT_EQ(world->Country(14).names[2], "Allemagne");
    EXPECT_EQ(context.settings.databaseLanguage, 4) << "the database's language is taken";
    EXPECT_NE(context.supportTables.ReferenceDate(), 0u) << "the support tables are loaded";
    EXPECT_TRUE(ui.messages.empty());
}

TEST(EditorStartup, WithoutALoadTheDatabaseStaysAsCreated) {
    CScriptedUserInterface ui;
    CAppContext context(ui);
    context.settings.programFolder = test::ShippedProgramFolder();
    context.settings.databaseLanguage = 2;
    // With no load entry, the database holds no persons and the language setting becomes 0,
    // replacing the 2 set above.
    CWorld* world = PrepareEditorDatabase(context, {});
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->PersonCount(), 0u);
    EXPECT_EQ(context.settings.databaseLanguage, 0);
}

TEST(EditorStartup, WritesTheDefaultContainerOnlyWhenMissingAndPossible) {
    TempDir program;
    CScriptedUserInterface ui;
    CAppContext context(ui);
    context.settings.programFolder = program.Path();
    SDatabaseEntryPoints entries;
    EXPECT_FALSE(NeedsDefaultContainer(context, entries)) << "no export: skipped";
    entries.exportWorld = [](CAppContext&, CWorld&, const fs::path&, CProgress&) {
        return EExportResult::kDone;
    };
    // Once an export is available and no container exists, one is needed.
    EXPECT_TRUE(NeedsDefaultContainer(context, entries));
    // A lower-case "default.tdb" is enough to make the container count as present.
    WriteFile(program / "database/default.tdb", "FORM");
    EXPECT_FALSE(NeedsDefaultContainer(context, entries));
}

TEST(EditorStartup, AMissingRendererEndsTheEditorOnlyWithTheGraphicsArchive) {
    TempDir folder;
    CSettings settings;
    const fs::path plugin = folder / "Renderer.so";
    // The 3D display is on with the graphics archive, or with a plug-in beside the editor.
    EXPECT_FALSE(UsesRenderer(settings, plugin));
    // Only the file's presence counts, not its content.
    WriteFile(plugin, "not a library");
    EXPECT_TRUE(UsesRenderer(settings, plugin));
    fs::remove(plugin);
    settings.graphicsArchivePresent = true;
    EXPECT_TRUE(UsesRenderer(settings, plugin));

    settings.graphicsArchivePresent = false;
    // Refusal needs both the graphics archive and false as the second argument; passing true lets
    // the editor start even with the archive present.
    EXPECT_FALSE(RendererRefusesStart(settings, false));
    settings.graphicsArchivePresent = true;
    EXPECT_TRUE(RendererRefusesStart(settings, false));
    EXPECT_FALSE(RendererRefusesStart(settings, true));
}

}  // namespace
}  // namespace kadrex
