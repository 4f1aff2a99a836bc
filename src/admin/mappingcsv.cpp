#include "admin/mappingcsv.h"

#include <csv.h>

#include <algorithm>
#include <charconv>

#include "base/cp1252.h"

namespace kadrex {

namespace {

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

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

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
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string Joined(std::span<const std::string_view> columns) {
    std::string text;
    for (const std::string_view column : columns) {
        text += text.empty() ? "" : ",";
        text += column;
    }
    return text;
}

// What the parser's callbacks fill. Lines are 1-based.
struct SParseState {
    const std::vector<std::string>* lines = nullptr;
    size_t line = 0;       // the line being fed to the parser
    size_t nextStart = 1;  // the first line after the last record
    std::vector<std::string> fields;
    std::vector<SCsvRow> rows;

    // The line where the record ending (or failing) now began: the first line since the last
    // record that holds more than blanks.
    size_t RecordStart() const {
        for (size_t l = nextStart; l < line; ++l) {
            if (!IsBlankLine((*lines)[l - 1])) {
                return l;
            }
        }
        return line;
    }
};

void OnField(void* text, size_t length, void* data) {
    auto* state = static_cast<SParseState*>(data);
    state->fields.emplace_back(static_cast<const char*>(text), length);
}

void OnRecordEnd(int, void* data) {
    auto* state = static_cast<SParseState*>(data);
    SCsvRow row{state->RecordStart(), std::move(state->fields)};
    state->fields.clear();
    state->nextStart = state->line + 1;
    if (row.fields.size() == 1 && Trimmed(row.fields[0]).empty()) {
        return;  // a line of blanks
    }
    state->rows.push_back(std::move(row));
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
        utf8 = IsValidUtf8(bytes);
    }
    std::vector<std::string> lines;
    if (auto error = SplitLines(bytes, utf8, lines)) {
        table.error = std::move(error);
        return table;
    }

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        table.error = SMappingTableError{1, "not enough memory to read the table"};
        return table;
    }
    SParseState state;
    state.lines = &lines;
    bool parsed = true;
    for (const std::string& line : lines) {
        ++state.line;
        if (csv_parse(&parser, line.data(), line.size(), OnField, OnRecordEnd, &state) !=
            line.size()) {
            parsed = false;
            break;
        }
    }
    if (parsed) {
        state.line = lines.size() + 1;  // the end: a record still open began before it
        parsed = csv_fini(&parser, OnField, OnRecordEnd, &state) == 0;
    }
    const int status = csv_error(&parser);
    csv_free(&parser);
    if (!parsed) {
        const size_t line =
            std::clamp<size_t>(state.RecordStart(), 1, std::max<size_t>(lines.size(), 1));
        table.error = SMappingTableError{
            line, status == CSV_EPARSE ? "a quote out of place, or a quoted field left open"
                                       : "not enough memory to read the table"};
        return table;
    }

    const std::string header = Joined(columns);
    if (state.rows.empty()) {
        table.error = SMappingTableError{1, "no header line \"" + header + "\""};
        return table;
    }
    const SCsvRow& first = state.rows.front();
    bool headerMatches = first.fields.size() == columns.size();
    for (size_t i = 0; headerMatches && i < columns.size(); ++i) {
        headerMatches = EqualsIgnoringAsciiCase(Trimmed(first.fields[i]), columns[i]);
    }
    if (!headerMatches) {
        table.error = SMappingTableError{first.line, "the header must be \"" + header + "\""};
        return table;
    }
    for (size_t r = 1; r < state.rows.size(); ++r) {
        const SCsvRow& row = state.rows[r];
        if (row.fields.size() != columns.size()) {
            table.error = SMappingTableError{
                row.line, std::to_string(columns.size()) + " fields expected (" + header + "), " +
                              std::to_string(row.fields.size()) + " found"};
            return table;
        }
    }
    state.rows.erase(state.rows.begin());
    table.rows = std::move(state.rows);
    return table;
}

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
