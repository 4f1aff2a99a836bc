/*
 * Compares Windows-1252 names through a 256-entry fold table built at compile time. The table
 * starts as identity and then maps accented letters, typographic quotes and dashes to plain bytes,
 * keeping case. CompareNames walks both names with separate indices, so a ligature byte on one
 * side can consume two letters on the other. NormaliseBlanks tidies whitespace beforehand.
 * LowerCp1252 and CompareIgnoringCase give a separate order that folds case but keeps accents.
 */
#include "base/namecompare.h"

#include <array>
#include <cstdint>

namespace kadrex {

namespace {

constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[static_cast<size_t>(c)] = static_cast<unsigned char>(c);
    }
    // set overrides one byte; range overrides an inclusive span, so range(0xC0, 0xC5, 'A') covers
    // six bytes.
    auto set = [&table](int from, char to) {
        table[static_cast<size_t>(from)] = static_cast<unsigned char>(to);
    };
    auto range = [&set](int first, int last, char to) {
        for (int c = first; c <= last; ++c) {
            set(c, to);
        }
    };
    for (int c : {0x60, 0x91, 0x92, 0xB4}) {
        set(c, '\'');
    }
    set(0x82, ',');
    for (int c : {0x84, 0x93, 0x94}) {
        set(c, '"');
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
    // The span stops at 0xC5 and resumes at 0xC7, so 0xC6 stays itself; LigatureLetters gives its
    // two letters. Likewise 0xDF, 0xE6, 0x8C and 0x9C are left out of the table.
    range(0xC0, 0xC5, 'A');
    set(0xC7, 'C');
    range(0xC8, 0xCB, 'E');
    range(0xCC, 0xCF, 'I');
    set(0xD0, 'D');
    set(0xD1, 'N');
    range(0xD2, 0xD6, 'O');
    set(0xD8, 'O');
    set(0xD7, 'x');
    range(0xD9, 0xDC, 'U');
    range(0xE0, 0xE5, 'a');
    set(0xE7, 'c');
    range(0xE8, 0xEB, 'e');
    range(0xEC, 0xEF, 'i');
    set(0xF1, 'n');
    range(0xF2, 0xF6, 'o');
    set(0xF8, 'o');
    range(0xF9, 0xFC, 'u');
    return table;
}

constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();

// The two letters a ligature stands for; empty for any other byte.
constexpr std::string_view LigatureLetters(unsigned char c) {
    switch (c) {
        case 0x8C:
            return "OE";
        case 0x9C:
            return "oe";
        case 0xC6:
            return "AE";
        case 0xE6:
            return "ae";
        case 0xDF:
            return "ss";
        default:
            return {};
    }
}

// Whether `text` at `at` holds the two (folded) letters of `ligature`.
bool HoldsLigature(std::string_view text, size_t at, std::string_view ligature) {
    // Needs two bytes left at `at`. The other side is compared folded, so an accented letter there
    // still matches a plain ligature letter.
    return !ligature.empty() && at + 1 < text.size() &&
           kFold[static_cast<unsigned char>(text[at])] == static_cast<unsigned char>(ligature[0]) &&
           kFold[static_cast<unsigned char>(text[at + 1])] ==
               static_cast<unsigned char>(ligature[1]);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

}  // namespace

// Example: "  a\t\tb " becomes "a b". Leading blanks are dropped while result is empty, the tab
// run collapses because result already ends in a blank, and the trailing blank is popped.
bool NormaliseBlanks(std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (!IsBlank(c)) {
            result += c;
        } else if (!result.empty() && result.back() != ' ') {
            result += ' ';
        }
    }
    if (!result.empty() && result.back() == ' ') {
        result.pop_back();
    }
    // Leaves text untouched and reports no change when nothing differs.
    if (result == text) {
        return false;
    }
    text = std::move(result);
    return true;
}

unsigned char FoldNameChar(unsigned char c) {
    return kFold[c];
}

int CompareNames(std::string_view a, std::string_view b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        // Equality is tested first, so the same ligature byte on both sides matches one for one.
        if (kFold[ca] == kFold[cb]) {
            ++i;
            ++j;
        } else if (HoldsLigature(b, j, LigatureLetters(ca))) {
            ++i;
            j += 2;
        } else if (HoldsLigature(a, i, LigatureLetters(cb))) {
            i += 2;
            ++j;
        } else {
            return static_cast<int>(kFold[ca]) - static_cast<int>(kFold[cb]);
        }
    }
    // A text that ran out counts as byte 0. "Ab" against "A" returns the folded 'b' minus 0, which
    // is positive.
    const int restA = i < a.size() ? kFold[static_cast<unsigned char>(a[i])] : 0;
    const int restB = j < b.size() ? kFold[static_cast<unsigned char>(b[j])] : 0;
    return restA - restB;
}

unsigned char LowerCp1252(unsigned char c) {
    // Upper-case letters sit 0x20 below their lower-case forms; 0xD7 is excluded from that span.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<unsigned char>(c + 0x20);
    }
    switch (c) {
        case 0x8A:  // Š
        case 0x8C:  // Œ
        case 0x8E:  // Ž
            // These three capitals sit 0x10 below their lower-case forms.
            return static_cast<unsigned char>(c + 0x10);
        case 0x9F:  // Ÿ
            return 0xFF;
        default:
            return c;
    }
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        const int ca = LowerCp1252(static_cast<unsigned char>(a[i]));
        const int cb = LowerCp1252(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            return ca - cb;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    // With equal common prefixes, the shorter text comes first.
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace kadrex
