/*
 * Reads a mapping table from raw file bytes into rows of Windows-1252 fields. ReadMappingCsv first
 * settles the encoding (a byte-order mark, else a full UTF-8 check). SplitLines then splits and
 * converts the bytes line by line, and the lines are joined again for the spreadsheet parser.
 * After parsing, blank records are dropped and the header is checked against the expected columns.
 * Every later record's field count is checked too, and the function returns the data rows or the
 * first error. ParseZestId reads one id field of such a row.
 */
#include "admin/mappingcsv.h"

#include <algorithm>
#include <charconv>

#include "admin/csvtable.h"
#include "base/cp1252.h"

namespace kadrex {

namespace {

// The UTF-8 byte-order mark. A file that starts with it is read as UTF-8 without the full check,
// and the mark itself is dropped.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether `text` is valid UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t min = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte fixes the sequence length and the smallest code point that length may
        // carry. For example, C0 80 decodes to 0, below the minimum 0x80, and is refused as
        // overlong.
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            min = 0x80;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            min = 0x800;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            min = 0x10000;
            code = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text makes the whole text count as not UTF-8.
        if (i + length > text.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Blanks here are spaces and tabs only; an all-blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, so bytes above 127 must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Joins the column names with commas, as the header line should read, for the error messages.
std::string Joined(std::span<const std::string_view> columns) {
    std::string text;
    for (const std::string_view column : columns) {
        text += text.empty() ? "" : ",";
        text += column;
    }
    return text;
}

// The lines of `bytes`, each with its line end, converted to Windows-1252 when `utf8`; the
// error of the first line that cannot be taken.
std::optional<SMappingTableError> SplitLines(std::string_view bytes, bool utf8,
                                             std::vector<std::string>& lines) {
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find('\n', start);
        const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        const std::string_view line = bytes.substr(start, next - start);
        // The 1-based number of the line being read: the lines already taken plus one. A final
        // line without a line end still counts.
        const size_t number = lines.size() + 1;
        if (line.find('\0') != std::string_view::npos) {
            return SMappingTableError{number, "a NUL byte"};
        }
        if (utf8) {
            bool exact = true;
            lines.push_back(Utf8ToCp1252(line, &exact));
            if (!exact) {
                return SMappingTableError{number, "a character that Windows-1252 cannot hold"};
            }
        } else {
            lines.emplace_back(line);
        }
        start = next;
    }
    return std::nullopt;
}

}  // namespace

std::string SMappingTableError::Text() const {
    return "line " + std::to_string(line) + ": " + message;
}

SCsvTable ReadMappingCsv(std::string_view bytes, std::span<const std::string_view> columns) {
    SCsvTable table;
    bool utf8 = bytes.starts_with(kByteOrderMark);
    if (utf8) {
        bytes.remove_prefix(kByteOrderMark.size());
    } else {
        // Without a mark the whole file must pass the UTF-8 check; one invalid byte anywhere makes
        // every line read as Windows-1252.
        utf8 = IsValidUtf8(bytes);
    }
    // Converted line by line, so that a character Windows-1252 cannot hold names its line; the
    // line ends stay, and with them the lines the reader counts.
    std::vector<std::string> lines;
    if (auto error = SplitLines(bytes, utf8, lines)) {
        table.error = std::move(error);
        return table;
    }
    std::string text;
    text.reserve(bytes.size());
    for (const std::string& line : lines) {
        text += line;
    }
    const CCsvTable csv = CCsvTable::Parse(text);
    if (!csv.Ok()) {
        table.error = SMappingTableError{static_cast<size_t>(csv.ErrorLine()),
                                         "a quote out of place, or a quoted field left open"};
        return table;
    }
    std::vector<SCsvRow> rows;
    for (const CCsvTable::SRow& row : csv.Rows()) {
        if (row.count == 1 && Trimmed(csv.Cell(row, 0)).empty()) {
            continue;  // a line of blanks
        }
        // Keeps the parser's starting line of the record, so later errors name where that record
        // begins.
        SCsvRow read{static_cast<size_t>(row.line), {}};
        for (size_t i = 0; i < row.count; ++i) {
            read.fields.emplace_back(csv.Cell(row, i));
        }
        rows.push_back(std::move(read));
    }

    const std::string header = Joined(columns);
    if (rows.empty()) {
        table.error = SMappingTableError{1, "no header line \"" + header + "\""};
        return table;
    }
    const SCsvRow& first = rows.front();
    // The header must have exactly as many fields as there are columns. Each name is compared with
    // blanks trimmed and ASCII case folded, so " Id " matches a column "ID".
    bool headerMatches = first.fields.size() == columns.size();
    for (size_t i = 0; headerMatches && i < columns.size(); ++i) {
        headerMatches = EqualsIgnoringAsciiCase(Trimmed(first.fields[i]), columns[i]);
    }
    if (!headerMatches) {
        table.error = SMappingTableError{first.line, "the header must be \"" + header + "\""};
        return table;
    }
    // Every data record is checked before any is returned, so one record with a wrong field count
    // refuses the whole file.
    for (size_t r = 1; r < rows.size(); ++r) {
        const SCsvRow& row = rows[r];
        if (row.fields.size() != columns.size()) {
            table.error = SMappingTableError{
                row.line, std::to_string(columns.size()) + " fields expected (" + header + "), " +
                              std::to_string(row.fields.size()) + " found"};
            return table;
        }
    }
    // The header is dropped only after all checks, leaving the data records in file order.
    rows.erase(rows.begin());
    table.rows = std::move(rows);
    return table;
}

// from_chars into an unsigned type takes no sign, so "-1" and "+1" fail, and a value above
// 4294967295 fails as out of range. For example, " 42 " gives 42.
std::optional<uint32_t> ParseZestId(std::string_view field) {
    field = Trimmed(field);
    if (field.empty()) {
        return std::nullopt;
    }
    uint32_t value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace kadrex
