#pragma once
// Loading a database folder for the comparison and table verbs of "kadrex-tool db".

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "databaseio/database.h"
#include "platform/paths.h"
#include "programfolder.h"
#include "world/world.h"

namespace kadrex::tool {

// Whether `folder` is a folder that holds at least one country file.
inline bool IsDatabaseFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return false;
    }
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (std::filesystem::is_regular_file(
                platform::FindCaseInsensitive(CountryFilePath(folder, n)), error)) {
            return true;
        }
    }
    return false;
}

// The world of the database in `folder`, named by the program folder (`program`, else the
// folder's parent when it is one; a world without a country list when neither is). nullptr
// when the folder is no database; `error` says why.
inline std::unique_ptr<CWorld> LoadDatabase(const std::string& program,
                                            const std::filesystem::path& folder,
                                            std::string& error) {
    if (!IsDatabaseFolder(folder)) {
        error = folder.string() + " is not a database folder (no Country*.sav)";
        return nullptr;
    }
    const auto programFolder = FindProgramFolder(program, folder);
    if (!program.empty() && !programFolder) {
        error = NoProgramFolder(program, folder);
        return nullptr;
    }
    std::unique_ptr<CWorld> world =
        programFolder ? CreateWorld(*programFolder) : std::make_unique<CWorld>();
    Load(*world, folder);
    return world;
}

// A country number 1..206 from an option's value.
inline std::optional<int> ParseCountryOption(const std::string& text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != text.npos) {
        return std::nullopt;
    }
    const int value = std::stoi(text);
    return IsCountryIndex(value) ? std::optional<int>(value) : std::nullopt;
}

}  // namespace kadrex::tool
