/*
 * Checks that ParseCountryList reads six-line records (comma-separated names, codes, then four
 * numbers) with CRLF or LF endings and no final line end, that a CWorld built from the list
 * numbers its countries from 1, and that damaged input still yields entries with bounded text and
 * zero for unreadable numbers.
 */
#include "world/countrylist.h"

#include <gtest/gtest.h>

#include "world/world.h"

namespace kadrex {
namespace {

TEST(CountryList, ReadsSixLinesPerCountry) {
    const std::string bytes =
        "Deutschland,Germany,Allemagne,Alemania,Germania\r\n"
        "DEU,GER,ALL,ALE,GERM\r\n"
        "0\r\n 3\r\n7\r\n2\r\n"
        "Island\n"  // one name for every language, LF only
        "ISL\n"
        "0\n0\n0\n1";  // no line end at the very end
    const auto list = ParseCountryList(bytes);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].names[0], "Deutschland");
    EXPECT_EQ(list[0].names[4], "Germania");
    EXPECT_EQ(list[0].shortCodes[4], "GER") << "codes are cut to three characters";
    // The number line " 3" still reads as 3 despite its leading space.
    EXPECT_EQ(list[0].n2, 3);
    EXPECT_EQ(list[1].names,
              (std::array<std::string, 5>{"Island", "Island", "Island", "Island", "Island"}));
    EXPECT_EQ(list[1].n4, 1);

    CWorld world(list);
    EXPECT_EQ(world.Country(1).names[2], "Allemagne");
    EXPECT_EQ(world.Country(1).languages[0], 3);
    EXPECT_EQ(world.Country(1).languageFrequencies[0], 3);
    EXPECT_EQ(world.Country(1).languages[1], 7);
    // In both entries regionByte is n4 times 8: 2 * 8 = 16 here, and 1 * 8 = 8 for Iceland.
    EXPECT_EQ(world.Country(1).regionByte, 2 * 8 | 0);
    EXPECT_EQ(world.Country(2).regionByte, 8);
    EXPECT_TRUE(world.Country(3).names[0].empty()) << "beyond the list: a number only";
    EXPECT_EQ(world.Country(3).Index(), 3);
}

TEST(CountryList, DamagedInputGivesNumbersOnlyAndNoOverflow) {
    EXPECT_TRUE(ParseCountryList("").empty());
    EXPECT_TRUE(ReadCountryList("/nonexistent/countries.sav").empty());

    const std::string longLine(5000, 'A');
    // A record cut short after four lines still counts as one entry, "not a number" reads as 0,
    // and the 5000-character name line keeps 999 characters.
    const auto list = ParseCountryList(longLine + "\r\nX\r\nnot a number\r\n\r\n");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].names[0].size(), 999u);
    EXPECT_EQ(list[0].n1, 0);

    const std::string tooMany = "a,b,c,d,e,f,g,h,i,j,k\r\nA\r\n0\r\n0\r\n0\r\n0\r\n";
    EXPECT_EQ(ParseCountryList(tooMany)[0].names[4], "e");
}

}  // namespace
}  // namespace kadrex
