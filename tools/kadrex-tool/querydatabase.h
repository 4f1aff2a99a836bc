#pragma once
// What the query verbs of "db" share: loading the database they look into, and printing a
// result list in one of the list export forms.

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/cp1252.h"
#include "databaseio/database.h"
#include "persistence/listexport.h"
#include "platform/paths.h"
#include "world/world.h"

namespace kadrex::tool {

// The form named by --format: "tsv" (the default), "aligned" or "xml".
inline std::optional<EListForm> ParseListForm(std::string_view name) {
    if (name == "tsv") {
        return EListForm::kTabs;
    }
    if (name == "aligned") {
        return EListForm::kAligned;
    }
    if (name == "xml") {
        return EListForm::kXml;
    }
    return std::nullopt;
}

// Loads the database folder `folder` into a new world named by the program folder's country
// list when `program` is given. nullptr with a reason when the folder is missing or holds no
// database file (no "Country%d.sav", "Without.sav" or "Rules.sav").
inline std::unique_ptr<CWorld> LoadQueriedDatabase(const std::string& program,
                                                   const std::filesystem::path& folder,
                                                   std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = folder.string() + " is not a folder";
        return nullptr;
    }
    if (!program.empty() && !std::filesystem::is_directory(program, ec)) {
        error = program + " is not a folder";
        return nullptr;
    }
    bool any =
        std::filesystem::is_regular_file(platform::FindCaseInsensitive(WithoutFilePath(folder)),
                                         ec) ||
        std::filesystem::is_regular_file(platform::FindCaseInsensitive(RulesFilePath(folder)), ec);
    for (int n = kFirstCountry; n <= kLastCountry && !any; ++n) {
        any = std::filesystem::is_regular_file(
            platform::FindCaseInsensitive(CountryFilePath(folder, n)), ec);
    }
    if (!any) {
        error = folder.string() + " holds no database (no Country*.sav, Rules.sav or Without.sav)";
        return nullptr;
    }
    auto world = program.empty() ? std::make_unique<CWorld>() : CreateWorld(program);
    Load(*world, folder);
    return world;
}

// The list in UTF-8, as the tool prints it.
inline SListTable ListInUtf8(SListTable table) {
    table.title = Cp1252ToUtf8(table.title);
    for (std::string& column : table.columns) {
        column = Cp1252ToUtf8(column);
    }
    for (auto& row : table.rows) {
        for (std::string& cell : row) {
            cell = Cp1252ToUtf8(cell);
        }
    }
    return table;
}

// Prints the list of record text in `form`, UTF-8; false when the output failed.
inline bool PrintList(const SListTable& table, EListForm form) {
    std::cout << FormatList(ListInUtf8(table), form, EListEncoding::kUtf8);
    return static_cast<bool>(std::cout.flush());
}

}  // namespace kadrex::tool
