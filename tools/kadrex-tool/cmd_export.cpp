// kadrex-tool export: a database folder into one container file, as the editor's export.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "base/progress.h"
#include "command.h"
#include "databaseio/cupformats.h"
#include "databaseio/database.h"
#include "databaseio/databasecontainer.h"
#include "platform/tempfile.h"
#include "programfolder.h"
#include "world/world.h"

namespace kadrex::tool {
namespace {

namespace fs = std::filesystem;

// Declared ahead so that kExport can name Run as its handler.
int Run(std::span<const std::string> arguments);

// The command's name, one-line summary, help text and handler, registered through kRegistration
// below.
const Command kExport{
    "export", "export a database folder into a container file (*.tdb)",
    "usage: kadrex-tool export [--program FOLDER] DIR OUT.tdb\n"
    "\n"
    "Loads the database folder DIR and writes it into the container OUT.tdb as the\n"
    "editor's export does: the database is saved into a temporary folder, each of the\n"
    "206 country files becomes a country chunk (COUN) and the badge pictures of each\n"
    "club, read from the program folder's \"badges\", become badge chunks (BADG).\n"
    "OUT.tdb is replaced only when the whole container was written.\n"
    "\n"
    "The program folder holds database/countries.sav, which names the countries, and\n"
    "the badges. It is FOLDER when --program is given, else DIR/.. when that holds\n"
    "database/countries.sav (DIR is then the program's own database folder).\n"
    "\n"
    "Exit status 1 when DIR is not a folder, there is no program folder, or the\n"
    "container cannot be written; 2 for bad usage.\n",
    Run};

// Splits off --program, needs exactly DIR and OUT.tdb, and finds the program folder from --program
// or DIR. It then loads DIR into a world built for that program folder and lets
// ExportDatabaseContainer do the saving into a temporary folder and the container writing.
int Run(std::span<const std::string> arguments) {
    const auto split = SplitProgramArguments(arguments);
    if (!split) {
        return Usage(kExport);
    }
    const std::string& program = split->program;
    const std::vector<std::string>& operands = split->operands;
    if (operands.size() != 2) {
        return Usage(kExport);
    }
    const fs::path folder = operands[0];
    const fs::path target = operands[1];
    std::error_code ec;
    // The error_code overload turns a failed status query into "not a folder" instead of an
    // exception.
    if (!fs::is_directory(folder, ec)) {
        return Fail(folder.string() + " is not a folder");
    }
    const auto programFolder = FindProgramFolder(program, folder);
    if (!programFolder) {
        return Fail(NoProgramFolder(program, folder));
    }
    // An empty path means the temporary folder could not be made. The export is then not tried at
    // all.
    const fs::path scratch = platform::MakeTempFolder("kadrex-export");
    if (scratch.empty()) {
        return Fail("cannot create a temporary folder");
    }
    std::unique_ptr<CWorld> world = CreateWorld(*programFolder);
    Load(*world, folder);
    CNullProgress progress;
    const EExportResult result = ExportDatabaseContainer(
        *world, target, scratch, ProgramContainerFolders(*programFolder), progress);
    // Missing cup formats get their own message, naming the formats and the CupAlloc.txt that
    // lacks them, because saving would drop those cup details.
    if (result == EExportResult::kMissingCupFormats) {
        return Fail("nothing exported: the cups of " + folder.string() + " name cup formats (" +
                    CupFormatList(world->missingCupFormats) + ") that " +
                    (*programFolder / "script" / "CupAlloc.txt").string() + " lacks");
    }
    // Every other result that is not kDone is reported as a write failure of the container.
    if (result != EExportResult::kDone) {
        return Fail("cannot write " + target.string());
    }
    return kOk;
}

// A namespace-scope object, constructed at program start, that hands kExport to the command
// registry.
const CommandRegistration kRegistration(kExport);

}  // namespace
}  // namespace kadrex::tool
