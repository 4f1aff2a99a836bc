// kadrex-tool db map-players and db map-clubs: the persons' Zest ids from a player table,
// stored in the database, and the clubs looked up in a club table; each with its report.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "admin/zestclubmapping.h"
#include "admin/zestplayermapping.h"
#include "base/buildflags.h"
#include "base/cp1252.h"
#include "base/progress.h"
#include "command.h"
#include "databaseio/database.h"
#include "dbload.h"
#include "mapping.h"
#include "platform/atomicfile.h"
#include "platform/wholefile.h"
#include "world/world.h"

namespace kadrex::tool {

// Continuation lines without a "usage:" word, indented to line up under another usage line.
const char* const kDbMappingUsage =
    "       kadrex-tool db map-players [--program FOLDER] DB TABLE.csv [--overwrite]\n"
    "                           [--report FILE]\n"
    "       kadrex-tool db map-clubs [--program FOLDER] DB TABLE.csv [--language N]\n"
    "                           [--report FILE]\n";

namespace {

const char* const kMapPlayersUsage =
    "usage: kadrex-tool db map-players [--program FOLDER] DB TABLE.csv [--overwrite]\n"
    "                           [--report FILE]\n"
    "\n"
    "Finds the Zest id of every person of the clubs' squads of DB (national teams\n"
    "skipped) in the player table TABLE.csv: by full name, else nickname, else\n"
    "pseudonym, letter case not counting. The ids found are stored in the persons and\n"
    "DB is saved (each file replaced only when written whole); with --overwrite a\n"
    "person not found gets id 0, without it keeps its id. Prints a header line and\n"
    "the counts; --report writes the mapping report to FILE. A table without players\n"
    "changes nothing and writes no report. A table that breaks the format (README,\n"
    "\"Mapping tables\") is refused with its line, and nothing changes.\n"
    "Exit code: 0 all found, 3 some person not found, 1 failure, 2 bad usage.\n";

const char* const kMapClubsUsage =
    "usage: kadrex-tool db map-clubs [--program FOLDER] DB TABLE.csv [--language N]\n"
    "                           [--report FILE]\n"
    "\n"
    "Looks every club of DB (national teams included) up in the club table TABLE.csv by\n"
    "its name, else its abbreviation, in language N (0 German .. 4 Italian; default 0),\n"
    "letter case not counting. Changes nothing. Prints a header line and the counts\n"
    "(clubs found and not, table entries no club found and those several clubs found);\n"
    "--report writes the mapping report to FILE. A table that breaks the format\n"
    "(README, \"Mapping tables\") is refused with its line.\n"
    "Exit code: 0 all found, 3 some club not found, 1 failure, 2 bad usage.\n";

// Prints the full usage text on stderr and returns kUsage.
int UsageText(const char* usage) {
    std::cerr << usage;
    return kUsage;
}

// [--program FOLDER] DB TABLE [--report FILE] with the verb's own options and flags.
struct SMappingArguments {
    std::string program;
    std::string folder;
    std::string table;
    std::string report;  // empty: no report
    // Kept in the order given; a repeated option is stored twice and Option returns its first
    // value.
    std::vector<std::pair<std::string, std::string>> options;
    // Only flags the verb declares reach this list; a repeated flag is stored again.
    std::vector<std::string> flags;

    bool Has(std::string_view flag) const {
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    }
    // Returns the value of the first occurrence of name, or nullopt when the option was not given.
    std::optional<std::string> Option(std::string_view name) const {
        for (const auto& [key, value] : options) {
            if (key == name) {
                return value;
            }
        }
        return std::nullopt;
    }
};

// --program and --report always take a value, a repeat of either overwrites the earlier one, and
// the verb's own options and flags are recognised from the spans. Any other "--" word is refused.
// Exactly two plain operands must remain, DB first and then TABLE, wherever they stand among the
// options; for example "db --overwrite t.csv" gives folder "db" and table "t.csv".
std::optional<SMappingArguments> ParseArguments(std::span<const std::string> arguments,
                                                std::span<const std::string_view> flags,
                                                std::span<const std::string_view> options) {
    SMappingArguments parsed;
    std::vector<std::string> operands;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        const bool withValue = word == "--program" || word == "--report" ||
                               std::find(options.begin(), options.end(), word) != options.end();
        if (withValue) {
            if (i + 1 >= arguments.size()) {
                return std::nullopt;
            }
            const std::string& value = arguments[++i];
            if (word == "--program") {
                parsed.program = value;
            } else if (word == "--report") {
                parsed.report = value;
            } else {
                parsed.options.emplace_back(word, value);
            }
        } else if (std::find(flags.begin(), flags.end(), word) != flags.end()) {
            parsed.flags.push_back(word);
        } else if (word.starts_with("--")) {
            return std::nullopt;
        } else {
            operands.push_back(word);
        }
    }
    if (operands.size() != 2) {
        return std::nullopt;
    }
    parsed.folder = operands[0];
    parsed.table = operands[1];
    return parsed;
}

// Reads the file with its name matched exactly; on failure error is set and the empty optional is
// passed on.
std::optional<std::string> ReadTable(const std::string& path, std::string& error) {
    auto bytes = platform::ReadWholeFile<std::string>(path, platform::ENameCase::kExact);
    if (!bytes) {
        error = "cannot read the table " + path;
    }
    return bytes;
}

// Flushing reveals a failed write to the stream, which turns into a failure exit code instead of
// kOk.
int PrintedCounts(std::ostream& out) {
    return out.flush() ? kOk : Fail("cannot write the counts");
}

}  // namespace

