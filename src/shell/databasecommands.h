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
// Every entry point runs without talking to the user: questions are asked before it runs and
// failures are shown after it returned, on the user-interface thread. Save, export, import and
// build run on the worker thread of a long operation and report through `progress`.

#include <cstdint>
#include <filesystem>
#include <functional>

namespace kadrex {

class CAppContext;
class CProgress;
class CWorld;

// How a container export ended.
enum class EExportResult {
    kDone,
    kCancelled,    // the user cancelled; the partly written file is deleted
    kCannotWrite,  // the target could not be created (string 798 is shown)
};

// --- Declared for the work that provides them (not defined in this build yet) ---

// Loads the database folder `folder` into `world`, which is in its created state: every
// country file, the rules and the players without a club, then the repair passes. Missing
// files are not reported. The world's folder becomes `folder`.
bool LoadDatabase(CWorld& world, const std::filesystem::path& folder);
// Saves `world` into its own folder. False when a write failed (string 798 is then shown).
bool SaveDatabase(CAppContext& context, CWorld& world, CProgress& progress);
// Exports `world` into a new container file at `target`.
EExportResult ExportDatabase(CAppContext& context, CWorld& world,
                             const std::filesystem::path& target, CProgress& progress);
// Empties `world` (re-created from the country list), writes the container's files into its
// folder and the badge and picture folders, and loads it again. False when the container
// could not be opened.
bool ImportDatabase(CAppContext& context, CWorld& world, const std::filesystem::path& source,
                    CProgress& progress);
// Builds the master data file of `world` in `language` with `buildFlags`.
bool BuildMasterData(CAppContext& context, CWorld& world, int language, bool batch,
                     uint32_t buildFlags, CProgress& progress);

// --- What the commands call ---

struct SDatabaseEntryPoints {
    using LoadFn = std::function<bool(CWorld&, const std::filesystem::path&)>;
    using SaveFn = std::function<bool(CAppContext&, CWorld&, CProgress&)>;
    using ExportFn = std::function<EExportResult(CAppContext&, CWorld&,
                                                 const std::filesystem::path&, CProgress&)>;
    using ImportFn =
        std::function<bool(CAppContext&, CWorld&, const std::filesystem::path&, CProgress&)>;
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
