// kadrex-tool db search: the editor's player search from the command line.
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/cp1252.h"
#include "command.h"
#include "programfolder.h"
#include "querydatabase.h"
#include "world/peoplelists.h"
#include "world/personnames.h"
#include "world/personorder.h"
#include "world/personsearch.h"

namespace kadrex::tool {
namespace {

// Indexed by the EPersonOrder value, so a name's position is also its number: "strength" is at
// index 5.
constexpr std::string_view kOrderNames[kPersonOrderCount] = {
    "first", "surname", "display", "nickname", "pseudonym", "strength", "role", "birth",
};

// Accepts a key name or its index as plain decimal text; "strength" and "5" give the same order,
// while "05" matches neither.
std::optional<EPersonOrder> ParseOrder(std::string_view key) {
    for (int i = 0; i < kPersonOrderCount; ++i) {
        if (key == kOrderNames[i] || key == std::to_string(i)) {
            return static_cast<EPersonOrder>(i);
        }
    }
    return std::nullopt;
}

// A pattern as record text: refused when it is not UTF-8 of characters Windows-1252 holds, or
// longer than a folded name can be.
std::optional<std::string> ParsePattern(std::string_view utf8) {
    // Utf8ToCp1252 clears exact when a character has no Windows-1252 form; the length limit is
    // then checked in Windows-1252 bytes, not in UTF-8 bytes.
    bool exact = true;
    std::string pattern = Utf8ToCp1252(utf8, &exact);
    if (!exact || pattern.size() > kMaxFoldedName) {
        return std::nullopt;
    }
    return pattern;
}

// Prints the message on stderr under this verb's prefix and returns kUsage.
int BadUsage(std::string_view message) {
    std::cerr << "kadrex-tool: db search: " << message << '\n';
    return kUsage;
}

// Collects the three name patterns, the sort order and the output form, loads the database,
// searches it, sorts the rows if asked, and prints them.
int Run(std::span<const std::string> arguments) {
    const auto split = SplitProgramArguments(arguments);
    if (!split) {
        return kUsage;
    }
    std::optional<std::string> folder;
    SPersonSearch search;
    std::optional<EPersonOrder> order;
    EListForm form = EListForm::kTabs;
    const auto& operands = split->operands;
    for (size_t i = 0; i < operands.size(); ++i) {
        const std::string& argument = operands[i];
        // Exactly these five options read the next operand as their value; a repeated one
        // overwrites the earlier value.
        const bool takesValue = argument == "--first" || argument == "--surname" ||
                                argument == "--nick" || argument == "--sort" ||
                                argument == "--format";
        if (takesValue) {
            if (i + 1 >= operands.size()) {
                return BadUsage(argument + " needs a value");
            }
            const std::string& value = operands[++i];
            if (argument == "--sort") {
                order = ParseOrder(value);
                if (!order) {
                    return BadUsage("unknown sort key '" + value + "'");
                }
            } else if (argument == "--format") {
                const auto parsed = ParseListForm(value);
                if (!parsed) {
                    return BadUsage("unknown format '" + value + "'");
                }
                form = *parsed;
            } else {
                // The conditional expression picks which of the three pattern fields is assigned,
                // from the option name.
                const auto pattern = ParsePattern(value);
                if (!pattern) {
                    return BadUsage("the pattern of " + argument +
                                    " is not a name the database can hold");
                }
                (argument == "--first"     ? search.firstName
                 : argument == "--surname" ? search.surname
                                           : search.nickname) = *pattern;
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
    // Without --sort the rows stay in the order SearchPersons returns them.
    auto rows = SearchPersons(*world, search);
    if (order) {
        // The lambda looks up each row's person in the loaded world so that the sort can read the
        // person's fields.
        SortRowsByPerson(rows, *order, false,
                         [&world](const SFoundPerson& row) { return world->FindPerson(row.person); });
    }
    if (!PrintList(SearchResultTable(*world, rows, world->language), form)) {
        return Fail("cannot write the list");
    }
    return kOk;
}

// Registers Run under the verb name "search" when the static object is built.
const DbVerbRegistration kRegistration({"search", Run});

}  // namespace
}  // namespace kadrex::tool
