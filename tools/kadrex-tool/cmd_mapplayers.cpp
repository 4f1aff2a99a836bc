// kadrex-tool db map-players: the Zest ids of the persons from a player table, stored in the
// database, with the mapping report.
#include <array>
#include <iostream>
#include <memory>
#include <string>

#include "admin/zestplayermapping.h"
#include "base/cp1252.h"
#include "base/progress.h"
#include "base/userinterface.h"
#include "command.h"
#include "databaseio/cupformats.h"
#include "databaseio/database.h"
#include "mapping.h"
#include "platform/atomicfile.h"
#include "world/world.h"

namespace kadrex::tool {

// Loads the player table and the database and maps the persons. Only when at least one Zest id
// would change does it apply the ids and save the database. It then writes the report if asked and
// prints the counts.
int MapPlayers(std::span<const std::string> arguments) {
    constexpr std::array<std::string_view, 1> kFlags = {"--overwrite"};
    const auto parsed = ParseMappingArguments(arguments, kFlags, {});
    if (!parsed) {
        return kUsage;
    }
    std::string error;
    const std::optional<std::string> bytes = ReadTableFile(parsed->table, error);
    if (!bytes) {
        return Fail(error);
    }
    CZestPlayerMapping table;
    // The table's own file name, converted to CP-1252, is handed to LoadCsv along with its bytes.
    const std::string fileName =
        Utf8ToCp1252(std::filesystem::path(parsed->table).filename().string());
    if (const auto refused = table.LoadCsv(*bytes, fileName)) {
        return Fail(parsed->table + ": " + refused->Text());
    }
    std::unique_ptr<CWorld> world = LoadMappedDatabase(*parsed, error);
    if (world == nullptr) {
        return Fail(error);
    }

    const bool overwrite = parsed->Has("--overwrite");
    const SPlayerMappingRun run = table.Map(*world);
    // Targets are counted before applying, so a database with nothing to change is never
    // rewritten. The same `overwrite` choice is used for counting and applying.
    const size_t changed = ZestIdTargets(*world, run, overwrite).size();
    if (changed > 0) {
        ApplyZestIds(*world, run, overwrite);
        CNullProgress progress;
        CScriptedUserInterface ui;
        // A save refused for missing cup formats leaves the folder as it was and tells which
        // formats to provide with --program.
        switch (Save(*world, progress, ui)) {
            case ESaveResult::kSaved:
                break;
            case ESaveResult::kMissingCupFormats:
                return Fail("nothing saved into " + parsed->folder +
                            ": its cups would lose their matchdays, round money and scripts; "
                            "name the program folder whose script/CupAlloc.txt has cup formats " +
                            CupFormatList(world->missingCupFormats) + " with --program");
            case ESaveResult::kFailed:
                return Fail("some files of " + parsed->folder + " could not be written");
        }
    }
    // An empty table maps nothing and writes no report.
    if (!parsed->report.empty() && !table.Empty() &&
        !platform::WriteFileAtomically(parsed->report, table.Report(run))) {
        return Fail("cannot write the report " + parsed->report);
    }
    // One header and one row of tab-separated counts. "changed" is the count taken before the ids
    // were applied.
    std::cout << "zest players\tsuccess\tfailed\tunnormalized\tsame names\tsame nicks\tchanged\n"
              << table.PlayerCount() << '\t' << run.successes << '\t' << run.failures.size() << '\t'
              << run.unnormalised.size() << '\t' << table.DoubleNames().size() << '\t'
              << table.DoubleNicks().size() << '\t' << changed << '\n';
    if (!std::cout.flush()) {
        return Fail("cannot write the counts");
    }
    // Any failed mapping gives kFound, even though the changes were saved.
    return run.failures.empty() ? kOk : kFound;
}

}  // namespace kadrex::tool
