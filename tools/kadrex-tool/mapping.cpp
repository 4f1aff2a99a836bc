// What db map-players and db map-clubs share: their arguments.
#include "mapping.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "databaseio/database.h"
#include "persistence/wholefile.h"
#include "programfolder.h"
#include "world/world.h"

namespace kadrex::tool {

// An exact, case-sensitive match against the flags collected by ParseMappingArguments.
bool SMappingArguments::Has(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// values keeps options in command-line order, so the first of a repeated option is returned.
std::optional<std::string> SMappingArguments::Value(std::string_view option) const {
    for (const auto& [name, value] : values) {
        if (name == option) {
            return value;
        }
    }
    return std::nullopt;
}

// --program and --report always take a value, as do the caller's options. A word listed in both
// options and flags is treated as an option. Any other "--" word fails. Exactly two operands must
// remain: the folder, then the table.
std::optional<SMappingArguments> ParseMappingArguments(std::span<const std::string> arguments,
                                                       std::span<const std::string_view> flags,
                                                       std::span<const std::string_view> options) {
    SMappingArguments parsed;
    std::vector<std::string> operands;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        const bool isOption = word == "--program" || word == "--report" ||
                              std::find(options.begin(), options.end(), word) != options.end();
        if (isOption) {
            // An option with no value behind it fails the whole parse.
            if (i + 1 >= arguments.size()) {
                return std::nullopt;
            }
            const std::string& value = arguments[++i];
            if (word == "--program") {
                parsed.program = value;
            } else if (word == "--report") {
                parsed.report = value;
            } else {
                parsed.values.emplace_back(word, value);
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

// A named program folder that cannot be found is an error. With no program folder named or found,
// an empty CWorld is loaded, which has no country list. No country file is required here, unlike
// in LoadDatabase.
std::unique_ptr<CWorld> LoadMappedDatabase(const SMappingArguments& arguments, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(arguments.folder, ec)) {
        error = arguments.folder + " is not a folder";
        return nullptr;
    }
    std::unique_ptr<CWorld> world;
    if (const auto program = FindProgramFolder(arguments.program, arguments.folder)) {
        world = CreateWorld(*program);
    } else if (!arguments.program.empty()) {
        error = NoProgramFolder(arguments.program, arguments.folder);
        return nullptr;
    } else {
        world = std::make_unique<CWorld>();
    }
    Load(*world, arguments.folder);
    return world;
}

// The file's bytes are copied into the string unchanged, with no decoding of the text.
std::optional<std::string> ReadTableFile(const std::string& path, std::string& error) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        error = "cannot read the table " + path;
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace kadrex::tool
