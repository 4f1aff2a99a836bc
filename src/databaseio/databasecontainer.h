#pragma once
// A whole database in one container file (*.tdb, also the program's "database/default.tdb"):
// the export saves the world into a scratch folder and packs each country file as a country
// chunk, followed by the badge pictures of that country's clubs as badge chunks; the import
// writes those files back into the database folder and the program's badge and picture
// folders, then loads the database again.
//
// A container is outside input. The import reads and checks all of it before it writes
// anything: a container that is not sound changes nothing, on disk or in memory.

#include <cstdint>
#include <filesystem>
#include <span>

namespace kadrex {

class CProgress;
class CWorld;

// How a container export ended.
enum class EExportResult {
    kDone,
    kCancelled,    // the user cancelled; no container was written
    kCannotWrite,  // the container, or the scratch copy of the database, could not be written
    // The world was loaded without the formats of some of its cups (the save refuses it); no
    // container was written.
    kMissingCupFormats,
};

// How a container import ended.
enum class EImportResult {
    kDone,
    kDamaged,  // the container cannot be opened or is not sound; nothing was changed
    // A country file could not be written. Normally nothing was changed (every file is
    // written beside its target before any is put in place); only when putting a written
    // file in place fails do the others go in, the failed one stays old, and the world is
    // loaded again from the folder.
    kCannotWrite,
    kPicturesFailed,  // the database was imported, but some pictures could not be written
};

// Where the export reads the badge pictures and the import writes badges and pictures: the
// program folder's "badges" and "picture" folders, shared by all databases.
struct SContainerFolders {
    std::filesystem::path badges;
    std::filesystem::path pictures;
};

// The folders of `programFolder`, each spelled as it exists on disk in any letter case.
SContainerFolders ProgramContainerFolders(const std::filesystem::path& programFolder);

// Exports `world` into a new container at `target`. The world is first saved whole into
// `scratchFolder` (deleted and created again, with the remark "temp directory"); then, for
// countries 1 to 206, the country file becomes a country chunk (its number as prefix) and
// each club's badge pictures in `folders.badges` (sizes 256, 128, 64, 32 by the club's
// badge name template; missing ones skipped) become badge chunks, clubs in id order. Last
// comes the person extras chunk: the world's person extras file (with no entry when no person
// holds an extra value, so that an import leaves no older values behind).
// Progress: title 829, notice 830 with the target, status 831, then status 832 per club
// with a range of the number of clubs. Cancel is read between countries and between clubs.
// The target is replaced only when the container was written whole: a cancel or a failure
// leaves no file behind (and any previous file of that name whole). The scratch folder is
// deleted and the world's folder restored in every case. A save into the scratch folder
// that fails for any file gives kCannotWrite rather than a container missing a country.
EExportResult ExportDatabaseContainer(CWorld& world, const std::filesystem::path& target,
                                      const std::filesystem::path& scratchFolder,
                                      const SContainerFolders& folders, CProgress& progress);

// Whether `container` is sound: a "FORM" header with the true length, every chunk unpacks,
// every country chunk carries a number 1..206 and a non-empty file, and every badge and
// picture chunk a name that is safe under its folder (SafeRelativePath) and names a file.
// Chunks of other kinds are ignored, as the import ignores them.
bool IsSoundDatabaseContainer(std::span<const uint8_t> container);

// Imports the container file at `source` into `world`. When the container is sound, every
// country chunk's file replaces "Country<n>.sav" of the world's folder (all are written
// beside their targets first and put in place only when all were written; for a country
// that comes twice the last one counts), badge chunks go to `folders.badges` and picture
// chunks to `folders.pictures` (each file replaced atomically), and the world is re-created
// from its country list and loaded from its folder. A person extras chunk replaces the
// folder's person extras file along with the country files. Files of the folder the container
// does not carry (Rules.sav, Without.sav, countries it lacks, the person extras file of a
// container from before that chunk) are kept and loaded. Progress:
// status 828 with the container's length as range. Runs to its end; it does not read
// cancel.
EImportResult ImportDatabaseContainer(CWorld& world, const std::filesystem::path& source,
                                      const SContainerFolders& folders, CProgress& progress);
// The same over container bytes in memory.
EImportResult ImportDatabaseContainer(CWorld& world, std::span<const uint8_t> container,
                                      const SContainerFolders& folders, CProgress& progress);

}  // namespace kadrex
