// kadrex-tool db diff, export-table and import-table: the comparison of two database folders,
// and players, clubs and staff to a spreadsheet and back.
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "admin/databasediff.h"
#include "admin/tableexchange.h"
#include "base/progress.h"
#include "command.h"
#include "dbload.h"
#include "dbtables.h"
#include "platform/atomicfile.h"
#include "platform/wholefile.h"

namespace kadrex::tool {

// Continuation lines of the three verbs' usages, indented to follow another usage line.
const char* const kDbTablesUsage =
    "       kadrex-tool db diff [--program FOLDER] OLD_DB NEW_DB [--country N]\n"
    "                           [--format text|tsv|json]\n"
    "       kadrex-tool db export-table [--program FOLDER] DB --table players|clubs|staff\n"
    "                           [--country N] OUT.csv\n"
    "       kadrex-tool db import-table [--program FOLDER] DB --table players|clubs|staff\n"
    "                           IN.csv [--dry-run]\n";

namespace {

const char* const kDiffUsage =
    "usage: kadrex-tool db diff [--program FOLDER] OLD_DB NEW_DB [--country N]\n"
    "                           [--format text|tsv|json]\n"
    "\n"
    "Loads both database folders and lists the countries, clubs, persons, referees,\n"
    "sponsors, stadiums, country staff and junior pool entries that were added, removed\n"
    "or changed, each change with its field (as the editor names it), old and new value.\n"
    "--country limits the comparison to one country (1..206) and the persons in it.\n"
    "text (default) groups the lines by country and club; tsv has a header line; json is\n"
    "{\"equal\": ..., \"differences\": [...]}.\n"
    "Exit code: 0 equal, 3 different, 1 a database cannot be read, 2 bad usage.\n";

const char* const kExportUsage =
    "usage: kadrex-tool db export-table [--program FOLDER] DB --table players|clubs|staff\n"
    "                           [--country N] OUT.csv\n"
    "\n"
    "Writes the players, clubs or staff of the database DB as a UTF-8 CSV table: a header\n"
    "row of column names, one row per record, its identity columns first, then every\n"
    "field the editor can change. --country keeps the clubs of one country and the\n"
    "persons placed in it. OUT.csv is replaced only when written whole.\n";

const char* const kImportUsage =
    "usage: kadrex-tool db import-table [--program FOLDER] DB --table players|clubs|staff\n"
    "                           IN.csv [--dry-run]\n"
    "\n"
    "Reads the CSV table IN.csv whole and checks every row and cell first. Any error\n"
    "(unknown column or record, value out of range, text that does not fit\n"
    "Windows-1252 or its length) is printed with its line and column, and nothing is\n"
    "changed (exit 1). A clean file changes the records, saves the database and says how\n"
    "many records and fields changed; with --dry-run it lists the changes and writes\n"
    "nothing. The program folder (--program, else DB/..) is needed to save.\n";

// Options with a value, flags and operands of a verb.
struct SVerbArguments {
    // An option can appear only once here, because the split refuses a repeat.
    std::map<std::string, std::string> options;
    std::vector<std::string> flags;
    std::vector<std::string> operands;
};

// Every word not starting with "--" is an operand, wherever it stands. A declared option takes the
// next word as its value and may appear only once, flags may repeat, and an unknown "--" word or a
// missing value gives nullopt. For example "db --table players out.csv" gives table=players and
// operands "db" and "out.csv".
std::optional<SVerbArguments> SplitVerbArguments(std::span<const std::string> arguments,
                                                 std::span<const std::string_view> withValue,
                                                 std::span<const std::string_view> flags) {
    SVerbArguments split;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (!a.starts_with("--")) {
            split.operands.push_back(a);
            continue;
        }
        if (std::find(withValue.begin(), withValue.end(), a) != withValue.end()) {
            if (i + 1 >= arguments.size() || split.options.contains(a)) {
                return std::nullopt;
            }
            split.options[a] = arguments[++i];
        } else if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
            split.flags.push_back(a);
        } else {
            return std::nullopt;
        }
    }
    return split;
}

// An option that was not given reads as an empty string; callers use contains() where absent and
// empty must differ.
std::string Option(const SVerbArguments& split, const std::string& name) {
    const auto found = split.options.find(name);
    return found != split.options.end() ? found->second : std::string();
}

int UsageText(const char* usage) {
    std::cerr << usage;
    return kUsage;
}

}  // namespace

