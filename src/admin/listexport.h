#pragma once
// The list export of the editor's result lists: a title and rows of cells written as
// tab-separated text, as column-aligned text or as XML, lines ending in CR LF. Cells are
// written as they are (8-bit text, no XML escaping), each cut to 1023 characters.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

enum class EListExportFormat {
    kTabs = 1,     // "Séparé par tab"
    kAligned = 2,  // "Formaté avec espaces"
    kXml = 3,      // "Style XML"
};

// The string number of the save dialog's filter, in the order of EListExportFormat.
inline constexpr int kListExportFilterString = 865;

using ListExportRows = std::vector<std::vector<std::string>>;

// The file's bytes. `title` and the cells are Windows-1252 record text.
std::string ListExportText(EListExportFormat format, std::string_view title,
                           const ListExportRows& rows);
// Writes them to `file`, replacing it only when written whole; false when it was not written.
bool WriteListExport(const std::filesystem::path& file, EListExportFormat format,
                     std::string_view title, const ListExportRows& rows);

}  // namespace kadrex
