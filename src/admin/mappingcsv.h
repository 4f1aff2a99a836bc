#pragma once
// The mapping tables' file form: a CSV file (RFC 4180: fields separated by commas, a field
// with commas, quotes or line breaks quoted with '"', a quote inside doubled) whose first
// record is a header naming the columns. The file is UTF-8 (with or without a byte-order mark)
// or Windows-1252: a file whose bytes are all valid UTF-8 is read as UTF-8, any other as
// Windows-1252. Fields come out as record text (Windows-1252), blanks around them kept (the
// tables tidy their texts themselves). Blank lines are passed over. The records are read by
// the spreadsheet reader of admin/csvtable.h.
//
// Reading is all or nothing: a file that breaks a rule is refused as a whole, with the number
// of the line (1-based) where the offending record begins.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

// Why a table file was refused.
struct SMappingTableError {
    size_t line = 0;      // 1-based line of the offending record
    std::string message;  // UTF-8
    // "line %d: %s".
    std::string Text() const;
};

struct SCsvRow {
    size_t line = 0;                  // where the record begins
    std::vector<std::string> fields;  // Windows-1252
};

struct SCsvTable {
    std::vector<SCsvRow> rows;  // the records behind the header, in file order
    std::optional<SMappingTableError> error;
};

// Reads a table whose header must be exactly `columns` (in this order, letter case and blanks
// around the names not counting) and whose every other record has that many fields. Refused:
// a file without header, another header, a record with another number of fields, a quote out
// of place, a quoted field left open at the end, a NUL byte, and in a UTF-8 file a character
// that Windows-1252 cannot hold.
SCsvTable ReadMappingCsv(std::string_view bytes, std::span<const std::string_view> columns);

// A Zest id field: decimal digits, blanks around them allowed, 0..4294967295.
std::optional<uint32_t> ParseZestId(std::string_view field);

}  // namespace kadrex
