/*
 * Tests DayNumber and ToCivilDate, which convert between a calendar date and a serial day (the
 * Julian day number, 2451545 for 1 January 2000), and the text record that stores a day as a
 * %INDEX%DATE block of day, month and year lines. Reading must repair each bad value on its own
 * and leave the file just past the end marker. Without the opening marker, reading must change
 * neither the value nor the read position.
 */
#include "world/date.h"

#include <gtest/gtest.h>

#include "persistence/klfile.h"
#include "world/recordtestutil.h"

namespace kadrex {
namespace {

using testing::Lines;

TEST(DayNumber, KnownDaysAndTheirInverse) {
    struct Case {
        CivilDate date;
        uint32_t day;
    };
    // 1900 and 2100 are not leap years, so 1 March 1900 and 28 February 2100 test the century rule
    // next to 29 February 2004.
    const Case cases[] = {
        {{2000, 1, 1}, 2451545},   {{2004, 2, 29}, 2453065}, {{2004, 3, 1}, 2453066},
        {{1980, 1, 1}, 2444240},   {{1900, 3, 1}, 2415080},  {{2005, 7, 10}, 2453562},
        {{1999, 12, 31}, 2451544}, {{2100, 2, 28}, 2488128},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayNumber(c.date), c.day) << c.date.year << "-" << c.date.month;
        EXPECT_EQ(ToCivilDate(c.day), c.date) << c.day;
    }
    // Every day of the years the data uses converts back to itself.
    for (uint32_t day = DayNumber(1700, 1, 1); day <= DayNumber(2100, 12, 31); ++day) {
        // ASSERT stops at the first wrong day instead of reporting every failing day of the range.
        ASSERT_EQ(DayNumber(ToCivilDate(day)), day);
    }
}

TEST(DateText, WritesDayMonthYear) {
    const std::string text =
        testing::WrittenText([](CKLFile& f) { return WriteDateText(f, DayNumber(2004, 2, 29)); });
    EXPECT_EQ(text, Lines({"%INDEX%DATE", "29", "2", "2004", "%INDEXEND%DATE"}));
}

TEST(DateText, ReadRepairsEachValue) {
    struct Case {
        std::vector<std::string> values;  // the lines between the markers
        CivilDate expected;
    };
    // The repairs traced here: a day or month out of range becomes 1, the year 5 becomes 1905, and
    // a year of 1699 or 2101, or no year at all, becomes 2000.
    const Case cases[] = {
        {{"31", "13", "5"}, {1905, 1, 31}},           // month out of range, two-digit year
        {{"29", "2", "2004"}, {2004, 2, 29}},         //
        {{"0", "0", "1699"}, {2000, 1, 1}},           // everything out of range
        {{"32", "12", "2101"}, {2000, 12, 1}},        //
        {{"12", "6"}, {2000, 6, 12}},                 // missing year
        {{}, {2000, 1, 1}},                           // no values at all
        {{"x", "7x", " 1999"}, {1999, 7, 1}},         // garbage reads as 0 or its leading digits
        {{"5", "5", "1980", "extra"}, {1980, 5, 5}},  // extra lines are passed over
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines{"%INDEX%DATE"};
        lines.insert(lines.end(), c.values.begin(), c.values.end());
        lines.push_back("%INDEXEND%DATE");
        // This line must be the next one read, so reading consumes exactly the block, however many
        // values it held.
        lines.push_back("after");
        CKLFile file;
        file.OpenReadBuffer(testing::Lines(lines));
        uint32_t day = 0;
        ASSERT_TRUE(ReadDateText(file, day));
        EXPECT_EQ(ToCivilDate(day), c.expected) << ::testing::PrintToString(c.values);
        std::string next;
        EXPECT_TRUE(file.ReadString(next));
        EXPECT_EQ(next, "after");
    }
}

TEST(DateText, MissingRecordKeepsTheValueAndThePosition) {
    CKLFile file;
    file.OpenReadBuffer(Lines({"%INDEXEND%PLAYER", "%INDEX%DATE", "1", "1", "1990"}));
    uint32_t day = 1234;
    EXPECT_FALSE(ReadDateText(file, day));
    EXPECT_EQ(day, 1234u);
    EXPECT_EQ(file.Position(), 0u);

    CKLFile empty;
    empty.OpenReadBuffer("");
    EXPECT_FALSE(ReadDateText(empty, day));
    EXPECT_EQ(day, 1234u);
}

}  // namespace
}  // namespace kadrex
