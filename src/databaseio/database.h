#pragma once
// Loading and saving a whole database folder: the 206 country files "Country%d.sav", the
// rules file "Rules.sav" and the players without a club "Without.sav", all text record files
// in the world's folder.
//
// Loading never fails as a whole: a missing file leaves its part of the world in its created
// state, and the repair passes bring every value into its range. Saving never loses data:
// each file replaces its predecessor only when it was written whole, a file that fails does
// not stop the others, and the result names every file that failed; the caller chooses the
// message.

#include <filesystem>
#include <vector>

namespace kadrex {

class CKLFile;
class CProgress;
class CRepairLog;
class CWorld;

// How a save ended.
enum class ESaveStatus {
    kSaved,
    kFailed,  // some files could not be written: SSaveResult::failedFiles names them
    // Nothing was written: the world was loaded without the formats of some of its cups
    // (world.missingCupFormats), so its cups hold less than their files. Load it again with the
    // program folder whose script/CupAlloc.txt has them.
    kMissingCupFormats,
};

// How a save ended and what it left undone: the files that could not be written, in the order
// they were tried (empty unless the status is kFailed).
struct SSaveResult {
    ESaveStatus status = ESaveStatus::kSaved;
    std::vector<std::filesystem::path> failedFiles;

    bool Succeeded() const { return status == ESaveStatus::kSaved; }
    explicit operator bool() const { return Succeeded(); }
};

// The file names inside a database folder.
std::filesystem::path CountryFilePath(const std::filesystem::path& folder, int country);
std::filesystem::path RulesFilePath(const std::filesystem::path& folder);
std::filesystem::path WithoutFilePath(const std::filesystem::path& folder);

// Loads the database in `folder` into `world`: clears the id remap, makes `folder` the
// world's folder (folder/Badge its badge folder) and resets the world to its created state;
// reads the program's cup formats (world.scriptFolder), every country file there is (names
// looked up case-insensitively) and notes the cup formats its cups name that are missing
// (world.missingCupFormats); gives the persons of the country files the values of the person
// extras file (databaseio/personextras.h); runs the post-load passes of every country
// (references, the countries' languages, then repairs and numbering); then reads the rules and
// the players without a club (and gives those their extra values). With `log`, every value the
// load changed is reported to it afterwards (databaseio/loadcheck.h).
void Load(CWorld& world, const std::filesystem::path& folder, CRepairLog* log = nullptr);

// Saves the world into its folder (the folder must exist): every country file, the rules, the
// players without a club and the person extras, with progress (range 0..207, string 835 per
// country). Each file is replaced atomically; a file that fails does not stop the others and
// keeps its previous content. The result says how the save ended and lists the files that
// failed (the editor then shows string 798). A world without a folder writes nothing: every
// file is listed as failed. A world loaded without the formats of some of its cups
// (world.missingCupFormats) writes nothing either: its cups hold less than their files, so
// writing them would lose the rest (kMissingCupFormats; the caller says why). The records are
// written as they are and left alone (no repair runs after the save); only the text club
// numbering, which follows from the club ids, is rebuilt first.
SSaveResult Save(CWorld& world, CProgress& progress);

// "Rules.sav" of the world's folder. SaveRules: true when written (the world's text club
// numbering must be current). LoadRules: reads it when present and checks its references;
// a missing file leaves the rules as they are.
bool SaveRules(const CWorld& world);
void LoadRules(CWorld& world, CRepairLog* log = nullptr);

// "Without.sav" of the world's folder. SaveWithout: true when written. LoadWithout: creates a
// person in the world for each record and appends it to the world's list of players without
// a club; nothing when the file is missing.
bool SaveWithout(const CWorld& world);
// The "WITHOUT" record of the world's players without a club, as SaveWithout writes it.
bool WriteWithoutText(CKLFile& file, const CWorld& world);
void LoadWithout(CWorld& world, CRepairLog* log = nullptr);

}  // namespace kadrex
