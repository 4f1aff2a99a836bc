#pragma once
// The European five-year coefficients: six values per country in hundredths of a point, value
// 0 the last season and values 1..5 the seasons before; the coefficient of a country is the sum
// of values 1..5. They are the country record's six rule words.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

class CCountry;
class CWorld;

inline constexpr int kCoefficientValues = 6;
using CoefficientValues = std::array<uint16_t, kCoefficientValues>;

CoefficientValues Coefficients(const CCountry& country);
void SetCoefficients(CCountry& country, const CoefficientValues& values);
// Values 1..5 added up, in hundredths.
uint32_t CountryCoefficient(const CCountry& country);

struct SCoefficientEntry {
    int country = 0;
    std::string name;  // in the requested language, Windows-1252
    CoefficientValues values{};
    uint32_t coefficient = 0;
};

// The countries 1..205 of continent 0 (Europe), highest coefficient first; of two equal
// coefficients the country with the higher number comes first.
std::vector<SCoefficientEntry> CoefficientTable(const CWorld& world, int language);

// A line of the list "Coefficient européen", tab-separated (Windows-1252, as the name):
// "<rank>. <name>", values 0..5 with two decimals, and the coefficient with two decimals.
std::string CoefficientLine(int rank, const SCoefficientEntry& entry);

// A value as the coefficient editor shows it: "12.50" for 1250.
std::string FormatCoefficient(uint16_t hundredths);
// A value typed in the editor ("12.5", "12,50", " 7 ") in hundredths, rounded to the nearest;
// nothing for text that is not a number, or a number below 0 or above 655.35.
std::optional<uint16_t> ParseCoefficient(std::string_view text);

}  // namespace kadrex
