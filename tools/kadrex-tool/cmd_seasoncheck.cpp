// kadrex-tool db season-check: the season check of the calendar "Principales rencontres",
// country by country, as a tab-separated list.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/competitiontexts.h"
#include "base/cp1252.h"
#include "command.h"
#include "competitions/seasoncalendar.h"
#include "competitions/seasoncheck.h"
#include "databaseio/database.h"
#include "programfolder.h"
#include "seasoncheck.h"
#include "world/world.h"

namespace kadrex::tool {

namespace {

namespace fs = std::filesystem;

// Holds the parsed command line. positions holds the season scroller positions that are checked
// for each country.
struct SOptions {
    std::string program;
    std::string folder;
    int country = 0;             // 0: every country with a calendar
    std::vector<int> positions;  // season scroller positions
};

// Accepts only a whole decimal int. For example, "12a", "" and "+3" all return nullopt, while "-4"
// parses.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Program folder options are split off first. The remaining words may hold --country, --season and
// exactly one folder.
std::optional<SOptions> Parse(std::span<const std::string> arguments) {
    const auto split = SplitProgramArguments(arguments);
    if (!split) {
        return std::nullopt;
    }
    SOptions options;
    options.program = split->program;
    const std::vector<std::string>& words = split->operands;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--country" || word == "--season") {
            if (i + 1 >= words.size()) {
                return std::nullopt;
            }
            const std::optional<int> value = Number(words[++i]);
            if (!value) {
                return std::nullopt;
            }
            if (word == "--country") {
                if (!IsCountryIndex(*value)) {
                    return std::nullopt;
                }
                options.country = *value;
            } else if (*value == kFirstSeasonYear || *value == kFirstSeasonYear - 1) {
                options.positions = {kFirstSeasonYear - *value};
            } else {
                return std::nullopt;
            }
        } else if (word.starts_with("--") || !options.folder.empty()) {
            return std::nullopt;
        } else {
            options.folder = word;
        }
    }
    if (options.folder.empty()) {
        return std::nullopt;
    }
    // Without --season, both positions 0 and 1 are checked.
    if (options.positions.empty()) {
        options.positions = {0, 1};
    }
    return options;
}

}  // namespace

int SeasonCheck(std::span<const std::string> arguments) {
    const std::optional<SOptions> options = Parse(arguments);
    if (!options) {
        // Bad usage returns kUsage without printing anything here.
        return kUsage;
    }
    std::error_code error;
    if (!fs::is_directory(options->folder, error)) {
        return Fail(options->folder + " is not a folder");
    }
    const std::optional<fs::path> program = FindProgramFolder(options->program, options->folder);
    if (!program) {
        return Fail(NoProgramFolder(options->program, options->folder));
    }
    // The program folder's scripts give the cups their rounds and the international days.
    std::unique_ptr<CWorld> world = CreateWorld(*program);
    Load(*world, options->folder);
    // The world's own language picks the column of each country name printed below.
    const int language = world->language;

    std::cout << "country\tname\tseason\tcompetition\tmessage\n";
    bool found = false;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        // With --country, that one country is listed even if it has no calendar competitions.
        // Otherwise, countries whose calendar is empty are skipped.
        if (options->country != 0 ? n != options->country
                                  : CalendarCompetitions(world->Competitions(), n).empty()) {
            continue;
        }
        const std::string country =
            std::to_string(n) + '\t' +
            Cp1252ToUtf8(world->Country(n).names[static_cast<size_t>(language)]);
        for (const int position : options->positions) {
            const SSeasonCheck check = CheckSeason(*world, n, position, language);
            const std::string head = country + '\t' + check.seasonLabel + '\t';
            if (check.Clean()) {
                // A clean season prints an empty competition column: head already ends in a tab,
                // and the extra tab leaves that field blank.
                std::cout << head << '\t' << ui::kSeasonCheckClean << '\n';
                continue;
            }
            // found is set only by problems, so an all-clean run exits with kOk.
            found = true;
            for (const SSeasonCheckEntry& entry : check.problems) {
                // Each problem entry prints one row per message that SeasonCheckMessages yields
                // for its error bits.
                for (const std::string_view message : SeasonCheckMessages(entry.errors)) {
                    std::cout << head << Cp1252ToUtf8(entry.name) << '\t' << message << '\n';
                }
            }
        }
    }
    // The flush turns an output error, such as a closed pipe, into a failure exit.
    if (!std::cout.flush()) {
        return Fail("cannot write the list");
    }
    // kFound reports that at least one season had problems, even though the list itself was
    // written.
    return found ? kFound : kOk;
}

}  // namespace kadrex::tool
