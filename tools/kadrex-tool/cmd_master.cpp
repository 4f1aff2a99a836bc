// kadrex-tool master: the master data build of a database folder, as "kadrex -master" runs it,
// into a file of the user's choice.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "admin/buildreports.h"
#include "assets/vantorbig.h"
#include "base/progress.h"
#include "base/strings.h"
#include "base/userinterface.h"
#include "command.h"
#include "databaseio/database.h"
#include "databaseio/masterbuild.h"
#include "persistence/namepool.h"
#include "platform/paths.h"
#include "shell/batchbuild.h"
#include "shell/settings.h"
#include "world/world.h"

namespace kadrex::tool {
namespace {

namespace fs = std::filesystem;

int Run(std::span<const std::string> arguments);

const Command kMaster{
    "master", "build the game's master data file of a database folder",
    "usage: kadrex-tool master [--program FOLDER] [--lang L] [--flags F] [--reports FOLDER]\n"
    "                          DIR OUT\n"
    "\n"
    "Loads the database folder DIR and writes its master data file to OUT, as the batch\n"
    "build \"kadrex -master\" does: no question is asked, and a world without a complete\n"
    "country writes nothing and fails.\n"
    "\n"
    "--program  the program folder (default: the folder above DIR). Its database/ folder\n"
    "           gives the country list and the names files MaleNames.txt, FemaleNames.txt\n"
    "           and Surnames.txt that seed the name pool; its badges/ folder and\n"
    "           badges.big are where the club badges are looked up.\n"
    "--lang     the database language: 0-4 or ger, eng, fra, spa, ita (default 0).\n"
    "--flags    the build flags, decimal or 0x-hexadecimal (default 0): 0x1 console form,\n"
    "           0x4 badges.txt, 0x8 kits.txt, 0x10 stadium.txt, 0x20 thin country 14 to\n"
    "           100 clubs first, 0x40 logPS2_Database.txt, 0x20000000 MappingLeagues.txt,\n"
    "           0x40000000 MappingPlayer.txt, 0x80000000 MappingTeamIDs.txt.\n"
    "--reports  the folder the report files are appended to (default: the current folder).\n",
    Run};

// A name returns its position in kNames, so "spa" gives 3. Anything else must be a whole decimal
// number from 0 to below kLanguageCount, so "2" passes while "2x", "-1" and "" return nullopt.
std::optional<int> ParseLanguage(const std::string& text) {
    static constexpr std::string_view kNames[] = {"ger", "eng", "fra", "spa", "ita"};
    for (int i = 0; i < kLanguageCount; ++i) {
        if (text == kNames[i]) {
            return i;
        }
    }
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 ||
        value >= kLanguageCount) {
        return std::nullopt;
    }
    return value;
}

std::optional<uint32_t> ParseFlags(std::string_view text) {
    int base = 10;
    // Only a leading "0x" or "0X" switches to base 16. For example, "0x20" parses as 32, "32"
    // parses as 32, and a bare "0x" leaves empty text, which fails below.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The empty check catches a bare "0x". The end check refuses trailing characters such as
    // "12z". A value above 32 bits gives an error code and is refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The error_code overload makes a missing or unreadable path return false instead of throwing.
bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

int Run(std::span<const std::string> arguments) {
    fs::path program;
    fs::path reports;
    int language = 0;
    uint32_t flags = 0;
    std::vector<std::string> paths;
    // Every word that is not one of the four options becomes a path, even an unknown word starting
    // with "--". The path count below then rejects the usage. A repeated option keeps its last
    // value.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue = argument == "--program" || argument == "--lang" ||
                                argument == "--flags" || argument == "--reports";
        if (!takesValue) {
            paths.push_back(argument);
            continue;
        }
        // An option given as the last word, with no value behind it, is bad usage.
        if (i + 1 >= arguments.size()) {
            return Usage(kMaster);
        }
        const std::string& value = arguments[++i];
        if (argument == "--program") {
            program = value;
        } else if (argument == "--reports") {
            reports = value;
        } else if (argument == "--lang") {
            const auto parsed = ParseLanguage(value);
            if (!parsed) {
                return Usage(kMaster);
            }
            language = *parsed;
        } else {
            const auto parsed = ParseFlags(value);
            if (!parsed) {
                return Usage(kMaster);
            }
            flags = *parsed;
        }
    }
    if (paths.size() != 2) {
        return Usage(kMaster);
    }
    const fs::path folder = paths[0];
    const fs::path output = paths[1];
    if (!IsFolder(folder)) {
        return Fail(folder.string() + " is not a folder");
    }
    // Without --program, the folder above DIR is used, so DIR "/data/db" gives the program folder
    // "/data". A folder named explicitly must exist.
    if (program.empty()) {
        std::error_code error;
        program = fs::absolute(folder, error).lexically_normal().parent_path();
        if (program.filename().empty()) {
            program = program.parent_path();  // DIR was given with a trailing "/"
        }
    } else if (!IsFolder(program)) {
        return Fail(program.string() + " is not a folder");
    }
    if (!reports.empty() && !IsFolder(reports)) {
        return Fail(reports.string() + " is not a folder");
    }

    CStreamUserInterface ui(std::cerr);
    auto world = CreateWorld(program);
    Load(*world, folder);
    // Thinning runs on the loaded world before the build, so the master file is written from the
    // thinned world. A refused thinning fails before anything is written.
    if ((flags & buildflag::kKillData) != 0 &&
        !ThinCountryClubs(*world, kThinnedCountry, kThinnedClubLimit, ui)) {
        return Fail("country " + std::to_string(kThinnedCountry) + " was not thinned");
    }

    // A missing or damaged archive is no error: the badges then come from the loose files.
    CVantorBig archive;
    archive.Open(platform::FindCaseInsensitive(program / "badges.big"), true);

    // setup carries pointers to reportFiles and archive, which live on this stack frame. Both must
    // stay alive until build.Run below returns.
    SMasterBuildSetup setup;
    setup.language = language;
    setup.flags = flags;
    setup.namesFolder = platform::FindCaseInsensitive(program / "database");
    setup.outputFile = output;
    CBuildReports reportFiles(reports, language, flags);
    setup.reports = &reportFiles;
    setup.badges = {platform::FindCaseInsensitive(program / "badges"), &archive};
    CNamePool names;
    // The build keeps references to world and names and takes setup by move, so setup must not be
    // used after this line.
    CMasterBuild build(*world, names, std::move(setup));
    CNullProgress progress;
    // Only kWritten returns success. kNoCompleteCountry has its own message. kDeclined and the two
    // write failures all end in the "cannot write" line after the switch, and only the write
    // failures show string 798 through ui first.
    switch (build.Run(progress)) {
        case EMasterBuildResult::kWritten:
            // The summary goes to stdout, so scripts can read it separately from the failure lines
            // on stderr.
            std::cout << output.string() << ": " << build.FileSize() << " bytes, "
                      << build.CompleteCountries().size() << " complete countries\n";
            return kOk;
        case EMasterBuildResult::kNoCompleteCountry:
            return Fail("no completed countries in " + folder.string());
        case EMasterBuildResult::kDeclined:
            break;
        case EMasterBuildResult::kCannotCreate:
        case EMasterBuildResult::kWriteFailed:
            ui.Message(Str(798));
            break;
    }
    return Fail("cannot write " + output.string());
}

const CommandRegistration kRegistration(kMaster);

}  // namespace
}  // namespace kadrex::tool
