/*
 * Converts the program's '|'-separated file filters into the ";;"-separated form the dialogs take.
 * The input is split into description/pattern pairs, each pattern list is cleaned, and each
 * description is rebuilt with its patterns in parentheses. The helpers return string_views into
 * the input, so nothing is copied until the result string is built.
 */
#include "shell/filefilter.h"

#include <vector>

namespace kadrex {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The `<=` keeps empty parts: "a|" gives "a" and "", "a||b" gives "a", "" and "b", and an
    // empty text gives one empty part.
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        parts.push_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return parts;
}

std::string_view Trim(std::string_view text) {
    // Only blanks are trimmed; tabs and other white space stay.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// "Fichiers (*.tdb)" -> "Fichiers": the dialog shows the real patterns instead.
std::string_view WithoutPatternList(std::string_view description) {
    description = Trim(description);
    if (!description.empty() && description.back() == ')') {
        // rfind takes the last '(': "A (b) (*.x)" becomes "A (b)".
        const size_t open = description.rfind('(');
        if (open != std::string_view::npos) {
            description = Trim(description.substr(0, open));
        }
    }
    return description;
}

}  // namespace

std::string DialogFileFilter(std::string_view pairs) {
    std::string result;
    const std::vector<std::string_view> parts = Split(pairs, '|');
    // Parts are read in pairs, and a trailing description without a pattern part is ignored:
    // "Tdb|*.tdb|All" uses only the first pair.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        for (std::string_view pattern : Split(parts[i + 1], ';')) {
            pattern = Trim(pattern);
            if (pattern.empty()) {
                continue;
            }
            if (!patterns.empty()) {
                patterns += ' ';
            }
            // Example: "Fichiers (*.tdb)|*.tdb; *.*" gives "Fichiers (*.tdb *)".
            patterns += pattern == "*.*" ? std::string_view("*") : pattern;
        }
        if (patterns.empty()) {
            // A pair whose pattern parts are all blank produces no entry and no ";;".
            continue;
        }
        if (!result.empty()) {
            result += ";;";
        }
        result += WithoutPatternList(parts[i]);
        result += " (";
        result += patterns;
        result += ')';
    }
    return result;
}

}  // namespace kadrex
