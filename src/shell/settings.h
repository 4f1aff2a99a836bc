#pragma once
// The settings held for the whole run, and the command-line switches that set them.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "base/buildflags.h"

namespace kadrex {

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
