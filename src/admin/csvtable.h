#pragma once
// Spreadsheet text (CSV, RFC 4180) read and written through libcsv: fields separated by
// commas, quoted when they hold a comma, a double quote (doubled inside), a line break or
// blanks at either end; rows end in CR LF when written, CR LF or LF when read. A UTF-8
// byte-order mark at the start is passed over. Blanks around unquoted fields are kept.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

class CCsvTable {
public:
    struct SRow {
        int line = 0;  // the line of the file the row starts on, from 1
        size_t first = 0;
        size_t count = 0;
    };

    // Reads the whole text. A text that does not follow the rules (a quote inside an unquoted
    // field, text after a closing quote, a quoted field that never ends) stops the reading:
    // Ok() is then false and ErrorLine() names the line. Rows without any field (empty lines)
    // are not rows.
    static CCsvTable Parse(std::string_view bytes);

    bool Ok() const { return errorLine_ == 0; }
    int ErrorLine() const { return errorLine_; }
    const std::vector<SRow>& Rows() const { return rows_; }
    // The text of field `index` of `row` (0-based).
    std::string_view Cell(const SRow& row, size_t index) const {
        const auto& [offset, length] = cells_[row.first + index];
        return std::string_view(text_).substr(offset, length);
    }

    // Appends one field, quoted when needed, to `out`.
    static void AppendField(std::string& out, std::string_view field);
    // Appends the fields separated by commas, and CR LF.
    static void AppendRow(std::string& out, const std::vector<std::string>& fields);

private:
    friend struct SCsvReader;
    std::string text_;  // every field's text, one after another
    std::vector<std::pair<size_t, size_t>> cells_;
    std::vector<SRow> rows_;
    int errorLine_ = 0;
};

}  // namespace kadrex
