#pragma once
// The program's country list ("database/countries.sav"): names, short codes, continent and
// language numbers of the 206 countries, read whenever a world is created.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/buildflags.h"

namespace kadrex {

struct CountryListEntry {
    std::array<std::string, kLanguageCount> names;       // Windows-1252
    std::array<std::string, kLanguageCount> shortCodes;  // at most 3 characters each
    int n1 = 0;                                          // continent
    int n2 = 0;                                          // first (default) language
    int n3 = 0;                                          // second language
    int n4 = 0;  // shifted above the continent in the region byte
};

// Parses the list from its bytes: six lines per country for the countries 1 to 206. Lines
// are cut at 999 characters; a final control character (CR) is dropped. A list that ends
// early gives as many entries as it holds.
std::vector<CountryListEntry> ParseCountryList(std::string_view bytes);

// Reads the file; an empty list when it cannot be read.
std::vector<CountryListEntry> ReadCountryList(const std::filesystem::path& file);

}  // namespace kadrex
