#pragma once
// kadrex-tool db map-players and db map-clubs: the ID mapping of the administration menu from
// the command line, with the tables of CSV files (README: "Mapping tables").

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kadrex {
class CWorld;
}

namespace kadrex::tool {

// Each runs with the arguments behind its verb and returns an exit code: kOk, kFound when some
// person or club was not found, kFailed (one line on stderr), kUsage (nothing printed).
int MapPlayers(std::span<const std::string> arguments);
int MapClubs(std::span<const std::string> arguments);

// The arguments both take: [--program FOLDER] DIR TABLE [--report FILE], the flags given in
// `flags` (without value) and the options in `options` (with a value, kept in `values`).
struct SMappingArguments {
    std::string program;
    std::string folder;
    std::string table;
    std::string report;  // empty: no report
    std::vector<std::string> flags;
    std::vector<std::pair<std::string, std::string>> values;

    bool Has(std::string_view flag) const;
    std::optional<std::string> Value(std::string_view option) const;
};
std::optional<SMappingArguments> ParseMappingArguments(std::span<const std::string> arguments,
                                                       std::span<const std::string_view> flags,
                                                       std::span<const std::string_view> options);

// Loads the database folder of `arguments` into a new world named by the program folder
// (--program, else the parent of the folder when it is one); null with `error` set when the
// folder is not one or --program names no program folder.
std::unique_ptr<CWorld> LoadMappedDatabase(const SMappingArguments& arguments, std::string& error);
// The bytes of the table file; none with `error` set when it cannot be read.
std::optional<std::string> ReadTableFile(const std::string& path, std::string& error);

}  // namespace kadrex::tool
