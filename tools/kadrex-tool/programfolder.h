#pragma once
// The program folder the database commands need: its "database/countries.sav" names the
// countries of a new world, and its "badges" and "picture" folders hold the pictures a
// container carries.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/paths.h"

namespace kadrex::tool {

// The arguments of a command that takes "--program FOLDER" beside its operands.
struct SProgramArguments {
    std::string program;  // empty without --program
    std::vector<std::string> operands;
};

// Splits `arguments` into --program and the operands; nullopt when --program lacks its value.
inline std::optional<SProgramArguments> SplitProgramArguments(
    std::span<const std::string> arguments) {
    SProgramArguments split;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != "--program") {
            split.operands.push_back(arguments[i]);
        } else if (i + 1 < arguments.size()) {
            split.program = arguments[++i];
        } else {
            return std::nullopt;
        }
    }
    return split;
}

// Whether `folder` holds database/countries.sav (any letter case).
inline bool IsProgramFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path list =
        platform::FindCaseInsensitive(folder / "database" / "countries.sav");
    return std::filesystem::is_regular_file(list, ec);
}

// The program folder: `given` (from --program) when not empty, else the parent of the
// database folder `databaseFolder` when that is a program folder. nullopt when neither is.
inline std::optional<std::filesystem::path> FindProgramFolder(
    const std::string& given, const std::filesystem::path& databaseFolder) {
    if (!given.empty()) {
        return IsProgramFolder(given) ? std::optional<std::filesystem::path>(given) : std::nullopt;
    }
    const std::filesystem::path parent = databaseFolder / "..";
    return IsProgramFolder(parent) ? std::optional<std::filesystem::path>(parent) : std::nullopt;
}

// The one-line failure for a missing program folder.
inline std::string NoProgramFolder(const std::string& given,
                                   const std::filesystem::path& databaseFolder) {
    if (!given.empty()) {
        return given + " is not a program folder (no database/countries.sav)";
    }
    return "no program folder: " + (databaseFolder / "..").string() +
           " holds no database/countries.sav; name one with --program";
}

}  // namespace kadrex::tool
