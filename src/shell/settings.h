#pragma once
// The settings held for the whole run, and the command-line switches that set them.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "base/buildflags.h"

namespace kadrex {

// The hidden switch that adds the administration menu, unless the configuration names another.
inline constexpr std::string_view kAdminSwitch = "pveqaktlacjkxj_bkg";

struct CSettings {
    std::filesystem::path programFolder;  // the installation folder, current after start-up
    int databaseLanguage = 0;             // 0..4
    uint32_t buildFlags = 0;
    std::string batchPath;              // folder for the batch build, as given behind "path"
    bool batchMode = false;             // "-master"
    bool showLanguageControls = false;  // "lang"
    bool adminTools = false;
    // The switch that sets adminTools: the line "admin_switch=" of kadrex.conf, else
    // kAdminSwitch.
    std::string adminSwitch = std::string(kAdminSwitch);
    bool graphicsArchivePresent = false;  // "data/zdata_06.big" below the program folder
    bool showSplash = true;               // off with "-nologo"
};

// Applies the command-line switches in argument order. Each argument is compared with the
// switch table in its order and the first match decides (the administration switch is the
// settings' adminSwitch); anything else is ignored. The
// mapping-file renames of "export", "exportLeagues" and "exporttoworlddb" happen at once in
// `currentFolder` (a failed rename is ignored).
void ApplySwitches(CSettings& settings, std::span<const std::string> arguments,
                   const std::filesystem::path& currentFolder);

}  // namespace kadrex
