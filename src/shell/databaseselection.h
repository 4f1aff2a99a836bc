#pragma once
// The rules of the database commands of the main window: new, open, close, select, next,
// delete, save under a new name, restore the default database, import a container, quit.
// The window gathers the user's choices (names, files) and calls these; questions go through
// the context's user interface.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/databasecommands.h"

namespace kadrex {

class CAppContext;
class CDatabaseList;
class CUserInterface;
class CWorld;

// Longest name the text input of a new database takes.
inline constexpr size_t kMaxNewDatabaseName = 32;
// The export's scratch folder below the databases folder.
inline constexpr std::string_view kExportScratchFolder = "tempExport";

// Whether New and Open may run: fewer than six databases are open.
bool CanAddDatabase(const CDatabaseList& databases);

// New: a new database (made current) with the folder `name` (UTF-8) in the databases folder and
// an empty remark. nullptr when six are open, the name is empty, or the folder was not created
// (the user declined to overwrite, or it could not be made); the new database is then removed
// again and the previous one is current again.
CWorld* NewDatabase(CAppContext& context, std::string_view name);

// Open: a new database (made current) loaded by `load` from the databases folder's subfolder
// `name`. nullptr, changing nothing, when six are open, `load` is empty, or the name cannot
// be a subfolder of the databases folder (empty, ".", "..", or containing '/').
CWorld* OpenDatabase(CAppContext& context, std::string_view name,
                     const SDatabaseEntryPoints::LoadFn& load);

// Whether Close may run: at least two databases are open.
bool CanCloseDatabase(const CDatabaseList& databases);

// Close: asks string 859 with the current database's name; yes removes it and selects the
// first. True when it was closed.
bool CloseCurrentDatabase(CAppContext& context);

// Next database: the open database after the current one becomes current, the first after the
// last.
void SelectNextDatabase(CDatabaseList& databases);

// The user's databases: the subfolders of the databases folder in the order the file system
// gives them.
std::vector<std::string> ListDatabases(const std::filesystem::path& documents);

// Deletes the export's scratch folder for good, without asking (done whenever the open view
// is shown).
void DeleteExportScratch(const std::filesystem::path& documents);

// "Effacer base": asks string 814 with the name; yes deletes the database folder for good.
// True when it was deleted. A name that cannot be a subfolder is refused without a question.
bool DeleteDatabase(CUserInterface& ui, const std::filesystem::path& documents,
                    std::string_view name);

// The default database container, "database/default.tdb" of the program folder: the existing
// file in whatever letter case, else that name in the existing "database" folder.
std::filesystem::path DefaultContainerPath(const std::filesystem::path& programFolder);
// Whether Restore default may run: that file exists.
bool HasDefaultContainer(const std::filesystem::path& programFolder);

// The import's name rule: the path has more than three characters and ends in "tdb" in any
// letter case.
bool IsImportableContainerPath(std::string_view path);

// Quit: with unsaved changes asks string 574; true when the window may close.
bool ConfirmQuit(CUserInterface& ui, bool modified);

}  // namespace kadrex
