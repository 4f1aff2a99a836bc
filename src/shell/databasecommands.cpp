/*
 * Supplies the whole-database entry points as thin wrappers over Load, Save and the container
 * export and import, plus the missing cup format texts. AvailableDatabaseEntryPoints binds these
 * and BuildMasterData into the SDatabaseEntryPoints table. Export chooses its scratch folder
 * before handing over to ExportDatabaseContainer.
 */
#include "shell/databasecommands.h"

#include <algorithm>
#include <system_error>

#include "base/uitexts.h"
#include "base/userinterface.h"
#include "databaseio/cupformats.h"
#include "databaseio/database.h"
#include "platform/paths.h"
#include "platform/tempfile.h"
#include "shell/appcontext.h"
#include "shell/databasefolders.h"
#include "world/world.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kScratchName = "tempExport";

// Whether `inner` is `outer` or lies inside it.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // Both paths are resolved by weakly_canonical and compared element by element. For example,
    // with outer /d/tempExport, inner /d/tempExport/x matches every element of outer and gives
    // true, while /d/tempExportX differs in its last element and gives false.
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(inner, ec);
    const fs::path b = fs::weakly_canonical(outer, ec);
    const auto [end, unused] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return end == b.end();
}

}  // namespace

bool LoadDatabase(CWorld& world, const fs::path& folder) {
    Load(world, folder);
    return true;
}

bool SaveDatabase(CAppContext&, CWorld& world, CProgress& progress) {
    // Runs on the worker thread: the failure is shown by the command afterwards.
    return Save(world, progress).Succeeded();
}

EExportResult ExportDatabase(CAppContext& context, CWorld& world, const fs::path& target,
                             CProgress& progress) {
    // Without a documents folder the scratch stays empty, which forces a temporary folder below.
    fs::path scratch;
    if (!context.documentsFolder.empty()) {
        scratch = DatabasesFolder(context.documentsFolder) / kScratchName;
    }
    // The scratch folder is deleted before and after: never the database being exported, nor
    // the container being written.
    const bool ownScratch =
        scratch.empty() || IsWithin(world.folder, scratch) || IsWithin(target, scratch);
    if (ownScratch) {
        scratch = platform::MakeTempFolder("kadrex-export");
        // No temporary folder means nothing is exported at all.
        if (scratch.empty()) {
            return EExportResult::kCannotWrite;
        }
    }
    return ExportDatabaseContainer(
        world, target, scratch, ProgramContainerFolders(context.settings.programFolder), progress);
}

EImportResult ImportDatabase(CAppContext& context, CWorld& world, const fs::path& source,
                             CProgress& progress) {
    return ImportDatabaseContainer(
        world, source, ProgramContainerFolders(context.settings.programFolder), progress);
}

bool WarnOfMissingCupFormats(CUserInterface& ui, const CWorld& world) {
    if (world.missingCupFormats.empty()) {
        return false;
    }
    // The list of missing formats is framed by the shared opening text and the text saying they
    // were loaded.
    ui.Message(std::string(ui::kMissingCupFormats) + CupFormatList(world.missingCupFormats) +
               std::string(ui::kMissingCupFormatsLoaded));
    return true;
}

std::string MissingCupFormatsRefusal(const CWorld& world) {
    // Same list and opening as the warning, with the not-saved ending instead.
    return std::string(ui::kMissingCupFormats) + CupFormatList(world.missingCupFormats) +
           std::string(ui::kMissingCupFormatsNotSaved);
}

SDatabaseEntryPoints AvailableDatabaseEntryPoints() {
    // Members not assigned here stay empty, which the commands read as unavailable.
    SDatabaseEntryPoints entries;
    entries.load = LoadDatabase;
    entries.save = SaveDatabase;
    entries.exportWorld = ExportDatabase;
    entries.importWorld = ImportDatabase;
    entries.buildMaster = BuildMasterData;
    return entries;
}

}  // namespace kadrex
