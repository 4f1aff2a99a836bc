#pragma once
// Where the load repair passes report what they changed, one line per change. Loading takes
// an optional log; without one the passes repair silently.

#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

class CRepairLog {
public:
    virtual ~CRepairLog() = default;
    // One change, as a line of text (record text is Windows-1252, as in the files).
    virtual void Report(std::string_view line) { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

// Reports `line` when `log` is given.
inline void ReportRepair(CRepairLog* log, std::string_view line) {
    if (log != nullptr) {
        log->Report(line);
    }
}

// Reports, prefixed with `what`, each line of the record text `after` that differs from the
// same line of `before` (one line per change). The record writers write a fixed sequence of
// lines, so the text of a record before and after a repair pairs up line by line.
void ReportDifferences(CRepairLog* log, std::string_view what, std::string_view before,
                       std::string_view after);

// Runs `repair()` on a record. With a log, reports what it changed in the record's text form
// `textOf()`, prefixed with `what()`; neither is computed when the passes run silently.
template <typename TextOf, typename Repair, typename What>
void RepairReported(CRepairLog* log, TextOf&& textOf, Repair&& repair, What&& what) {
    if (log == nullptr) {
        repair();
        return;
    }
    const std::string before = textOf();
    repair();
    ReportDifferences(log, what(), before, textOf());
}

}  // namespace kadrex
