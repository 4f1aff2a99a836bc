/*
 * Carries out the main window's database commands on top of the list of open databases and the
 * folder helpers. Commands that add a database first create the list entry and then attach a
 * folder to it; when the folder step fails, the entry is removed again. Closing and deleting ask
 * the user through the context's interface before acting. Path helpers look names up
 * case-insensitively, so existing folders and files are found however their letters are cased.
 */
#include "shell/databaseselection.h"

#include <system_error>

#include "base/strings.h"
#include "platform/paths.h"
#include "shell/appcontext.h"
#include "shell/databasefolders.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

// A name the databases folder can hold as one subfolder, whatever else it contains.
bool IsSubfolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace

bool CanAddDatabase(const CDatabaseList& databases) {
    return !databases.Full();
}

CWorld* NewDatabase(CAppContext& context, std::string_view name) {
    if (name.empty() || !CanAddDatabase(context.databases)) {
        return nullptr;
    }
    // The current world is remembered because CreateDatabase makes the new one current. On failure
    // its position is looked up only after the removal, since removing shifts positions. With an
    // empty list, previous is nullptr, PositionOf gives Count() and the selection is left as it
    // is.
    CWorld* previous = context.databases.Current();
    CWorld* world = context.databases.CreateDatabase();
    if (world == nullptr) {
        return nullptr;
    }
    if (!CreateFolder(context.Ui(), context.documentsFolder, *world, name, {})) {
        context.databases.RemoveDatabase(world);
        context.databases.SelectDatabase(context.databases.PositionOf(previous));
        return nullptr;
    }
    return world;
}

CWorld* OpenDatabase(CAppContext& context, std::string_view name,
                     const SDatabaseEntryPoints::LoadFn& load) {
    if (!load || !IsSubfolderName(name) || !CanAddDatabase(context.databases)) {
        return nullptr;
    }
    CWorld* world = context.databases.CreateDatabase();
    if (world == nullptr) {
        return nullptr;
    }
    const fs::path folder = DatabasesFolder(context.documentsFolder) / name;
    // The folder is set before loading, so the world already points at its subfolder when load
    // runs.
    SetDatabaseFolder(*world, folder);
    load(*world, folder);
    WarnOfMissingCupFormats(context.Ui(), *world);
    return world;
}

bool CanCloseDatabase(const CDatabaseList& databases) {
    return databases.Count() >= 2;
}

bool CloseCurrentDatabase(CAppContext& context) {
    CWorld* world = context.databases.Current();
    if (world == nullptr || !CanCloseDatabase(context.databases) ||
        !context.Ui().AskYesNo(FormatStr(859, DatabaseName(*world)))) {
        return false;
    }
    context.databases.RemoveDatabase(world);
    context.databases.SelectDatabase(0);
    return true;
}

void SelectNextDatabase(CDatabaseList& databases) {
    if (databases.Count() > 0) {
        // Wraps around: with three open and the third current, (2 + 1) % 3 selects position 0.
        databases.SelectDatabase((databases.CurrentPosition() + 1) % databases.Count());
    }
}

std::vector<std::string> ListDatabases(const fs::path& documents) {
    return platform::ListSubfolders(DatabasesFolder(documents));
}

void DeleteExportScratch(const fs::path& documents) {
    const fs::path scratch =
        platform::FindCaseInsensitive(DatabasesFolder(documents) / kExportScratchFolder);
    std::error_code ec;
    if (fs::is_directory(scratch, ec)) {
        platform::DeleteFolderTree(scratch, true);
    }
}

bool DeleteDatabase(CUserInterface& ui, const fs::path& documents, std::string_view name) {
    if (!IsSubfolderName(name) || !ui.AskYesNo(FormatStr(814, name))) {
        return false;
    }
    return platform::DeleteFolderTree(DatabasesFolder(documents) / name, true);
}

fs::path DefaultContainerPath(const fs::path& programFolder) {
    return platform::FindCaseInsensitive(platform::FindCaseInsensitive(programFolder / "database") /
                                         "default.tdb");
}

bool HasDefaultContainer(const fs::path& programFolder) {
    std::error_code ec;
    return fs::is_regular_file(DefaultContainerPath(programFolder), ec);
}

bool IsImportableContainerPath(std::string_view path) {
    // Three characters or fewer are refused, so "tdb" alone fails while "a.tdb" (five characters)
    // passes on its last three; no dot is required before them.
    if (path.size() <= 3) {
        return false;
    }
    const std::string_view tail = path.substr(path.size() - 3);
    return platform::EqualsIgnoreCase(tail, "tdb");
}

bool ConfirmQuit(CUserInterface& ui, bool modified) {
    return !modified || ui.AskYesNo(Str(574));
}

}  // namespace kadrex
