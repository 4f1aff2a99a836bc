/*
 * Lists the badge problems of a program folder. It loads the world from the folder's own database/
 * subfolder, opens badges.big when present next to the loose badges/ folder, and hands both places
 * to CheckBadges with the world's language. Each returned line is printed on stdout, and the exit
 * status is kOk when no lines come back or kFound otherwise.
 */
#include "dbcheckbadges.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>
#include <vector>

#include "assets/vantorbig.h"
#include "command.h"
#include "databaseio/database.h"
#include "platform/paths.h"
#include "programfolder.h"
#include "world/badgecheck.h"
#include "world/world.h"

namespace kadrex::tool {

namespace fs = std::filesystem;

int CheckBadgesCommand(std::span<const std::string> arguments) {
    // Usage is printed directly here rather than through Usage(), because there is no Command
    // entry for this verb.
    if (arguments.size() != 1 || arguments[0].starts_with("-")) {
        std::cerr << "usage: kadrex-tool db check-badges PROGRAM_DIR\n";
        return kUsage;
    }
    const fs::path program = arguments[0];
    if (!IsProgramFolder(program)) {
        return Fail(program.string() + " is not a program folder (no database/countries.sav)");
    }
    // The program's own database, named by its country list, as the editor loads it.
    std::unique_ptr<CWorld> world = CreateWorld(program);
    Load(*world, platform::FindCaseInsensitive(program / "database"));

    // Without a badge archive the loose files alone count.
    CVantorBig archive;
    archive.Open(platform::FindCaseInsensitive(program / "badges.big"), true);
    const SBadgePlaces places{platform::FindCaseInsensitive(program / "badges"), &archive};

    const std::vector<std::string> lines = CheckBadges(*world, places, world->language);
    for (const std::string& line : lines) {
        std::cout << line << '\n';
    }
    if (!std::cout.flush()) {
        return Fail("cannot write the list");
    }
    return lines.empty() ? kOk : kFound;
}

}  // namespace kadrex::tool
