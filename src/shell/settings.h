#pragma once
// The settings held for the whole run, and the command-line switches that set them.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace kadrex {

// Build flags: travel from the command line into the master data build and every record writer.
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

struct CSettings {
    std::filesystem::path programFolder;  // the installation folder, current after start-up
    int databaseLanguage = 0;             // 0..4
    uint32_t buildFlags = 0;
    std::string batchPath;              // folder for the batch build, as given behind "path"
    bool batchMode = false;             // "-master"
    bool showLanguageControls = false;  // "lang"
    bool adminTools = false;
    bool graphicsArchivePresent = false;  // "data/zdata_06.big" below the program folder
    bool showSplash = true;               // off with "-nologo"
};

// The hidden switch that adds the administration menu.
inline constexpr std::string_view kAdminSwitch = "pveqaktlacjkxj_bkg";

// Applies the command-line switches in argument order. Each argument is compared with the
// switch table in its order and the first match decides; anything else is ignored. The
// mapping-file renames of "export", "exportLeagues" and "exporttoworlddb" happen at once in
// `currentFolder` (a failed rename is ignored).
void ApplySwitches(CSettings& settings, std::span<const std::string> arguments,
                   const std::filesystem::path& currentFolder);

}  // namespace kadrex
