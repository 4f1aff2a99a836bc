/*
 * Opens the demo program folder the way the editor does, for page tests: SetUp skips the test when
 * the demo database is absent, points the settings at the folder, prepares the editor database and
 * requires a current document. The other helpers pick renderer plug-in files by build path and
 * find a first club and player of country 14.
 */
#include "support/views/demodocument.h"

#include <QTest>

#include "shell/databasecommands.h"
#include "shell/editorstartup.h"
#include "world/club.h"
#include "world/country.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex::test {

namespace fs = std::filesystem;

DemoDocument::DemoDocument() : context(ui) {}

void DemoDocument::SetUp() {
    const fs::path demo = KADREX_DEMO_DIR;
    if (!fs::exists(demo / "database" / "Country14.sav")) {
        GTEST_SKIP() << "the demo program folder is not built";
    }
    context.settings.programFolder = demo;
    context.settings.databaseLanguage = 2;
    ASSERT_NE(PrepareEditorDatabase(context, AvailableDatabaseEntryPoints()), nullptr);
    ASSERT_NE(context.databases.CurrentDocument(), nullptr);
}

void DemoDocument::UseRenderer(const fs::path& pluginFile) {
    context.Renderer().Enable(pluginFile);
}

fs::path DemoDocument::BuiltRenderer() {
    return fs::path(KADREX_BIN_DIR) / "Renderer.so";
}

fs::path DemoDocument::TestPlugin(const char* name) {
    return fs::path(KADREX_TEST_PLUGIN_DIR) / name / "Renderer.so";
}

ClubId DemoDocument::FirstClub() const {
    const auto& clubs = context.World()->Country(14).Clubs();
    // Key of the first entry of the club table, or 0 when country 14 has no clubs.
    return clubs.empty() ? 0 : clubs.begin()->first;
}

PersonId DemoDocument::FirstPlayer() {
    const CClub* club = World().Country(14).FindClub(FirstClub());
    for (size_t i = 0; club != nullptr && i < club->squad.Count(); ++i) {
        const CPlayer* person = club->PersonAt(i);
        // Only kind 0 counts; empty slots and other kinds are skipped, and 0 comes back when there
        // is no club or no such person.
        if (person != nullptr && person->kind == 0) {
            return person->id;
        }
    }
    return 0;
}

void ShowAndWait(QWidget& widget) {
    widget.resize(900, 560);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

}  // namespace kadrex::test
