#pragma once
// The whole-database work the editor's commands run: loading and saving a database folder,
// exporting into and importing from a container file, and building the master data file.
//
// The window and the start-up reach this work only through SDatabaseEntryPoints. An entry
// point that is empty is not available in this build: the commands that need it are shown
// disabled and the start-up skips it. The functions declared below are the entry points as
// the load/save, container and master-build work provides them; each one is added to
// AvailableDatabaseEntryPoints() (databasecommands.cpp) when it is defined, and only then.
//
// Every entry point but the build runs without talking to the user: questions are asked before
// it runs and failures are shown after it returned, on the user-interface thread. The build
// asks and tells in the middle of its work (the list of complete countries before its passes,
// the outcome after them) through context.Ui(), which the editor's user interface carries over
// to its own thread. Save, export, import and build run on the worker thread of a long
// operation and report through `progress`.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "databaseio/databasecontainer.h"  // EExportResult, EImportResult

namespace kadrex {

class CAppContext;
class CProgress;
class CUserInterface;
class CWorld;

// --- The entry points (databasecommands.cpp; BuildMasterData comes with the master build) ---

// Loads the database folder `folder` into `world`, which is in its created state: every
// country file, the rules and the players without a club, then the repair passes. Missing
// files are not reported. The world's folder becomes `folder`.
bool LoadDatabase(CWorld& world, const std::filesystem::path& folder);
// Saves `world` into its own folder. False when a write failed (the caller shows string 798).
bool SaveDatabase(CAppContext& context, CWorld& world, CProgress& progress);
// Exports `world` into a new container file at `target`, through the scratch folder
// "tempExport" of the user's databases folder (a fresh temporary folder when there is no
// documents folder, or when that folder is the world's own). Badges come from the program's
// "badges" folder.
EExportResult ExportDatabase(CAppContext& context, CWorld& world,
                             const std::filesystem::path& target, CProgress& progress);
// Checks the whole container first; when it is sound, writes its files into the world's
// folder and the program's badge and picture folders, and loads the world again from the
// country list and its folder. A container that is not sound changes nothing (kDamaged).
EImportResult ImportDatabase(CAppContext& context, CWorld& world,
                             const std::filesystem::path& source, CProgress& progress);
// Builds the master data file of `world` in `language` with `buildFlags` (databaseio/
// masterbuild.h) into the program folder's "database" folder (context.databases'
// ProgramFolder()), with the program's name pool and the context's badge places; the side
// reports go to the current folder. Outside batch mode it asks string 623 with the complete
// countries before the passes and shows 619 when the file was written, or 622 and 618 when no
// country is complete; a batch build asks nothing and prints "No completed countries" to
// context.console instead. String 798 when the file could not be created or written, through
// context.Ui(). False only then; a build that ended without a file because no country was
// complete or the user declined is no failure.
bool BuildMasterData(CAppContext& context, CWorld& world, int language, bool batch,
                     uint32_t buildFlags, CProgress& progress);

// --- Cup formats ---

// Shown once a world is loaded whose cups name formats it lacks (world.missingCupFormats);
// nothing for a world that lacks none. True when something was said.
bool WarnOfMissingCupFormats(CUserInterface& ui, const CWorld& world);
// Why such a world is not saved or exported (a save refuses it).
std::string MissingCupFormatsRefusal(const CWorld& world);

// --- What the commands call ---

struct SDatabaseEntryPoints {
    using LoadFn = std::function<bool(CWorld&, const std::filesystem::path&)>;
    using SaveFn = std::function<bool(CAppContext&, CWorld&, CProgress&)>;
    using ExportFn = std::function<EExportResult(CAppContext&, CWorld&,
                                                 const std::filesystem::path&, CProgress&)>;
    using ImportFn = std::function<EImportResult(CAppContext&, CWorld&,
                                                 const std::filesystem::path&, CProgress&)>;
    using BuildFn = std::function<bool(CAppContext&, CWorld&, int, bool, uint32_t, CProgress&)>;

    LoadFn load;
    SaveFn save;
    ExportFn exportWorld;
    ImportFn importWorld;
    BuildFn buildMaster;
};

// The entry points this build has; the others are empty.
SDatabaseEntryPoints AvailableDatabaseEntryPoints();

}  // namespace kadrex
