#pragma once
// The competition script files of the program folder's "script" folder: the league systems
// "Lg%d.txt" (node records "LG0", "LG1", … read into one country's tree) and the four
// continental files read into the international tree (owner 250), each with its own day mark
// table. Node records of script files are read with the format version 0 (the older round
// layout, no short names, no cup values). The cup allocations of CupAlloc.txt are read by
// CupAllocationTable.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "competitions/daymarktable.h"

namespace kadrex {

class CompetitionRegistry;

// The format version node records of script files are read with.
inline constexpr uint32_t kScriptFileVersion = 0;

// The record prefix of a league-system file.
inline constexpr std::string_view kLeagueSystemPrefix = "LG";
// "Lg%d.txt" of a league-system number.
std::string LeagueSystemFileName(int system);

// Reads league system `system` from `scriptFolder` into the tree of `country` (its root id
// (country, 0, 0); negative owners in the file become `country`). The nodes are added to the
// registry, replacing nodes with the same ids; nothing is removed first. The cups take their
// rounds and scripts from the registry's script module. Returns the number of nodes read, -1
// when the file cannot be read.
int LoadLeagueSystem(CompetitionRegistry& registry, const std::filesystem::path& scriptFolder,
                     int system, int country);

// The continental files, in the order they are read.
enum EInternationalFile : int {
    kEuropeanCupFile = 0,
    kSouthAmCupFile = 1,
    kQualiEcFile = 2,
    kWorldCupFile = 3,
};
inline constexpr int kInternationalFiles = 4;

struct SInternationalFile {
    std::string_view fileName;  // in the script folder
    std::string_view prefix;    // record prefix of its nodes
};
// "EuropeanCup.txt" "EURO", "SouthAmCup.txt" "SOUTHAM", "QualiEC.txt" "QUALI_EC",
// "WC.txt" "WORLD_CUP".
const SInternationalFile& InternationalFile(int file);

// The day mark tables of the four continental files.
class InternationalCalendars {
public:
    const DayMarkTable& Table(int file) const { return tables_[static_cast<size_t>(file & 3)]; }
    DayMarkTable& Table(int file) { return tables_[static_cast<size_t>(file & 3)]; }
    void Clear();

    // Clears the four tables, creates the international root (0xFA000000) when it is missing,
    // and reads the four files from `scriptFolder` in order into the international tree;
    // every league, round and cup read marks its days in its file's table. A missing file is
    // skipped (its table stays empty). Returns the number of nodes read.
    int Load(CompetitionRegistry& registry, const std::filesystem::path& scriptFolder);
    // Reads one continental file into the international tree and marks its table (not cleared
    // first). Returns the number of nodes read, -1 when the file cannot be read.
    int LoadFile(CompetitionRegistry& registry, const std::filesystem::path& scriptFolder,
                 int file);

    bool operator==(const InternationalCalendars&) const = default;

private:
    std::array<DayMarkTable, kInternationalFiles> tables_;
};

}  // namespace kadrex
