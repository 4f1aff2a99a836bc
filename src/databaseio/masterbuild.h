#pragma once
// The master data build: the game's binary image of a whole world in one language, with the
// pool of person names, written as one file ("Master.dat").
//
// File layout, all integers little-endian:
//   total size       PutDword: the size of the whole file, this field included
//   country headers  countries 1..206: the header record (completeness, names, region)
//   competitions     the world's competition registry in its binary form
//   name pool        groups 0..127, kinds 0..4: PutDword S, then PutBlock of the table's image
//                    (S as PutDword, S bytes), S the image size
//   rules            the rules record, in the single-language form when flag 0x1 is set
//   countries        countries 1..206: the full record with clubs, people and competitions
//
// Every record writer runs twice over one CMemStream: the measuring pass counts the bytes and
// adds every person name to the pool, the writing pass fills a buffer of exactly that size,
// which is then written to the file in one piece. A writer that wrote other bytes in the
// second pass leaves the buffer short or overrun, and such a buffer is never written.
//
// The build starts from the same pool and the same random draws every time (the pool is
// reset as a whole and reloaded from the names files, the staff records' random bytes come
// from a generator seeded for the build), so building an unchanged world twice gives the
// same bytes.
//
// The build shows nothing: it returns how it ended and the caller chooses the message. The
// only question, whether to go on with the complete countries, is the caller's callback.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "assets/badges.h"
#include "persistence/memstream.h"

namespace kadrex {

class CBuildReportSink;
class CNamePool;
class CProgress;
class CWorld;

// What a build needs besides the world and the pool.
struct SMasterBuildSetup {
    int language = 0;    // the database language L, 0..4
    uint32_t flags = 0;  // the build flags F (base/buildflags.h, buildflag::*)
    // Asked before the passes with the complete countries, in country order; false ends the
    // build without a file (kDeclined). Unset, the build goes on (the command-line build asks
    // nothing).
    std::function<bool(const std::vector<int>& completeCountries)> confirm;
    // The folder holding the names files "MaleNames.txt", "FemaleNames.txt" and
    // "Surnames.txt" (the program folder's "database"); missing files add no names.
    std::filesystem::path namesFolder;
    // The file written; see MasterDataFilePath.
    std::filesystem::path outputFile;
    // Where the record writers report while they fill the buffer (the side reports of
    // `flags`, admin/buildreports.h); none when null. Must outlive the build.
    CBuildReportSink* reports = nullptr;
    // Where the club records look their badges up.
    SBadgePlaces badges;
};

enum class EMasterBuildResult {
    kWritten,
    kNoCompleteCountry,  // no country is complete: nothing written
    kDeclined,           // the confirmation declined the list of complete countries
    kCannotCreate,       // the file could not be created
    kWriteFailed,        // the file could not be written whole; the old one stays
};

// The names of `countries` in `language` (0..4), joined by ", " (UTF-8): the list the
// question before a build shows.
std::string CountryNameList(const CWorld& world, std::span<const int> countries, int language);

// The master data file of a build in `databaseFolder`: "Master.dat" from the main window;
// in a batch build "Master%d.dat" with the language when `flags` has bit 0x1, else
// "Master.dat".
std::filesystem::path MasterDataFilePath(const std::filesystem::path& databaseFolder, bool batch,
                                         uint32_t flags, int language);

class CMasterBuild {
public:
    // Progress: three phases of this many steps (0..621).
    static constexpr int kPhaseSteps = 207;

    // A build of `world` with the program's name pool `names`; both must outlive the build.
    CMasterBuild(CWorld& world, CNamePool& names, SMasterBuildSetup setup);

    // The whole build, in this order:
    //  1. progress range 0..621, title 833, notice 834;
    //  2. the name pool reset as a whole, then "MaleNames.txt" (kind 1), "FemaleNames.txt"
    //     (kind 0) and "Surnames.txt" (kind 4) loaded;
    //  3. for each country: its text club numbering rebuilt and its header measured; the
    //     countries whose header says complete are the complete countries;
    //  4. none: kNoCompleteCountry, no file;
    //  5. the confirmation, when the setup has one, with the complete countries; no ends the
    //     build without a file (kDeclined);
    //  6. measuring pass (phase 1, status 835 per country): full country records, the
    //     competitions, the rules; the pool's weights normalised; the 640 tables reserved;
    //  7. the file opened (kCannotCreate when it cannot be);
    //  8. writing pass: the total size, headers (phase 2), competitions, tables, rules, full
    //     country records (phase 3) with the side reports of `flags`;
    //  9. the file written whole (kWriteFailed when it could not be): kWritten.
    // The build leaves the world's records alone: L is the setup's, not the world's language,
    // and the writers change no record. What it leaves behind is bookkeeping only: the text
    // club numbering rebuilt from the club ids and the records' stream positions. The world's
    // random source is restored.
    EMasterBuildResult Run(CProgress& progress);

    // After Run: the complete countries in order, and the size of the file built (0 when none
    // was written).
    const std::vector<int>& CompleteCountries() const { return complete_; }
    uint32_t FileSize() const { return fileSize_; }

private:
    EMasterBuildResult Passes(CProgress& progress);
    void SetPhaseStatus(CProgress& progress, int phase, int country) const;

    CWorld& world_;
    CNamePool& names_;
    SMasterBuildSetup setup_;
    CMemStream stream_;
    std::vector<int> complete_;
    uint32_t fileSize_ = 0;
};

}  // namespace kadrex
