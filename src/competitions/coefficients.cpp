/*
 * Keeps the European coefficient values of each country in the country record's six rule words,
 * and turns them into the ranked list and the editor's text. Coefficients and SetCoefficients copy
 * the whole array in or out. CountryCoefficient sums values 1..5. CoefficientTable collects and
 * sorts the continent-0 countries, and CoefficientLine formats one entry of that table.
 * FormatCoefficient and ParseCoefficient convert a single value between hundredths and text.
 */
#include "competitions/coefficients.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "base/competitiontexts.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The last country number the list takes; 206 is not a country of the game's ranking.
constexpr int kLastRankedCountry = 205;
constexpr int kEurope = 0;

// The line pattern with its precisions filled in.
std::string LineFormat() {
    const int p = ui::kCoefficientPrecision;
    const std::string pattern(ui::kCoefficientLinePattern);
    char format[128];
    // The pattern is itself a printf format that takes the precision seven times. Its output is
    // the format CoefficientLine later fills with the rank, the name and seven doubles.
    std::snprintf(format, sizeof format, pattern.c_str(), p, p, p, p, p, p, p);
    return format;
}

}  // namespace

CoefficientValues Coefficients(const CCountry& country) {
    return country.ruleWords;
}

void SetCoefficients(CCountry& country, const CoefficientValues& values) {
    country.ruleWords = values;
}

uint32_t CountryCoefficient(const CCountry& country) {
    const CoefficientValues values = Coefficients(country);
    // Starting at begin() + 1 skips value 0, the last season. For example, {300, 200, 150, 100,
    // 50, 0} gives 500. Five uint16 values are at most 327675, so the uint32 sum cannot overflow.
    return std::accumulate(values.begin() + 1, values.end(), uint32_t{0});
}

std::vector<SCoefficientEntry> CoefficientTable(const CWorld& world, int language) {
    std::vector<SCoefficientEntry> table;
    // A language outside 0..kLanguageCount-1 falls back to the names in slot 0 instead of indexing
    // past the array.
    const size_t slot =
        language >= 0 && language < kLanguageCount ? static_cast<size_t>(language) : 0;
    for (int n = kFirstCountry; n <= kLastRankedCountry; ++n) {
        const CCountry& country = world.Country(n);
        if (country.Continent() != kEurope) {
            continue;
        }
        table.push_back(
            {n, country.names[slot], Coefficients(country), CountryCoefficient(country)});
    }
    // Country numbers are unique, so the comparator is a strict total order and the unstable
    // std::sort still gives one fixed order. For example, countries 3 and 7 both at 4500 come out
    // as 7 before 3.
    std::sort(table.begin(), table.end(),
              [](const SCoefficientEntry& a, const SCoefficientEntry& b) {
                  if (a.coefficient != b.coefficient) {
                      return a.coefficient > b.coefficient;
                  }
                  return a.country > b.country;
              });
    return table;
}

std::string CoefficientLine(int rank, const SCoefficientEntry& entry) {
    // The format is built once, on the first call, and kept for every later line.
    static const std::string format = LineFormat();
    // Values are kept in hundredths, so 1250 prints as 12.5 before the format's precision is
    // applied.
    const auto points = [](uint32_t hundredths) { return static_cast<double>(hundredths) / 100.0; };
    const auto& v = entry.values;
    // The first snprintf, with a null buffer, only measures the text. A negative result is a
    // formatting error and gives an empty line.
    const int size = std::snprintf(nullptr, 0, format.c_str(), rank, entry.name.c_str(),
                                   points(v[0]), points(v[1]), points(v[2]), points(v[3]),
                                   points(v[4]), points(v[5]), points(entry.coefficient));
    if (size < 0) {
        return {};
    }
    // One extra byte holds snprintf's terminating zero, and the resize afterwards drops it again.
    std::string line(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(line.data(), line.size(), format.c_str(), rank, entry.name.c_str(), points(v[0]),
                  points(v[1]), points(v[2]), points(v[3]), points(v[4]), points(v[5]),
                  points(entry.coefficient));
    line.resize(static_cast<size_t>(size));
    return line;
}

std::string FormatCoefficient(uint16_t hundredths) {
    char text[16];
    // Whole points and the remainder are printed separately, so 5 gives "0.05". The largest value,
    // 65535, gives "655.35", which fits the 16-byte buffer.
    std::snprintf(text, sizeof text, "%u.%02u", static_cast<unsigned>(hundredths / 100),
                  static_cast<unsigned>(hundredths % 100));
    return text;
}

std::optional<uint16_t> ParseCoefficient(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    // Whole points and up to two decimals, after a point or a comma.
    uint32_t whole = 0;
    size_t i = 0;
    size_t digits = 0;
    // A sign, or any other non-digit, ends the whole part, so "-1" fails the end-of-text check
    // further down.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        whole = whole * 10 + static_cast<uint32_t>(text[i] - '0');
        // Rejecting above 655 as soon as it is reached keeps whole * 10 small, however many digits
        // follow.
        if (whole > 655) {
            return std::nullopt;
        }
    }
    uint32_t fraction = 0;  // in thousandths, for rounding
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        uint32_t scale = 100;
        // Decimals are weighted 100, 10 and 1 in thousandths. From the fourth decimal the scale is
        // 0, so further digits are accepted but add nothing.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            fraction += static_cast<uint32_t>(text[i] - '0') * scale;
            scale /= 10;
        }
    }
    // digits counts both parts, so "." alone fails while ".5" (50) and "5." (500) pass. Anything
    // left over, as in "12a", fails too.
    if (digits == 0 || i != text.size()) {
        return std::nullopt;
    }
    // The third decimal rounds half up. For example, "0.125" is 125 thousandths, and (125 + 5) /
    // 10 gives 13 hundredths.
    const uint32_t hundredths = whole * 100 + (fraction + 5) / 10;
    // Values just over the range fail here. For example, "655.36" gives 65536, and "655.355"
    // rounds up to 65536.
    if (hundredths > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<uint16_t>(hundredths);
}

}  // namespace kadrex
