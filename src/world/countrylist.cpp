/*
 * Turns the country list text into entries of six lines each. NextLine hands out lines by
 * advancing one shared position, SplitNames spreads a comma-separated line over the language
 * slots, and ParseNumber reads a leading integer. ParseCountryList drives them until 206 entries
 * are made or the bytes run out. ReadCountryList loads a whole file for it and gives an empty list
 * when the read fails.
 */
#include "world/countrylist.h"

#include <charconv>
#include <optional>

#include "platform/wholefile.h"
#include "world/ids.h"

namespace kadrex {

namespace {

constexpr size_t kMaxLine = 999;
constexpr int kLinesPerCountry = 6;
constexpr size_t kMaxNames = 9;
constexpr size_t kShortCodeLength = 3;

// The next line of `bytes` from `pos`: cut to its first 999 characters, and its last
// character removed when that is a control character.
std::string_view NextLine(std::string_view bytes, size_t& pos) {
    // Without a newline the line runs to the end and pos stops there, so later calls give empty
    // lines. Example: "ab\r\ncd" from 0 gives "ab", once the CR is dropped, and leaves pos at 4.
    const size_t end = std::min(bytes.find('\n', pos), bytes.size());
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end < bytes.size() ? end + 1 : end;
    if (line.size() > kMaxLine) {
        line = line.substr(0, kMaxLine);
    }
    if (!line.empty() && static_cast<unsigned char>(line.back()) < 0x20) {
        line.remove_suffix(1);
    }
    return line;
}

// "a,b,c": the first entry stands for every language; entries 1..4 replace it for
// languages 1..4. At most nine entries count; `width` cuts each (0 = no cut).
std::array<std::string, kLanguageCount> SplitNames(std::string_view line, size_t width) {
    std::array<std::string, kLanguageCount> out;
    size_t index = 0;
    for (size_t start = 0; index < kMaxNames; ++index) {
        const size_t comma = std::min(line.find(',', start), line.size());
        std::string_view item = line.substr(start, comma - start);
        if (width != 0 && item.size() > width) {
            item = item.substr(0, width);
        }
        // Entry 0 fills every slot, so any slot without an entry of its own keeps it; entries
        // beyond the array are read but dropped. Example: "X,Y" gives slot 1 "Y" and all other
        // slots "X".
        if (index == 0) {
            out.fill(std::string(item));
        } else if (index < kLanguageCount) {
            out[index] = std::string(item);
        }
        if (comma == line.size()) {
            break;
        }
        start = comma + 1;
    }
    return out;
}

int ParseNumber(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    int value = 0;
    // from_chars stops at the first non-digit and leaves value at 0 when no digits start the line,
    // so "  12abc" gives 12 and "abc" gives 0.
    std::from_chars(line.data(), line.data() + line.size(), value);
    return value;
}

}  // namespace

std::vector<CountryListEntry> ParseCountryList(std::string_view bytes) {
    std::vector<CountryListEntry> entries;
    size_t pos = 0;
    while (entries.size() < static_cast<size_t>(kLastCountry) && pos < bytes.size()) {
        // All six lines are taken even past the end, so an incomplete last country still yields an
        // entry with empty names and zero numbers.
        std::array<std::string_view, kLinesPerCountry> lines;
        for (auto& line : lines) {
            line = NextLine(bytes, pos);
        }
        CountryListEntry entry;
        entry.names = SplitNames(lines[0], 0);
        entry.shortCodes = SplitNames(lines[1], kShortCodeLength);
        entry.n1 = ParseNumber(lines[2]);
        entry.n2 = ParseNumber(lines[3]);
        entry.n3 = ParseNumber(lines[4]);
        entry.n4 = ParseNumber(lines[5]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<CountryListEntry> ReadCountryList(const std::filesystem::path& file) {
    const std::optional<std::string> bytes =
        platform::ReadWholeFile<std::string>(file, platform::ENameCase::kExact);
    if (!bytes) {
        return {};
    }
    return ParseCountryList(*bytes);
}

}  // namespace kadrex
