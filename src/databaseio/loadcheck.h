#pragma once
// What a load changed: each file of a database folder that a save writes (the country files,
// the rules, the players without a club, the person extras) is compared, record by record and
// value by value, with the text the loaded world is saved as. Every value that differs is one
// change: "file, record, field: value in the file → value the next save writes". So a name
// cleaned or cut to its width, a date, talent or foot put right, a person id given anew, a
// history entry that lost its club, a value the repair passes changed, and a record that was
// dropped or added all show, each once; a folder that loads and saves back byte for byte gives
// none.
//
// Lines compare as the reader reads them: line ends (CR LF or LF) and comment lines do not
// count. Files the folder lacks are not compared (a load changes nothing of them).

#include <filesystem>
#include <string_view>

namespace kadrex {

class CRepairLog;
class CWorld;

// Compares the file text `before` (named `file` in the changes) with `after` and reports each
// value that differs to `log`.
void CompareSavedText(std::string_view file, std::string_view before, std::string_view after,
                      CRepairLog& log);

// Reports to `log` every value of the files of `folder` that differs from what saving `world`
// (just loaded from `folder`) writes. Rebuilds the world's text club numbering, as a save does;
// changes nothing else.
void ReportLoadChanges(CWorld& world, const std::filesystem::path& folder, CRepairLog& log);

}  // namespace kadrex
