// The shipped country list (data/database/countries.sav), the file every new world is created
// from, read through the program's own reader.

#include <gtest/gtest.h>

#include <set>

#include "base/cp1252.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

// The data folder is fixed at build time by this macro, so the test reads the list from that
// folder.
const std::filesystem::path kProgramFolder = KADREX_SOURCE_DATA_DIR;

TEST(ShippedCountryList, IsSixPrintableCrLfLinesPerCountry) {
    const std::string bytes = test::ReadFile(kProgramFolder / "database/countries.sav");
    ASSERT_FALSE(bytes.empty());
    size_t lines = 0;
    // lines is counted in the loop step; start jumps past each CR LF, so a last line without CR LF
    // fails the find instead of ending the loop.
    for (size_t start = 0; start < bytes.size(); ++lines) {
        const size_t end = bytes.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "line " << lines + 1 << " lacks its CR LF";
        for (char c : std::string_view(bytes).substr(start, end - start)) {
            const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(c));
            // Bytes are judged by their CP1252 code point: C0 controls, DEL and the C1 range fail,
            // so a lone CR or LF inside a line is caught, while bytes that map to printable
            // characters pass.
            ASSERT_FALSE(cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) << "line " << lines + 1;
        }
        start = end + 2;
    }
    // 206 countries of six lines each.
    EXPECT_EQ(lines, 206u * 6);
}

TEST(ShippedCountryList, NamesEveryCountryInEveryLanguage) {
    const auto world = CreateWorld(kProgramFolder);
    ASSERT_EQ(world->CountryList().size(), 206u);

    const CCountry& germany = world->Country(14);
    EXPECT_EQ(germany.names, (std::array<std::string, 5>{"Deutschland", "Germany", "Allemagne",
                                                         "Alemania", "Germania"}));
    // Split into two literals because a hex escape would otherwise take the following 'a' as one
    // more hex digit.
    EXPECT_EQ(world->Country(45).names[3],
              "Espa\xF1"
              "a");
    EXPECT_EQ(germany.Continent(), 0);

    int european = 0;
    std::array<std::set<std::string>, kLanguageCount> names;
    std::set<std::string> codes;
    for (int n = 1; n <= 206; ++n) {
        const CCountry& country = world->Country(n);
        const CountryListEntry& entry = world->CountryList()[static_cast<size_t>(n - 1)];
        for (size_t language = 0; language < kLanguageCount; ++language) {
            EXPECT_FALSE(country.names[language].empty()) << n;
            // A name may appear only once per language; the failure message converts it to UTF-8
            // so it prints readably.
            EXPECT_TRUE(names[language].insert(country.names[language]).second)
                << Cp1252ToUtf8(country.names[language]);
            EXPECT_FALSE(country.shortCodes[language].empty()) << n;
        }
        // Short codes are checked for uniqueness in language 0 only.
        EXPECT_TRUE(codes.insert(country.shortCodes[0]).second) << country.shortCodes[0];
        EXPECT_LE(entry.n1, 5) << n;
        // N4 must fit five bits: 31 shifted left by three is 248, leaving the low three bits of
        // the byte for the continent.
        EXPECT_LE(entry.n4, 31) << n << ": the region byte holds (N4 x 8) | continent";
        european += country.Continent() == 0;
    }
    EXPECT_GE(european, 50);
}

}  // namespace
}  // namespace kadrex
