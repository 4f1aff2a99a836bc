/*
 * Prepares the editor's first database before any window exists. It points the database list at
 * the program folder, loads the support tables, opens the badge archive, creates the database and
 * runs the optional load entry point, then copies the database's language into the settings. Three
 * small predicates decide whether the default container must be exported, whether the renderer is
 * used, and whether its absence must stop start-up.
 */
#include "shell/editorstartup.h"

#include <system_error>

#include "platform/paths.h"
#include "shell/appcontext.h"
#include "shell/databasecommands.h"
#include "shell/databasefolders.h"
#include "shell/databaseselection.h"

namespace kadrex {

namespace fs = std::filesystem;

CWorld* PrepareEditorDatabase(CAppContext& context, const SDatabaseEntryPoints& entries) {
    const fs::path& program = context.settings.programFolder;
    // The folder is looked up case-insensitively once, and the same path then serves the support
    // tables, the new database and its load.
    const fs::path databaseFolder = platform::FindCaseInsensitive(program / "database");
    context.databases.SetProgramFolder(program);
    context.supportTables.Load(databaseFolder);
    context.OpenBadgeArchive(program / "badges.big");
    CWorld* world = context.databases.CreateDatabase();
    // When creation fails, nothing is loaded and the settings' database language keeps its old
    // value.
    if (world == nullptr) {
        return nullptr;
    }
    SetDatabaseFolder(*world, databaseFolder);
    if (entries.load) {
        entries.load(*world, databaseFolder);
        // The warning only follows a load; a database left in its created state is not checked.
        WarnOfMissingCupFormats(context.Ui(), *world);
    }
    context.settings.databaseLanguage = world->language;
    return world;
}

bool NeedsDefaultContainer(const CAppContext& context, const SDatabaseEntryPoints& entries) {
    return entries.exportWorld && !HasDefaultContainer(context.settings.programFolder);
}

bool UsesRenderer(const CSettings& settings, const fs::path& pluginFile) {
    // The error_code overload does not throw: an unreadable plug-in path counts as absent.
    std::error_code error;
    return settings.graphicsArchivePresent || fs::exists(pluginFile, error);
}

bool RendererRefusesStart(const CSettings& settings, bool rendererLoaded) {
    return settings.graphicsArchivePresent && !rendererLoaded;
}

}  // namespace kadrex
