#pragma once
// The list export: a result list of the editor (duplicates, search results, ...) saved as text
// in one of three forms, the choices of the save dialog's filter in their order. Lines end in
// CR LF in every form.
//
//   tab-separated  the title line, then per row its cells separated by tabs
//   aligned        the title line, then per row each cell padded with blanks to the width of
//                  its column (its longest cell) plus one, without separators
//   XML            <list> with a <title> and one <row> of <col> elements per row
//
// The XML form escapes &, <, > and " in the title and cells, and names the encoding its bytes
// really are in, so any XML reader takes the file as it stands.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kadrex {

// The forms in the order of the save dialog's filter (its choices 1, 2 and 3).
enum class EListForm { kTabs = 1, kAligned = 2, kXml = 3 };

// The string number of the save dialog's filter, its choices in the order of EListForm.
inline constexpr int kListExportFilterString = 865;

// What the list's texts are: record text (the editor's files) or UTF-8 (the tool's output).
enum class EListEncoding { kWindows1252, kUtf8 };

// A cell's text is taken with at most this many characters.
inline constexpr size_t kMaxListCell = 1023;

struct SListTable {
    std::string title;                           // may be empty
    std::vector<std::string> columns;            // the column titles, written as the first row
    std::vector<std::vector<std::string>> rows;  // the cells of each row, in column order
};

// The bytes of the export.
std::string FormatList(const SListTable& table, EListForm form, EListEncoding encoding);

// Writes the export of a list of record text into `path`, replacing it whole or not at all.
// False when the file could not be written (an existing file is then left as it was).
bool WriteListFile(const std::filesystem::path& path, const SListTable& table, EListForm form);

}  // namespace kadrex
