#pragma once
// The vocabulary every layer shares: the build flags that travel from the command line into
// the master data build and every record writer, and the database languages.

#include <cstdint>

namespace kadrex {

// Build flags.
namespace buildflag {
inline constexpr uint32_t kPs2 = 0x00000001;              // console edition; per-language file name
inline constexpr uint32_t kOutputBadge = 0x00000004;      // report "badges.txt"
inline constexpr uint32_t kOutputKits = 0x00000008;       // report "kits.txt"
inline constexpr uint32_t kOutputStadium = 0x00000010;    // report "stadium.txt"
inline constexpr uint32_t kKillData = 0x00000020;         // thin the home country first
inline constexpr uint32_t kLogPs2 = 0x00000040;           // report "logPS2_Database.txt"
inline constexpr uint32_t kExportLeagues = 0x20000000;    // report "MappingLeagues.txt"
inline constexpr uint32_t kExportToWorldDb = 0x40000000;  // report "MappingPlayer.txt"
inline constexpr uint32_t kExport = 0x80000000;           // report "MappingTeamIDs.txt"
}  // namespace buildflag

// Database languages, in the order of the five name variants of every record.
enum class Language : int { kGerman = 0, kEnglish = 1, kFrench = 2, kSpanish = 3, kItalian = 4 };
inline constexpr int kLanguageCount = 5;

}  // namespace kadrex
