#pragma once
// The verbs of "kadrex-tool db" that compare databases and move tables to a spreadsheet and
// back (cmd_db_diff.cpp, cmd_db_table.cpp). Each takes the arguments behind its verb.

#include <span>
#include <string>

#include "command.h"  // kFound: a comparison that found differences

namespace kadrex::tool {

int DbDiff(std::span<const std::string> arguments);
int DbExportTable(std::span<const std::string> arguments);
int DbImportTable(std::span<const std::string> arguments);

// The usage lines of the three verbs, for "db --help".
extern const char* const kDbTablesUsage;

}  // namespace kadrex::tool
