/*
 * Formats single load changes and compares a record's text before and after a repair, line by
 * line. SplitLines gives ReportDifferences the lines it pairs up.
 */
#include "world/repairlog.h"

#include <algorithm>

#include "base/cp1252.h"

namespace kadrex {

namespace {

// Splits at '\n' and drops one trailing '\r' from each line. A final line break adds no empty
// line: "a\n\nb" gives "a", "", "b", while "a\n" gives only "a". An empty text gives no lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::string FormatLoadChange(const SLoadChange& change) {
    std::string where = change.file;
    // Record and field are joined with ", " only when they are set, with no leading comma when the
    // file part is empty. File "Country14.sav" with field "joined year" gives "Country14.sav,
    // joined year".
    for (const std::string* part : {&change.record, &change.field}) {
        if (!part->empty()) {
            where += (where.empty() ? "" : ", ") + *part;
        }
    }
    return Cp1252ToUtf8(where) + ": " + Cp1252ToUtf8(change.before) + " \u2192 " +
           Cp1252ToUtf8(change.after);
}

void ReportDifferences(CRepairLog* log, std::string_view what, std::string_view before,
                       std::string_view after) {
    if (log == nullptr || before == after) {
        return;
    }
    const auto a = SplitLines(before);
    const auto b = SplitLines(after);
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string_view x = i < a.size() ? a[i] : std::string_view("(none)");
        const std::string_view y = i < b.size() ? b[i] : std::string_view("(none)");
        if (x != y) {
            std::string line(what);
            line += ", line " + std::to_string(i + 1) + ": \"";
            line.append(x);
            line += "\" -> \"";
            line.append(y);
            line += "\"";
            log->Report(line);
        }
    }
}

}  // namespace kadrex
