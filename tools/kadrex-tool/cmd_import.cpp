// kadrex-tool import: a container file into a database folder, as the editor's import.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "base/progress.h"
#include "command.h"
#include "databaseio/databasecontainer.h"
#include "programfolder.h"
#include "world/world.h"

namespace kadrex::tool {
namespace {

namespace fs = std::filesystem;

// Declared ahead so that kImport can name Run as its handler.
int Run(std::span<const std::string> arguments);

const Command kImport{
    "import", "import a container file (*.tdb) into a database folder",
    "usage: kadrex-tool import [--program FOLDER] IN.tdb DIR\n"
    "\n"
    "Reads and checks the whole container IN.tdb first: its header, that every chunk\n"
    "unpacks, that country chunks carry a number from 1 to 206 and that picture names\n"
    "stay inside their folders. A container that fails any check changes nothing.\n"
    "Otherwise its country files replace DIR/Country<n>.sav (DIR is created when\n"
    "missing; the files are put in place only when all were written), its badge\n"
    "chunks (BADG) are written into the program folder's \"badges\" and its picture\n"
    "chunks (PLIM) into its \"picture\", and the database is loaded once as a check.\n"
    "Other files of DIR (Rules.sav, Without.sav, countries the container lacks) stay.\n"
    "\n"
    "The program folder holds database/countries.sav, which names the countries, and\n"
    "receives the pictures. It is FOLDER when --program is given, else DIR/.. when\n"
    "that holds database/countries.sav (DIR is then the program's own database folder).\n"
    "\n"
    "Exit status 1 when the container cannot be read or is damaged (nothing changed),\n"
    "there is no program folder, or files cannot be written; 2 for bad usage.\n",
    Run};

// Finds the program folder and makes sure DIR exists, then imports into a world aimed at DIR. Each
// import result is mapped to an exit status and message, removing DIR again when this run created
// it and the container proved damaged.
int Run(std::span<const std::string> arguments) {
    const auto split = SplitProgramArguments(arguments);
    if (!split) {
        return Usage(kImport);
    }
    const std::string& program = split->program;
    const std::vector<std::string>& operands = split->operands;
    if (operands.size() != 2) {
        return Usage(kImport);
    }
    const fs::path source = operands[0];
    const fs::path folder = operands[1];
    // Resolved before DIR is created, so a missing program folder leaves nothing behind.
    const auto programFolder = FindProgramFolder(program, folder);
    if (!programFolder) {
        return Fail(NoProgramFolder(program, folder));
    }
    std::error_code ec;
    // Recorded before create_directories so that only a folder made by this run is removed on a
    // damaged container. The error_code overloads never throw; a failed creation shows up in the
    // is_directory check below.
    const bool created = !fs::exists(folder, ec);
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        return Fail("cannot create the folder " + folder.string());
    }
    std::unique_ptr<CWorld> world = CreateWorld(*programFolder);
    // The country files and the badge folder are aimed at DIR before the import writes anything.
    world->folder = folder;
    world->badgeFolder = folder / "Badge";
    CNullProgress progress;
    switch (ImportDatabaseContainer(*world, source, ProgramContainerFolders(*programFolder),
                                    progress)) {
        case EImportResult::kDone:
            return kOk;
        case EImportResult::kDamaged:
            if (created) {
                // fs::remove only deletes an empty directory, and the error_code overload keeps a
                // failure silent.
                fs::remove(folder, ec);  // nothing was changed: not even a new folder is left
            }
            return Fail(source.string() +
                        " cannot be read or is not a sound container file; nothing was changed");
        case EImportResult::kCannotWrite:
            return Fail("cannot write the country files into " + folder.string());
        case EImportResult::kPicturesFailed:
            return Fail("the database was imported, but some pictures could not be written into " +
                        programFolder->string());
    }
    // Reached only for a result value outside the four listed cases.
    return kFailed;
}

const CommandRegistration kRegistration(kImport);

}  // namespace
}  // namespace kadrex::tool