// The order is: parse, read the table, check its format, load the database, store the ids and
// save, then write the report and print the counts. A refused table therefore stops before the
// database is loaded or touched.
int DbMapPlayers(std::span<const std::string> arguments) {
    constexpr std::string_view kFlags[] = {"--overwrite"};
    const auto parsed = ParseArguments(arguments, kFlags, {});
    if (!parsed) {
        return UsageText(kMapPlayersUsage);
    }
    std::string error;
    const std::optional<std::string> bytes = ReadTable(parsed->table, error);
    if (!bytes) {
        return Fail(error);
    }
    CZestPlayerMapping table;
    // The table's bare file name, without folders, converted from UTF-8 to Windows-1252 before it
    // is handed to LoadCsv.
    const std::string fileName =
        Utf8ToCp1252(std::filesystem::path(parsed->table).filename().string());
    // LoadCsv yields a refusal only when the table breaks the format; its text is shown after the
    // table's path.
    if (const auto refused = table.LoadCsv(*bytes, fileName)) {
        return Fail(parsed->table + ": " + refused->Text());
    }
    std::unique_ptr<CWorld> world = LoadDatabase(parsed->program, parsed->folder, error);
    if (world == nullptr) {
        return Fail(error);
    }

    const bool overwrite = parsed->Has("--overwrite");
    const SPlayerMappingRun run = table.Map(*world);
    // The persons whose id would change are counted before anything is applied, so the count also
    // decides whether a save is needed.
    const size_t changed = ZestIdTargets(*world, run, overwrite).size();
    // When no id changes, the database is neither changed nor saved.
    if (changed > 0) {
        ApplyZestIds(*world, run, overwrite);
        CNullProgress progress;
        // SaveOutcome turns the save result into an exit code; a failed save returns before the
        // report and the counts.
        if (const int saved = SaveOutcome(*world, Save(*world, progress), parsed->folder);
            saved != kOk) {
            return saved;
        }
    }
    // An empty table maps nothing and writes no report.
    if (!parsed->report.empty() && !table.Empty() &&
        !platform::WriteFileAtomically(parsed->report, table.Report(run))) {
        return Fail("cannot write the report " + parsed->report);
    }
    // A header line and one tab-separated line of counts on stdout; "changed" is the number of
    // persons whose id was stored.
    std::cout << "zest players\tsuccess\tfailed\tunnormalized\tsame names\tsame nicks\tchanged\n"
              << table.PlayerCount() << '\t' << run.successes << '\t' << run.failures.size() << '\t'
              << run.unnormalised.size() << '\t' << table.DoubleNames().size() << '\t'
              << table.DoubleNicks().size() << '\t' << changed << '\n';
    if (const int printed = PrintedCounts(std::cout); printed != kOk) {
        return printed;
    }
    // kFound as soon as any person was not found, even if every other id was stored.
    return run.failures.empty() ? kOk : kFound;
}

// Same steps as DbMapPlayers, but the database is only read and never saved.
int DbMapClubs(std::span<const std::string> arguments) {
    constexpr std::string_view kOptions[] = {"--language"};
    const auto parsed = ParseArguments(arguments, {}, kOptions);
    if (!parsed) {
        return UsageText(kMapClubsUsage);
    }
    int language = 0;
    // The value must be all digits and below kLanguageCount; for example "-1" fails the range
    // check and "2x" stops before the end, and both print the usage.
    if (const auto value = parsed->Option("--language")) {
        const char* end = value->data() + value->size();
        const auto [stop, failure] = std::from_chars(value->data(), end, language);
        if (value->empty() || failure != std::errc() || stop != end || language < 0 ||
            language >= kLanguageCount) {
            return UsageText(kMapClubsUsage);
        }
    }
    std::string error;
    const std::optional<std::string> bytes = ReadTable(parsed->table, error);
    if (!bytes) {
        return Fail(error);
    }
    CZestClubMapping table;
    if (const auto refused = table.LoadCsv(*bytes)) {
        return Fail(parsed->table + ": " + refused->Text());
    }
    std::unique_ptr<CWorld> world = LoadDatabase(parsed->program, parsed->folder, error);
    if (world == nullptr) {
        return Fail(error);
    }
    // Set on the loaded world before Map, so the clubs are looked up by their names in the chosen
    // language.
    world->language = language;

    const SClubMappingResult result = table.Map(*world, false);
    // Unlike the player mapping, the report is written whenever it is asked for, even for a table
    // without entries.
    if (!parsed->report.empty() &&
        !platform::WriteFileAtomically(parsed->report, table.Report(result))) {
        return Fail("cannot write the report " + parsed->report);
    }
    std::cout << "success\tfailure\tunmapped\tovermapped\n"
              << result.successes << '\t' << result.failures << '\t' << table.Unmapped().size()
              << '\t' << table.Overmapped().size() << '\n';
    if (const int printed = PrintedCounts(std::cout); printed != kOk) {
        return printed;
    }
    // kFound when at least one club was not found; unmapped or overmapped table entries alone do
    // not change the exit code.
    return result.failures == 0 ? kOk : kFound;
}

}  // namespace kadrex::tool