// Loads both folders with the same program folder, compares them, optionally for one country, and
// prints the result in the chosen format.
int DbDiff(std::span<const std::string> arguments) {
    constexpr std::string_view withValue[] = {"--program", "--country", "--format"};
    const auto split = SplitVerbArguments(arguments, withValue, {});
    if (!split || split->operands.size() != 2) {
        return UsageText(kDiffUsage);
    }
    // Stays 0 when --country is absent, and that 0 is what CompareWorlds receives.
    int country = 0;
    if (split->options.contains("--country")) {
        const auto parsed = ParseCountryOption(Option(*split, "--country"));
        if (!parsed) {
            return UsageText(kDiffUsage);
        }
        country = *parsed;
    }
    const std::string format =
        split->options.contains("--format") ? Option(*split, "--format") : std::string("text");
    if (format != "text" && format != "tsv" && format != "json") {
        return UsageText(kDiffUsage);
    }
    const std::string program = Option(*split, "--program");
    std::string error;
    // The same error string serves both loads; only the first failing load is reported.
    const auto before = LoadDatabase(program, split->operands[0], error);
    if (!before) {
        return Fail(error);
    }
    const auto after = LoadDatabase(program, split->operands[1], error);
    if (!after) {
        return Fail(error);
    }
    const SDiffResult result = CompareWorlds(*before, *after, country);
    if (format == "json") {
        std::cout << DiffAsJson(result);
    } else if (format == "tsv") {
        std::cout << DiffAsTsv(result);
    } else {
        std::cout << DiffAsText(result);
    }
    // The flush reveals a failed write of the comparison, which then fails instead of returning
    // the diff result.
    if (!std::cout.flush()) {
        return Fail("cannot write the comparison");
    }
    // kFound (exit 3) means the folders differ, not that the command failed.
    return result.Equal() ? kOk : kFound;
}

int DbExportTable(std::span<const std::string> arguments) {
    constexpr std::string_view withValue[] = {"--program", "--table", "--country"};
    const auto split = SplitVerbArguments(arguments, withValue, {});
    if (!split || split->operands.size() != 2) {
        return UsageText(kExportUsage);
    }
    // With --table absent an empty name is passed, and the usage is printed whenever no table kind
    // comes back.
    const auto table = TableFromName(Option(*split, "--table"));
    if (!table) {
        return UsageText(kExportUsage);
    }
    int country = 0;
    if (split->options.contains("--country")) {
        const auto parsed = ParseCountryOption(Option(*split, "--country"));
        if (!parsed) {
            return UsageText(kExportUsage);
        }
        country = *parsed;
    }
    std::string error;
    const auto world = LoadDatabase(Option(*split, "--program"), split->operands[0], error);
    if (!world) {
        return Fail(error);
    }
    const std::string& target = split->operands[1];
    // The whole CSV text is built in memory first and then written atomically, so OUT.csv is never
    // left half written.
    if (!platform::WriteFileAtomically(target, ExportTable(*world, *table, country))) {
        return Fail("cannot write " + target);
    }
    return kOk;
}

// Reads and checks the whole CSV against the loaded world before changing anything, then applies
// the changes and saves, or with --dry-run only lists them.
int DbImportTable(std::span<const std::string> arguments) {
    constexpr std::string_view withValue[] = {"--program", "--table"};
    constexpr std::string_view flags[] = {"--dry-run"};
    const auto split = SplitVerbArguments(arguments, withValue, flags);
    if (!split || split->operands.size() != 2) {
        return UsageText(kImportUsage);
    }
    const auto table = TableFromName(Option(*split, "--table"));
    if (!table) {
        return UsageText(kImportUsage);
    }
    // --dry-run is the only flag this verb declares, so any flag at all means a dry run.
    const bool dryRun = !split->flags.empty();
    const std::string program = Option(*split, "--program");
    const std::filesystem::path folder = split->operands[0];
    const std::string& source = split->operands[1];
    // The table is read before the database is loaded, so a missing file fails early.
    const auto bytes = platform::ReadWholeFile<std::string>(source, platform::ENameCase::kExact);
    if (!bytes) {
        return Fail("cannot read " + source);
    }
    // Saving needs the program folder: the load takes the cup formats from it.
    if (!dryRun && !FindProgramFolder(program, folder)) {
        return Fail(NoProgramFolder(program, folder));
    }
    std::string error;
    const auto world = LoadDatabase(program, folder, error);
    if (!world) {
        return Fail(error);
    }
    // Checks every row and cell against the loaded world and collects the changes and errors,
    // without modifying the world yet.
    const STableImport import =
        ReadTable(*world, *table,
                  *bytes);
    if (!import.Ok()) {
        // Every error is printed, each prefixed by the source file name, before the single failure
        // line.
        for (const STableError& e : import.errors) {
            std::cerr << source << ": " << FormatTableError(e) << '\n';
        }
        // The summary counts the errors, with "error" for one and "errors" otherwise.
        return Fail(std::to_string(import.errors.size()) +
                    (import.errors.size() == 1 ? " error" : " errors") + ", nothing was changed");
    }
    const std::string counts =
        std::to_string(import.Records()) + " records, " + std::to_string(import.fields) + " fields";
    // A dry run prints the change list and counts and never applies or saves, which is why it
    // needs no program folder.
    if (dryRun) {
        std::cout << DiffAsText(import.changes) << "would change " << counts << '\n';
        return std::cout.flush() ? kOk : Fail("cannot write the list");
    }
    // With zero changed records nothing is applied or saved, but "changed 0 records, 0 fields" is
    // still printed.
    if (import.Records() > 0) {
        ApplyTable(*world, import);
        CNullProgress progress;
        // The save outcome becomes the exit code, and a failed save returns before the counts are
        // printed.
        if (const int code = SaveOutcome(*world, Save(*world, progress), folder.string());
            code != kOk) {
            return code;
        }
    }
    std::cout << "changed " << counts << '\n';
    return std::cout.flush() ? kOk : Fail("cannot write the counts");
}

}  // namespace kadrex::tool
