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

class CProgress;
class CRepairLog;
class CWorld;

// What a save left undone: the files that could not be written, in the order they were tried.
struct SSaveResult {
    std::vector<std::filesystem::path> failedFiles;

    bool Succeeded() const { return failedFiles.empty(); }
    explicit operator bool() const { return Succeeded(); }
};

// The file names inside a database folder.
std::filesystem::path CountryFilePath(const std::filesystem::path& folder, int country);
std::filesystem::path RulesFilePath(const std::filesystem::path& folder);
std::filesystem::path WithoutFilePath(const std::filesystem::path& folder);

// Loads the database in `folder` into `world`: clears the id remap, makes `folder` the
// world's folder (folder/Badge its badge folder) and resets the world to its created state;
// reads every country file there is (names looked up case-insensitively), runs the post-load
// passes of every country (references, then repairs and numbering), then reads the rules and
// the players without a club. What the repairs change is reported to `log` when given.
void Load(CWorld& world, const std::filesystem::path& folder, CRepairLog* log = nullptr);

// Saves the world into its folder (the folder must exist): every country file, the rules and
// the players without a club, with progress (range 0..207, string 835 per country). Each
// file is replaced atomically; a file that fails does not stop the others and keeps its
// previous content. The result lists the files that failed (the editor then shows string 798).
// A world without a folder writes nothing: every file is listed as failed. The records are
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
void LoadWithout(CWorld& world, CRepairLog* log = nullptr);

}  // namespace kadrex
