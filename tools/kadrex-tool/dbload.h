#pragma once
// Loading a database folder for the comparison and table verbs of "kadrex-tool db".

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "command.h"
#include "databaseio/cupformats.h"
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

// The exit code of saving `world` into `folder`: kOk when saved, else kFailed after one line
// on standard error that says why (the cup formats it lacks, or the files that failed).
inline int SaveOutcome(const CWorld& world, const SSaveResult& saved, const std::string& folder) {
    switch (saved.status) {
        case ESaveStatus::kSaved:
            return kOk;
        case ESaveStatus::kMissingCupFormats:
            return Fail("nothing saved into " + folder +
                        ": its cups would lose their matchdays, round money and scripts; name "
                        "the program folder whose script/CupAlloc.txt has cup formats " +
                        CupFormatList(world.missingCupFormats) + " with --program");
        case ESaveStatus::kFailed:
            break;
    }
    if (saved.failedFiles.empty()) {
        return Fail("some files of " + folder + " could not be written");
    }
    const size_t others = saved.failedFiles.size() - 1;
    return Fail("cannot write " + saved.failedFiles.front().string() +
                (others > 0 ? " and " + std::to_string(others) + " other files" : ""));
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
