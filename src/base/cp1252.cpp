/*
 * Converts text between 8-bit Windows-1252 record bytes and UTF-8 by way of Unicode code points.
 * Only the 32 codes 0x80..0x9F need the table; every other byte equals its code point. Decoding a
 * byte string appends one UTF-8 sequence per byte. Encoding decodes one UTF-8 sequence at a time,
 * looks up its byte, and writes '?' for anything malformed or unrepresentable, clearing the exact
 * flag. FitsCp1252 runs that conversion only to read the flag.
 */
#include "base/cp1252.h"

#include <array>
#include <optional>

namespace kadrex {

namespace {

// 0x80..0x9F; the rest of the code page equals Unicode.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Identity ranges return at once (U+00E9 gives 0xE9). Any other code point is found by a linear
// search of the 32 entries, and table position i gives byte 0x80+i.
std::optional<unsigned char> CodePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Writes at most three bytes, which is enough because every input comes from Cp1252ToCodePoint and
// all its values are below 0x10000. For example 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. nullopt for a malformed sequence
// (pos then moves past its first byte).
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& pos) {
    // pos moves past the lead byte before any check, so the caller's loop advances even when this
    // returns nullopt.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut short by the end of the text fails.
    if (pos + extra > text.size()) {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below the minimum 0x80), values beyond U+10FFFF,
    // and surrogates.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    // pos advances past the continuation bytes only on success; after a failure they are read
    // again one by one, each giving its own '?'.
    pos += extra;
    return cp;
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
    return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    // The extra eighth covers some two- or three-byte output without a reallocation.
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text, bool* exact) {
    std::string out;
    out.reserve(text.size());
    bool allExact = true;
    // Each loop pass yields exactly one output byte, whether a sequence decoded or failed.
    for (size_t pos = 0; pos < text.size();) {
        std::optional<unsigned char> byte;
        if (auto cp = DecodeUtf8(text, pos)) {
            byte = CodePointToCp1252(*cp);
        }
        if (!byte) {
            allExact = false;
        }
        out += static_cast<char>(byte.value_or('?'));
    }
    if (exact != nullptr) {
        *exact = allExact;
    }
    return out;
}

bool FitsCp1252(std::string_view text) {
    // Overwritten by Utf8ToCp1252, because a non-null flag is always assigned.
    bool exact = false;
    Utf8ToCp1252(text, &exact);
    return exact;
}

}  // namespace kadrex
