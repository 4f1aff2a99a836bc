// kadrex-tool db map-clubs: every club of the database looked up in a club table, with the
// mapping report. Changes nothing.
#include <array>
#include <charconv>
#include <iostream>
#include <memory>
#include <string>

#include "admin/zestclubmapping.h"
#include "base/buildflags.h"
#include "command.h"
#include "mapping.h"
#include "platform/atomicfile.h"
#include "world/world.h"

namespace kadrex::tool {

// Parses the mapping arguments, reads and loads the club table, and loads the database with the
// chosen language. It then maps every club, optionally writes the report, and prints the four
// counts as a tab-separated header and row. Exit status is kFound when any club failed to map.
int MapClubs(std::span<const std::string> arguments) {
    // Only the --language option takes a value here, and no flags are accepted.
    constexpr std::array<std::string_view, 1> kOptions = {"--language"};
    const auto parsed = ParseMappingArguments(arguments, {}, kOptions);
    if (!parsed) {
        return kUsage;
    }
    int language = 0;
    // Optional and 0 by default. It must parse whole and lie in 0..kLanguageCount-1, or the call
    // is a usage error.
    if (const auto value = parsed->Value("--language")) {
        const char* end = value->data() + value->size();
        const auto [stop, failure] = std::from_chars(value->data(), end, language);
        if (failure != std::errc() || stop != end || language < 0 || language >= kLanguageCount) {
            return kUsage;
        }
    }
    std::string error;
    const std::optional<std::string> bytes = ReadTableFile(parsed->table, error);
    if (!bytes) {
        return Fail(error);
    }
    CZestClubMapping table;
    // LoadCsv returns a refusal only when the table cannot be taken. Its text is prefixed with the
    // table path.
    if (const auto refused = table.LoadCsv(*bytes)) {
        return Fail(parsed->table + ": " + refused->Text());
    }
    std::unique_ptr<CWorld> world = LoadMappedDatabase(*parsed, error);
    if (world == nullptr) {
        return Fail(error);
    }
    // Set after loading and before Map, so the mapping uses this language.
    world->language = language;

    const SClubMappingResult result = table.Map(*world, false);
    // The report is written only when a report path was given, and the atomic write keeps an old
    // report on failure.
    if (!parsed->report.empty() &&
        !platform::WriteFileAtomically(parsed->report, table.Report(result))) {
        return Fail("cannot write the report " + parsed->report);
    }
    std::cout << "success\tfailure\tunmapped\tovermapped\n"
              << result.successes << '\t' << result.failures << '\t' << table.Unmapped().size()
              << '\t' << table.Overmapped().size() << '\n';
    if (!std::cout.flush()) {
        return Fail("cannot write the counts");
    }
    // Failed mappings still print counts but give the kFound exit status.
    return result.failures == 0 ? kOk : kFound;
}

}  // namespace kadrex::tool
