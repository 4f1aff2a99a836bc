#pragma once
// Where the load repair passes report what they changed, one line per change. Loading takes
// an optional log; without one the passes repair silently.

#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

// One value a load changed: where it stands (the file, the record, the field) and its text in
// the file and as the next save writes it. Texts are Windows-1252, as in the files.
struct SLoadChange {
    std::string file;    // "Country14.sav"
    std::string record;  // "club 3 (FC Beispiel), player Hans Müller (id 17)"; may be empty
    std::string field;   // "joined year"; empty for a record as a whole
    std::string before;  // the file's text, "(none)" where the file has no such value
    std::string after;   // the text the next save writes, "(none)" where it writes none

    friend bool operator==(const SLoadChange&, const SLoadChange&) = default;
};

class CRepairLog {
public:
    virtual ~CRepairLog() = default;
    // One change, as a line of text (record text is Windows-1252, as in the files).
    virtual void Report(std::string_view line) { lines.emplace_back(line); }
    // One value a load changed.
    virtual void Change(SLoadChange change) { changes.push_back(std::move(change)); }

    std::vector<std::string> lines;
    std::vector<SLoadChange> changes;
};

// "file, record, field: before → after" as UTF-8 (the parts that are empty left out).
std::string FormatLoadChange(const SLoadChange& change);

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
