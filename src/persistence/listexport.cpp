/*
 * Builds a list export as bytes in memory and, through WriteListFile, writes it to a file in one
 * atomic replacement. FormatList joins the header row and the data rows via AllRows and cuts every
 * cell with Cell before writing it. The aligned form first measures the cut cells with Characters
 * and then pads them, so measuring and padding see the same text. The encoding changes only how
 * characters are counted (bytes, or UTF-8 lead bytes) and the name in the XML declaration.
 */
#include "persistence/listexport.h"

#include <algorithm>
#include <string_view>

#include "platform/atomicfile.h"

namespace kadrex {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsContinuation(char c) {
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx, so counting the other bytes counts
    // characters.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The cell as it is written: at most kMaxListCell characters.
std::string_view Cell(std::string_view text, EListEncoding encoding) {
    if (encoding == EListEncoding::kWindows1252) {
        return text.substr(0, std::min(text.size(), kMaxListCell));
    }
    // The UTF-8 cut lands on the lead byte of the first character past the limit, so a multi-byte
    // character is never split: with the limit 1023, the text ends just before the 1024th
    // character's first byte.
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(text[i]) && characters++ == kMaxListCell) {
            return text.substr(0, i);
        }
    }
    // Text of at most kMaxListCell characters comes back whole.
    return text;
}

size_t Characters(std::string_view text, EListEncoding encoding) {
    if (encoding == EListEncoding::kWindows1252) {
        return text.size();
    }
    // One lead byte per character: "né" in UTF-8 is three bytes and counts as 2.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

// Character data for XML: the markup characters as entities, and the control characters XML
// does not allow (all below 0x20 but tab, line feed and carriage return) as blanks.
std::string XmlText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                // Replacing a forbidden control byte with a blank keeps the output length and the
                // position of every other character.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                    escaped += ' ';
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

// The header row and the rows, as one list of rows.
std::vector<const std::vector<std::string>*> AllRows(const SListTable& table) {
    std::vector<const std::vector<std::string>*> rows;
    // With no column titles, no header row is written, not even an empty line.
    if (!table.columns.empty()) {
        rows.push_back(&table.columns);
    }
    for (const auto& row : table.rows) {
        rows.push_back(&row);
    }
    return rows;
}

}  // namespace

std::string FormatList(const SListTable& table, EListForm form, EListEncoding encoding) {
    const auto rows = AllRows(table);
    std::string out;
    switch (form) {
        case EListForm::kTabs:
            out.append(table.title).append(kLineEnd);
            for (const auto* row : rows) {
                for (size_t i = 0; i < row->size(); ++i) {
                    if (i > 0) {
                        out += '\t';
                    }
                    out.append(Cell((*row)[i], encoding));
                }
                out.append(kLineEnd);
            }
            break;
        case EListForm::kAligned: {
            std::vector<size_t> widths;
            for (const auto* row : rows) {
                // Rows may differ in length, so the width list grows to the longest row seen, new
                // columns starting at 0.
                widths.resize(std::max(widths.size(), row->size()), 0);
                for (size_t i = 0; i < row->size(); ++i) {
                    // Widths come from the cut cells, the same text the loop below writes, so the
                    // padding arithmetic never goes negative.
                    widths[i] =
                        std::max(widths[i], Characters(Cell((*row)[i], encoding), encoding));
                }
            }
            out.append(table.title).append(kLineEnd);
            for (const auto* row : rows) {
                for (size_t i = 0; i < row->size(); ++i) {
                    const std::string_view cell = Cell((*row)[i], encoding);
                    out.append(cell);
                    // A cell gets width + 1 minus its own characters in blanks: with width 5, "ab"
                    // gets 4 and the widest cell gets 1; the last cell of a row is padded too.
                    out.append(widths[i] + 1 - Characters(cell, encoding), ' ');
                }
                out.append(kLineEnd);
            }
            break;
        }
        case EListForm::kXml:
            out.append("<?xml version=\"1.0\" encoding=\"");
            out.append(encoding == EListEncoding::kUtf8 ? "UTF-8" : "windows-1252");
            out.append("\"?>").append(kLineEnd);
            out.append("<list>").append(kLineEnd);
            out.append("\t<title>")
                .append(XmlText(table.title))
                .append("</title>")
                .append(kLineEnd);
            for (const auto* row : rows) {
                out.append("\t<row>").append(kLineEnd);
                for (const std::string& cell : *row) {
                    out.append("\t\t<col>")
                        .append(XmlText(Cell(cell, encoding)))
                        .append("</col>")
                        .append(kLineEnd);
                }
                out.append("\t</row>").append(kLineEnd);
            }
            out.append("\t</list>").append(kLineEnd);
            break;
    }
    return out;
}

bool WriteListFile(const std::filesystem::path& path, const SListTable& table, EListForm form) {
    // Always formats as Windows-1252, the encoding of record text.
    return platform::WriteFileAtomically(path,
                                         FormatList(table, form, EListEncoding::kWindows1252));
}

}  // namespace kadrex
