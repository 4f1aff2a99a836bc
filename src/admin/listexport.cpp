/*
 * Turns a title and rows of cells into one of three text layouts and writes them to a file.
 * ListExportText builds the whole file in memory as tab-separated, space-aligned or XML text, each
 * cell first cut by Cut. WriteListExport hands that string to the atomic file writer, so a failed
 * write leaves any earlier file in place.
 */
#include "admin/listexport.h"

#include <algorithm>

#include "platform/atomicfile.h"

namespace kadrex {

namespace {

// Longest cell kept, in bytes; a longer cell loses its tail. The title is not cut.
constexpr size_t kMaxCell = 1023;

std::string_view Cut(std::string_view cell) {
    return cell.substr(0, std::min(cell.size(), kMaxCell));
}

}  // namespace

std::string ListExportText(EListExportFormat format, std::string_view title,
                           const ListExportRows& rows) {
    std::string out;
    switch (format) {
        case EListExportFormat::kTabs:
            out.append(title).append("\r\n");
            for (const auto& row : rows) {
                for (size_t i = 0; i < row.size(); ++i) {
                    out.append(Cut(row[i]));
                    if (i + 1 < row.size()) {
                        out += '\t';
                    }
                }
                out += "\r\n";
            }
            break;
        // Two passes. The first finds each column's widest cut cell over all rows, whatever their
        // length. The second pads every cell to that width plus one space, so a column with cells
        // of widths 3 and 7 gives 8 characters per cell, the last column included.
        case EListExportFormat::kAligned: {
            std::vector<size_t> widths;
            for (const auto& row : rows) {
                widths.resize(std::max(widths.size(), row.size()), 0);
                for (size_t i = 0; i < row.size(); ++i) {
                    widths[i] = std::max(widths[i], Cut(row[i]).size());
                }
            }
            out.append(title).append("\r\n");
            for (const auto& row : rows) {
                for (size_t i = 0; i < row.size(); ++i) {
                    const std::string_view cell = Cut(row[i]);
                    out.append(cell);
                    out.append(widths[i] + 1 - cell.size(), ' ');
                }
                out += "\r\n";
            }
            break;
        }
        case EListExportFormat::kXml:
            out += "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<list>\r\n";
            out.append("\t<title>").append(title).append("</title>\r\n");
            for (const auto& row : rows) {
                out += "\t<row>\r\n";
                for (const std::string& cell : row) {
                    out.append("\t\t<col>").append(Cut(cell)).append("</col>\r\n");
                }
                out += "\t</row>\r\n";
            }
            out += "\t</list>\r\n";
            break;
    }
    return out;
}

bool WriteListExport(const std::filesystem::path& file, EListExportFormat format,
                     std::string_view title, const ListExportRows& rows) {
    return platform::WriteFileAtomically(file, ListExportText(format, title, rows));
}

}  // namespace kadrex
