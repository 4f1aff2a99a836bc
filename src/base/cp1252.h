#pragma once
// The one converter between record text (8-bit Windows-1252, as the files hold it)
// and UTF-8 (what Qt and the terminal speak). Exact for all 256 codes: the five
// codes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// C1 control characters of the same value and back, so any byte string survives
// a round trip.

#include <string>
#include <string_view>

namespace kadrex {

// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);

// UTF-8 text of 8-bit record text.
std::string Cp1252ToUtf8(std::string_view text);

// Record text of UTF-8 text. Characters Windows-1252 cannot hold, and bytes that are not
// valid UTF-8, become '?' and make *exact false (when given).
std::string Utf8ToCp1252(std::string_view text, bool* exact = nullptr);

// True when `text` is valid UTF-8 made only of characters Windows-1252 can hold: the names of
// folders the editor can work in.
bool FitsCp1252(std::string_view text);

}  // namespace kadrex
