#include "admin/csvtable.h"

#include <csv.h>

#include <algorithm>

namespace kadrex {

// The state libcsv's callbacks fill while a text is fed to it line by line.
struct SCsvReader {
    CCsvTable& table;
    int line = 0;          // the line being fed
    bool rowOpen = false;  // a field of the current row was seen, or its line was fed
    size_t rowFirst = 0;   // its first cell
    int rowLine = 0;

    static void OnField(void* data, size_t length, void* reader) {
        auto& self = *static_cast<SCsvReader*>(reader);
        CCsvTable& t = self.table;
        t.cells_.emplace_back(t.text_.size(), length);
        if (length > 0) {
            t.text_.append(static_cast<const char*>(data), length);
        }
    }
    static void OnRowEnd(int, void* reader) {
        auto& self = *static_cast<SCsvReader*>(reader);
        CCsvTable& t = self.table;
        t.rows_.push_back({self.rowLine, self.rowFirst, t.cells_.size() - self.rowFirst});
        self.rowFirst = t.cells_.size();
        self.rowOpen = false;
    }
};

namespace {

// Blanks are part of a field: only an explicit quote makes a field special.
int NoSpace(unsigned char) {
    return 0;
}

bool IsBlankLine(std::string_view line) {
    for (char c : line) {
        if (c != '\r' && c != '\n') {
            return false;
        }
    }
    return true;
}

}  // namespace

CCsvTable CCsvTable::Parse(std::string_view bytes) {
    CCsvTable table;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    table.text_.reserve(bytes.size());
    // A field ends at each comma or line end outside quotes: room for them all at once.
    table.cells_.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), ',') +
                                             std::count(bytes.begin(), bytes.end(), '\n') + 1));
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        table.errorLine_ = 1;
        return table;
    }
    csv_set_space_func(&parser, NoSpace);
    SCsvReader reader{table};
    // Fed one line at a time, so that each row knows the line it starts on.
    size_t at = 0;
    bool failed = false;
    while (at < bytes.size() && !failed) {
        size_t end = bytes.find('\n', at);
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        const std::string_view line = bytes.substr(at, end - at);
        ++reader.line;
        if (!reader.rowOpen && !IsBlankLine(line)) {
            reader.rowOpen = true;
            reader.rowLine = reader.line;
        }
        if (csv_parse(&parser, line.data(), line.size(), SCsvReader::OnField, SCsvReader::OnRowEnd,
                      &reader) != line.size()) {
            failed = true;
        }
        at = end;
    }
    if (!failed && csv_fini(&parser, SCsvReader::OnField, SCsvReader::OnRowEnd, &reader) != 0) {
        failed = true;
    }
    if (failed) {
        table.errorLine_ = reader.rowOpen ? reader.rowLine : std::max(reader.line, 1);
    }
    csv_free(&parser);
    return table;
}

void CCsvTable::AppendField(std::string& out, std::string_view field) {
    bool quote = !field.empty() && (field.front() == ' ' || field.back() == ' ' ||
                                    field.front() == '\t' || field.back() == '\t');
    for (char c : field) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            quote = true;
            break;
        }
    }
    if (!quote) {
        out.append(field);
        return;
    }
    // Every character may double, and the two quotes around.
    const size_t start = out.size();
    out.resize(start + field.size() * 2 + 2);
    const size_t written =
        csv_write(out.data() + start, out.size() - start, field.data(), field.size());
    out.resize(start + written);
}

void CCsvTable::AppendRow(std::string& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendField(out, fields[i]);
    }
    out += "\r\n";
}

}  // namespace kadrex
