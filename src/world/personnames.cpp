/*
 * Builds the names the person lists show and the keys the searches compare. A 256-entry fold
 * table, computed at compile time, maps each record byte to itself or a replacement. Ligature
 * bytes are expanded to two letters outside that table. A second table applies Capital on top of
 * the fold, so the search form needs one lookup per byte. FoldName and SearchFormInto walk the
 * name the same way and stop at kMaxFoldedName bytes. WildcardMatch then matches a whole text
 * against a typed pattern.
 */
#include "world/personnames.h"

#include <array>

#include "world/player.h"

namespace kadrex {

namespace {

// What each Windows-1252 byte folds to; the ligatures are handled apart.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> table{};
    // Starts as the identity, so every byte not overridden below maps to itself.
    for (int i = 0; i < 256; ++i) {
        table[static_cast<size_t>(i)] = static_cast<unsigned char>(i);
    }
    // Sets every code from `from` to `to`, both included, to the same base letter.
    auto range = [&table](int from, int to, char base) {
        for (int i = from; i <= to; ++i) {
            table[static_cast<size_t>(i)] = static_cast<unsigned char>(base);
        }
    };
    auto set = [&table](int code, char to) {
        table[static_cast<size_t>(code)] = static_cast<unsigned char>(to);
    };
    for (int code : {0x60, 0x91, 0x92, 0xB4}) {
        set(code, '\'');
    }
    set(0x82, ',');
    for (int code : {0x84, 0x93, 0x94}) {
        set(code, '"');
    }
    set(0x96, '-');
    set(0x8A, 'S');
    set(0x9A, 's');
    set(0x8E, 'Z');
    set(0x9E, 'z');
    set(0x9F, 'Y');
    set(0xDD, 'Y');
    set(0xFD, 'y');
    set(0xFF, 'y');
    set(0xA1, 'i');
    set(0xA2, 'c');
    set(0xBF, '?');
    range(0xC0, 0xC5, 'A');
    range(0xE0, 0xE5, 'a');
    set(0xC7, 'C');
    set(0xE7, 'c');
    range(0xC8, 0xCB, 'E');
    range(0xE8, 0xEB, 'e');
    range(0xCC, 0xCF, 'I');
    range(0xEC, 0xEF, 'i');
    set(0xD0, 'D');
    set(0xF0, 'd');
    set(0xD1, 'N');
    set(0xF1, 'n');
    range(0xD2, 0xD6, 'O');
    set(0xD8, 'O');
    range(0xF2, 0xF6, 'o');
    set(0xF8, 'o');
    set(0xD7, 'x');
    range(0xD9, 0xDC, 'U');
    range(0xF9, 0xFC, 'u');
    return table;
}

constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

// The two letters of a ligature, or nullptr for any other byte.
constexpr const char* Ligature(unsigned char byte) {
    switch (byte) {
        case 0x8C:
            return "CE";  // Œ
        case 0x9C:
            return "ce";  // œ
        case 0xC6:
            return "AE";  // Æ
        case 0xE6:
            return "ae";  // æ
        case 0xDF:
            return "ss";  // ß
        default:
            return nullptr;
    }
}

// Raises only the ASCII lower-case letters and the one byte below. Digits, punctuation, capitals
// and every other byte come back unchanged.
constexpr unsigned char Capital(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') {
        return static_cast<unsigned char>(byte - 'a' + 'A');
    }
    if (byte == 0xFE) {  // þ; the other accented letters are folded away
        return 0xDE;
    }
    return byte;
}

// Folding and capitals in one step, ligatures aside.
constexpr std::array<unsigned char, 256> MakeSearchTable() {
    std::array<unsigned char, 256> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        // Folds first, then capitalises, so any byte the fold turns into a lower-case ASCII letter
        // ends up as that letter's capital.
        table[i] = Capital(kFold[i]);
    }
    return table;
}

constexpr std::array<unsigned char, 256> kSearch = MakeSearchTable();

}  // namespace

std::string DisplayName(std::string_view firstName, std::string_view surname) {
    // For example, "Jean" and "Dupont" give "Dupont, J.". An empty surname gives "Jean", and both
    // empty give an empty string.
    if (!surname.empty() && !firstName.empty()) {
        std::string name(surname);
        name += ", ";
        name += firstName.front();
        name += '.';
        return name;
    }
    if (!surname.empty()) {
        return std::string(surname);
    }
    return std::string(firstName);
}

std::string DisplayName(const CPlayer* person) {
    if (person == nullptr) {
        // A missing person shows a single blank rather than an empty string.
        return " ";
    }
    return DisplayName(person->firstName.view(), person->surname.view());
}

std::string FoldName(std::string_view name) {
    std::string folded;
    // Reserves a few bytes beyond the input for ligature expansion, but never more than the
    // maximum.
    folded.reserve(name.size() < kMaxFoldedName ? name.size() + 4 : kMaxFoldedName);
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (const char* pair = Ligature(byte)) {
            // When only one byte of room is left, a ligature is cut after its first letter.
            for (const char* p = pair; *p != '\0' && folded.size() < kMaxFoldedName; ++p) {
                folded += *p;
            }
        } else if (folded.size() < kMaxFoldedName) {
            folded += static_cast<char>(kFold[byte]);
        }
        // Stops once the limit is reached; any further input bytes are dropped.
        if (folded.size() >= kMaxFoldedName) {
            break;
        }
    }
    return folded;
}

std::string SearchForm(std::string_view name) {
    // The buffer is not initialised; only the bytes SearchFormInto reports as written are copied
    // out.
    char form[kMaxFoldedName];
    return std::string(form, SearchFormInto(name, form));
}

size_t SearchFormInto(std::string_view name, char* out) {
    size_t n = 0;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (const char* pair = Ligature(byte)) {
            for (const char* p = pair; *p != '\0' && n < kMaxFoldedName; ++p) {
                // Ligature letters skip kSearch and go straight through Capital, so a lower-case
                // pair comes out in capitals.
                out[n++] = static_cast<char>(Capital(static_cast<unsigned char>(*p)));
            }
        } else if (n < kMaxFoldedName) {
            out[n++] = static_cast<char>(kSearch[byte]);
        }
        if (n >= kMaxFoldedName) {
            break;
        }
    }
    return n;
}

bool WildcardMatch(std::string_view text, std::string_view pattern) {
    // Greedy with one step back to the last star: a later star can always absorb what an
    // earlier one would, so trying again from the last star alone is enough.
    size_t t = 0;
    size_t p = 0;
    // npos means no star has been seen yet, so a mismatch before any star fails at once.
    size_t starPattern = std::string_view::npos;
    size_t starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starText = t;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern + 1;
            // On a mismatch the last star takes one more text character, and matching resumes
            // right after the star. With text "abcbd" and pattern "*bd", the star first takes
            // nothing, then "ab", then "abc", and the match ends with "bd".
            t = ++starText;
        } else {
            return false;
        }
    }
    // Trailing stars can match the empty rest, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    // For an empty text the loop above never runs, so only a pattern that is empty or made only of
    // stars matches it.
    return p == pattern.size();
}

}  // namespace kadrex
