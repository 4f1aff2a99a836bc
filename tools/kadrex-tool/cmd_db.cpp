// kadrex-tool db: statistics, repair check and copy of a database folder, through the same
// load and save as the editor.
#include <array>
#include <atomic>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "base/cp1252.h"
#include "base/progress.h"
#include "base/strings.h"
#include "command.h"
#include "databaseio/cupformats.h"
#include "databaseio/database.h"
#include "dbcheckbadges.h"
#include "dbload.h"
#include "dbsync.h"
#include "dbtables.h"
#include "mapping.h"
#include "programfolder.h"
#include "seasoncheck.h"
#include "shell/mainmenumodel.h"
#include "world/repairlog.h"
#include "world/world.h"

namespace kadrex::tool {

// A function-local static is built on first call, so verbs from other files can be added from
// their static initialisers whatever the order in which the files are initialised.
std::vector<DbVerb>& DbVerbs() {
    static std::vector<DbVerb> verbs;
    return verbs;
}

namespace {

namespace fs = std::filesystem;

// Declared ahead so kDb can name it; the verbs are told apart in its body at the end of the file.
int Run(std::span<const std::string> arguments);

// The usage joins this command's own text with the texts of the table and mapping verbs, so
// Usage(kDb) shows every verb at once.
const std::string kDbUsage =
    std::string(
        "usage: kadrex-tool db stats [--program FOLDER] DIR\n"
        "       kadrex-tool db check [--program FOLDER] DIR\n"
        "       kadrex-tool db copy [--program FOLDER] SRC DST\n"
        "       kadrex-tool db search [--program FOLDER] DIR [--first PAT] [--surname PAT]\n"
        "                             [--nick PAT] [--sort KEY] [--format tsv|aligned|xml]\n"
        "       kadrex-tool db duplicates [--program FOLDER] DIR [--same-birth-date]\n"
        "                             [--country N | --club COUNTRY:LOCAL]\n"
        "                             [--format tsv|aligned|xml]\n"
        "       kadrex-tool db check-badges PROGRAM_DIR\n"
        "       kadrex-tool db season-check [--program FOLDER] [--country N]\n"
        "                                   [--season 2006|2005] DIR\n"
        "       kadrex-tool db sync [--program FOLDER] SOURCE_DB TARGET_DB\n"
        "                           (--continent N[=M] | --country N[=M|=M:L]\n"
        "                            | --club C:L[=M|=M:L]) [--options HEX]\n") +
    kDbTablesUsage + kDbMappingUsage +
    "\n"
    "stats  loads the database folder DIR and prints, for each country that has clubs,\n"
    "       its number, name, leagues, clubs, players, team level, average player\n"
    "       level and the players per talent class (Normal, Bon, Très bon, Excellent,\n"
    "       Exceptionnel), separated by tabs; then the totals of the whole world. The\n"
    "       figures are those of the main window's statistics panel.\n"
    "check  loads DIR and prints one line for each value the load changed, that is\n"
    "       each value that saving the loaded database would write differently:\n"
    "       \"file, record, field: value in the file \u2192 value saved\". Exit code 3\n"
    "       when it lists anything, 0 when DIR loads and saves back unchanged.\n"
    "copy   loads SRC and saves it into DST (created when missing); the files of DST\n"
    "       are replaced one by one, each only when written whole.\n"
    "search lists the persons of every club and of the players without club whose\n"
    "       first name, surname, and nickname or pseudonym match the patterns (* any\n"
    "       run, ? any one character; accents and letter case do not count): display\n"
    "       name, first name, surname, club and country code. --sort orders them by\n"
    "       KEY 0-7 or its name: first, surname, display, nickname, pseudonym,\n"
    "       strength, role, birth.\n"
    "duplicates  lists the pairs of squad entries with the same surname and first\n"
    "       name (national teams left out): those with an entry of country N's clubs\n"
    "       or of the club COUNTRY:LOCAL only, and with --same-birth-date only those\n"
    "       born on the same day.\n"
    "       Both print the list as the editor saves it: the list's title, a line of\n"
    "       column titles, then the rows, lines ending in CR LF; tab-separated unless\n"
    "       --format says otherwise. Nothing found is no failure.\n"
    "check-badges  loads the program's own database of PROGRAM_DIR and prints one line\n"
    "       for each club whose badge does not exist in all four sizes, neither under\n"
    "       PROGRAM_DIR/badges nor in PROGRAM_DIR/badges.big (the editor's \"Vérifier\n"
    "       logos\"). Exit status 3 when it printed a line, 0 when every badge exists.\n"
    "season-check\n"
    "       loads DIR and runs the season check of the calendar of each country that\n"
    "       has competitions (or of country N), for both seasons or the one named by\n"
    "       its first year. Prints a header line, then per country and season either\n"
    "       one line per message (country, name, season, competition, message) or\n"
    "       one line without competition saying \"Aucune erreur trouvée\". Exit code\n"
    "       3 when a problem was found. Needs the program folder (--program, or the\n"
    "       parent of DIR) for the cup formats and the international days.\n"
    "sync   copies from the database folder SOURCE_DB into TARGET_DB what the view\n"
    "       \"Synchroniser bases de données\" copies when an entry is dropped onto\n"
    "       another, and saves TARGET_DB (each file replaced only when written whole;\n"
    "       SOURCE_DB is never written). --continent N copies every country that both\n"
    "       databases place on continent N (0 Europe, 1 South America, 2 North\n"
    "       America, 3 Africa, 4 Asia, 5 Oceania) onto the same country; --country N\n"
    "       copies country N onto country N; --club C:L copies club L (65535: the\n"
    "       national team) of country C onto the same club. \"=\" names another target:\n"
    "       a continent or a country, or a club as M:L. A club onto a country goes onto\n"
    "       its club of the same name, or becomes a new club of it (with every option;\n"
    "       its number is printed as \"new club M:L\"). --options gives the option bits\n"
    "       in hexadecimal: for continents and countries 02 general, 04 juniors, 08\n"
    "       referees, 10 stadiums, 20 country staff, 40 clubs (default 7E); for clubs\n"
    "       0002 general through 4000 staff as in the view (default 7FFE). Entries of\n"
    "       different levels are refused with the text of string 846, different\n"
    "       continents with string 847 (exit code 1). Needs the program folder\n"
    "       (--program, or the parent of TARGET_DB) for the continents of the countries.\n"
    "\n"
    "--program names the program folder whose database/countries.sav names the\n"
    "countries (countries without a file then keep the list's names and languages)\n"
    "and whose script/CupAlloc.txt holds the cup formats. Without the cup formats\n"
    "that its cups name, a database loads with a warning and is not saved (its cups\n"
    "would lose their matchdays, round money and scripts).\n"
    "Texts are printed as UTF-8.\n"
    "\n"
    "diff, export-table and import-table compare two databases and take players,\n"
    "clubs and staff to a CSV table and back; map-players and map-clubs look the\n"
    "persons and clubs up in the ID mapping tables. Each verb run without its\n"
    "operands prints its own usage.\n";

// Usage(kDb) prints kDbUsage; verbs that return kUsage are routed back to it by Run.
const Command kDb{"db",
                  "statistics, repair check, copy, season check, badge check, synchronisation, "
                  "comparison and tables of databases",
                  kDbUsage, Run};

// The world a command loads into: named by the program folder's country list when given.
std::unique_ptr<CWorld> NewWorld(const std::string& programFolder) {
    // Without a program folder the world starts from the default CWorld; with one, CreateWorld is
    // given the folder, which names the countries from its country list.
    if (programFolder.empty()) {
        return std::make_unique<CWorld>();
    }
    return CreateWorld(programFolder);
}

// Hands `world` over to the end of the process: freeing some 150,000 persons one by one takes
// a good part of a loading command's time, and the system takes the memory back at once when
// the process ends. Held from a static, so leak checkers count it as reachable.
CWorld& KeptUntilExit(std::unique_ptr<CWorld> world) {
    // The vector is never freed. The returned reference points at the CWorld owned by the
    // unique_ptr, not at the vector slot, so it stays valid when later calls make the vector grow.
    static auto* const kept = new std::vector<std::unique_ptr<CWorld>>;
    kept->push_back(std::move(world));
    return *kept->back();
}

// What is missing when the cups of the loaded world name formats it lacks.
std::string MissingCupFormatsText(const CWorld& world, const std::string& program) {
    // For example, with no --program the text reads "the cup formats … that its cups name were not
    // loaded (no --program given): …".
    return "the cup formats " + CupFormatList(world.missingCupFormats) +
           " that its cups name were not loaded (" +
           (program.empty() ? std::string("no --program given")
                            : program + "/script/CupAlloc.txt lacks them") +
           "): those cups lost their matchdays, round money and scripts in this load";
}

// A warning on standard error when the world was loaded without some of its cup formats.
void WarnOfMissingCupFormats(const CWorld& world, const std::string& program) {
    // Silent when every format the cups name was loaded.
    if (!world.missingCupFormats.empty()) {
        std::cerr << "kadrex-tool: warning: " << MissingCupFormatsText(world, program) << '\n';
    }
}

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string StatsLine(const std::string& label, const SMainMenuStatistics& stats) {
    // The fields are the label and then tab-separated named counts. The talent classes follow
    // "talents" as one field joined by '/', each count formatted by FormatStatCount.
    std::string line = label;
    line += "\tleagues " + FormatStatCount(stats.leagues);
    line += "\tclubs " + FormatStatCount(stats.clubs);
    line += "\tplayers " + FormatStatCount(stats.players);
    line += "\tteam level " + FormatStatLevel(stats.TeamLevel());
    line += "\tplayer level " + FormatStatLevel(stats.PlayerLevel());
    line += "\ttalents";
    for (size_t i = 0; i < stats.talents.size(); ++i) {
        line += (i == 0 ? " " : "/") + FormatStatCount(stats.talents[i]);
    }
    return line;
}

int Stats(const std::string& program, const std::vector<std::string>& folders) {
    if (folders.size() != 1) {
        return Usage(kDb);
    }
    // Checked before loading, so a wrong path fails at once instead of loading an empty world.
    if (!IsFolder(folders[0])) {
        return Fail(folders[0] + " is not a folder");
    }
    CWorld& world = KeptUntilExit(NewWorld(program));
    Load(world, folders[0]);
    // Rating only reads the world: the countries are rated on two threads when there are two.
    std::array<SMainMenuStatistics, kCountrySlots> rated;
    // A shared counter hands out countries: each thread takes the next number with next++, so each
    // country is rated once, and each thread writes only to the slot of the country it took. For
    // example, the main thread may take 1 and 3 while the helper takes 2 and 4.
    std::atomic<int> next = kFirstCountry;
    const auto rate = [&] {
        for (int n = next++; n <= kLastCountry; n = next++) {
            rated[static_cast<size_t>(n)] = CountryStatistics(world, n);
        }
    };
    std::future<void> helper;
    try {
        // std::async throws std::system_error when it cannot start a thread. helper then stays
        // invalid, and the single rate() call below covers every country.
        helper = std::async(std::launch::async, rate);
    } catch (const std::system_error&) {
        // The calling thread rates them all.
    }
    rate();
    if (helper.valid()) {
        // get() waits for the helper, and rethrows what it threw, before rated is read below.
        helper.get();
    }
    // The total adds the countries up in their order, as WorldStatistics does, without
    // rating every player a second time.
    SMainMenuStatistics total;
    // Every country is added to the total before the ones without clubs are skipped, so the total
    // runs over every slot in country order.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const CCountry& country = world.Country(n);
        const SMainMenuStatistics& stats = rated[static_cast<size_t>(n)];
        total += stats;
        if (country.ClubCount() == 0) {
            continue;
        }
        std::cout << StatsLine(std::to_string(n) + '\t' + Cp1252ToUtf8(country.names[0]), stats)
                  << '\n';
    }
    std::cout << StatsLine("Total", total) << '\n';
    return std::cout.flush() ? kOk : Fail("cannot write the statistics");
}

int Check(const std::string& program, const std::vector<std::string>& folders) {
    if (folders.size() != 1) {
        return Usage(kDb);
    }
    if (!IsFolder(folders[0])) {
        return Fail(folders[0] + " is not a folder");
    }
    CWorld& world = KeptUntilExit(NewWorld(program));
    // The load records into log each value it changed, plus any free text lines; both lists are
    // printed below.
    CRepairLog log;
    Load(world, folders[0], &log);
    WarnOfMissingCupFormats(world, program);
    for (const SLoadChange& change : log.changes) {
        std::cout << FormatLoadChange(change) << '\n';
    }
    for (const std::string& line : log.lines) {
        std::cout << Cp1252ToUtf8(line) << '\n';
    }
    if (!std::cout.flush()) {
        return Fail("cannot write the list");
    }
    // kFound is the exit code 3 of the usage text, given when either list holds anything.
    return log.changes.empty() && log.lines.empty() ? kOk : kFound;
}

int Copy(const std::string& program, const std::vector<std::string>& folders) {
    if (folders.size() != 2) {
        return Usage(kDb);
    }
    if (!IsFolder(folders[0])) {
        return Fail(folders[0] + " is not a folder");
    }
    std::error_code error;
    // The error is ignored because IsFolder then decides, which also accepts an already existing
    // DST.
    fs::create_directories(folders[1], error);
    if (!IsFolder(folders[1])) {
        return Fail("cannot create the folder " + folders[1]);
    }
    CWorld& world = KeptUntilExit(NewWorld(program));
    Load(world, folders[0]);
    WarnOfMissingCupFormats(world, program);
    // The world loaded from SRC is pointed at DST, with its badges under DST/Badge, before saving,
    // so the save writes there and never into SRC.
    world.folder = folders[1];
    world.badgeFolder = world.folder / "Badge";
    CNullProgress progress;
    // SaveOutcome turns the save's result into the exit code and its messages, naming DST.
    return SaveOutcome(world, Save(world, progress), folders[1]);
}

int Run(std::span<const std::string> arguments) {
    if (arguments.empty()) {
        return Usage(kDb);
    }
    const std::string& verb = arguments[0];
    // check-badges, sync and season-check parse their whole argument list themselves, --program
    // included, so they are handled before the generic split below.
    if (verb == "check-badges") {
        return CheckBadgesCommand(arguments.subspan(1));
    }
    if (verb == "sync") {
        const int code = DbSync(arguments.subspan(1));
        // sync and season-check signal bad operands with kUsage, which is answered with the db
        // command's usage text.
        return code == kUsage ? Usage(kDb) : code;
    }
    if (verb == "season-check") {
        const int code = SeasonCheck(arguments.subspan(1));
        return code == kUsage ? Usage(kDb) : code;
    }
    // Registered verbs are looked up before the fixed names below, so a registered verb with one
    // of those names would take its place.
    for (const DbVerb& other : DbVerbs()) {
        if (other.name == verb) {
            const int result = other.run(arguments.subspan(1));
            return result == kUsage ? Usage(kDb) : result;
        }
    }
    // These verbs return their exit code directly; each prints its own usage when run without
    // operands.
    if (verb == "diff") {
        return DbDiff(arguments.subspan(1));
    }
    if (verb == "export-table") {
        return DbExportTable(arguments.subspan(1));
    }
    if (verb == "import-table") {
        return DbImportTable(arguments.subspan(1));
    }
    if (verb == "map-players") {
        return DbMapPlayers(arguments.subspan(1));
    }
    if (verb == "map-clubs") {
        return DbMapClubs(arguments.subspan(1));
    }
    // The remaining verbs share one form: an optional --program FOLDER, then the operands. An
    // argument list that cannot be split that way gets the usage text.
    const auto split = SplitProgramArguments(arguments.subspan(1));
    if (!split) {
        return Usage(kDb);
    }
    const std::string& program = split->program;
    const std::vector<std::string>& folders = split->operands;
    // A program folder that was given but does not exist fails before anything is loaded.
    if (!program.empty() && !IsFolder(program)) {
        return Fail(program + " is not a folder");
    }
    if (verb == "stats") {
        return Stats(program, folders);
    }
    if (verb == "check") {
        return Check(program, folders);
    }
    if (verb == "copy") {
        return Copy(program, folders);
    }
    // A verb that none of the checks above matched.
    return Usage(kDb);
}

const CommandRegistration kRegistration(kDb);

}  // namespace
}  // namespace kadrex::tool
