// kadrex-tool db duplicates: the editor's duplicate-player list from the command line.
#include <charconv>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "command.h"
#include "programfolder.h"
#include "querydatabase.h"
#include "world/club.h"
#include "world/duplicatefinder.h"
#include "world/peoplelists.h"

namespace kadrex::tool {
namespace {

// Converts the whole text to an int in [low, high] with std::from_chars; an empty text, a sign
// "+", leading spaces, trailing characters or a value out of range all give nullopt (for example
// "12x" stops at 'x' and is refused, and "0" is refused when low is 1).
std::optional<int> ParseNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// "COUNTRY:LOCAL": a country 1..206 and a club's local number below the national team's.
std::optional<ClubId> ParseClub(std::string_view text) {
    // Splits at the first colon only, so in "3:4:5" the local part "4:5" has a leftover ':' and
    // ParseNumber refuses it.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto country = ParseNumber(text.substr(0, colon), kFirstCountry, kLastCountry);
    // The upper bound is one below the national team's local number, so a club id can never name a
    // national team.
    const auto local = ParseNumber(text.substr(colon + 1), 0, kNationalTeamLocal - 1);
    if (!country || !local) {
        return std::nullopt;
    }
    return MakeClubId(*country, static_cast<uint16_t>(*local));
}

// Prints the message on stderr under the verb's prefix and returns kUsage, so a caller can return
// its result directly.
int BadUsage(std::string_view message) {
    std::cerr << "kadrex-tool: db duplicates: " << message << '\n';
    return kUsage;
}

int Run(std::span<const std::string> arguments) {
    // Takes the program folder option out of the arguments; when that split fails, kUsage is
    // returned with no message of this verb's own.
    const auto split = SplitProgramArguments(arguments);
    if (!split) {
        return kUsage;
    }
    std::optional<std::string> folder;
    // The scope check in the loop treats any scope other than kAll as an earlier --country or
    // --club.
    SDuplicateFilter filter;
    EListForm form = EListForm::kTabs;
    const auto& operands = split->operands;
    // An option with a value consumes two operands: i is advanced again when its value is read.
    for (size_t i = 0; i < operands.size(); ++i) {
        const std::string& argument = operands[i];
        if (argument == "--same-birth-date") {
            filter.sameBirthDate = true;
        } else if (argument == "--country" || argument == "--club" || argument == "--format") {
            if (i + 1 >= operands.size()) {
                return BadUsage(argument + " needs a value");
            }
            const std::string& value = operands[++i];
            if (argument == "--format") {
                const auto parsed = ParseListForm(value);
                if (!parsed) {
                    return BadUsage("unknown format '" + value + "'");
                }
                form = *parsed;
                // --format skips the scope check, so it may be given more than once and the last
                // value wins.
                continue;
            }
            // Both --country and --club set the scope, so a second one of either kind, even a
            // repeat of the same option, is refused.
            if (filter.scope != EDuplicateScope::kAll) {
                return BadUsage("--country and --club are alternatives, given once");
            }
            if (argument == "--country") {
                const auto country = ParseNumber(value, kFirstCountry, kLastCountry);
                if (!country) {
                    return BadUsage("the country is a number 1-206, not '" + value + "'");
                }
                filter.scope = EDuplicateScope::kCountry;
                filter.country = *country;
            } else {
                const auto club = ParseClub(value);
                if (!club) {
                    return BadUsage("the club is COUNTRY:LOCAL of a club, not '" + value + "'");
                }
                filter.scope = EDuplicateScope::kClub;
                filter.club = *club;
            }
        } else if (argument.starts_with("--") || folder) {
            return BadUsage("unexpected argument '" + argument + "'");
        } else {
            folder = argument;
        }
    }
    if (!folder) {
        return BadUsage("no database folder");
    }
    std::string error;
    const auto world = LoadQueriedDatabase(split->program, *folder, error);
    if (!world) {
        return Fail(error);
    }
    // Only a club filter is checked against the loaded database; a country is only range-checked,
    // so an empty country just gives an empty list.
    if (filter.scope == EDuplicateScope::kClub && world->FindClub(filter.club) == nullptr) {
        return Fail("the database has no club " + std::to_string(CountryOf(filter.club)) + ":" +
                    std::to_string(LocalNumber(filter.club)));
    }
    // The pairs are printed in the database's own language, and a failed write of the list is
    // reported as a failure and not as bad usage.
    const auto pairs = FindDuplicates(*world, filter);
    if (!PrintList(DuplicateTable(*world, pairs, world->language), form)) {
        return Fail("cannot write the list");
    }
    return kOk;
}

// Registers Run under the verb name "duplicates" when the static object is built, before main
// runs.
const DbVerbRegistration kRegistration({"duplicates", Run});

}  // namespace
}  // namespace kadrex::tool
