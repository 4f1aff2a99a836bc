// How the club editor turns its controls into field values: capital spin, map position and
// the check of title lists.
#include "world/clubeditrules.h"

#include <gtest/gtest.h>

#include "world/club.h"

namespace kadrex {
namespace {

// Each step of the spin is worth 100,000 on either side of position 200. Position 230 is 30 steps
// up, 3,000,000, and position 0 is 200 steps down, -20,000,000. Positions outside the range take
// the value of the nearest end.
TEST(ClubEditRules, TheCapitalSpinCountsStepsFromPosition200) {
    const struct {
        int position;
        int32_t capital;
    } cases[] = {{200, 0},
                 {230, 3000000},
                 {199, -100000},
                 {0, -20000000},
                 {kCapitalMaxPosition, 100000000},
                 {-5, -20000000},
                 {5000, 100000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(CapitalAtPosition(c.position), c.capital) << c.position;
    }
    // The reverse rounds down between steps: 3,050,000 lies between positions 230 and 231 and
    // gives 230, and -1 lies between 199 and 200 and gives 199. Capitals beyond either end give
    // that end.
    EXPECT_EQ(CapitalPosition(3000000), 230);
    EXPECT_EQ(CapitalPosition(3050000), 230) << "between steps: the lower one";
    EXPECT_EQ(CapitalPosition(-1), 199);
    EXPECT_EQ(CapitalPosition(-900000000), 0);
    EXPECT_EQ(CapitalPosition(900000000), kCapitalMaxPosition);
    // The half capital goes with it.
    EXPECT_EQ(CClub::HalfCapital(CapitalAtPosition(230)), 1500000);
    EXPECT_EQ(CClub::HalfCapital(CapitalAtPosition(199)), 0);
}

// Each entered position is joined into one value and split again, so the stored column is what
// survives the encoding and its limits.
TEST(ClubEditRules, MapPositionsAreLimitedAsTheRecordKeepsThem) {
    const struct {
        SMapPosition entered;
        bool longitude;
        SMapPosition stored;
    } cases[] = {
        {{false, 48, 8}, false, {false, 48, 8}},   {{true, 33, 59}, false, {true, 33, 59}},
        {{false, 90, 30}, false, {false, 90, 0}},   // the pole has no minutes
        {{false, 95, 10}, false, {false, 90, 0}},   // beyond the pole
        {{true, 180, 0}, true, {true, 179, 0}},     // 180 west is 179
        {{false, 180, 20}, true, {false, 180, 0}},  // 180 east stays, without minutes
        {{false, 12, 75}, true, {false, 12, 59}},   // minutes 0..59
        {{true, 0, 0}, false, {false, 0, 0}},       // the equator has no hemisphere
    };
    for (const auto& c : cases) {
        const int32_t value = JoinMapPosition(c.entered, c.longitude);
        EXPECT_EQ(SplitMapPosition(value), c.stored)
            << c.entered.degrees << "°" << c.entered.minutes << "' " << c.longitude;
    }
    // Degrees sit from bit 16 upward and minutes below it: 48°8' joins to 48·65536+8 = 3,145,736,
    // and a set hemisphere flag negates the whole value.
    EXPECT_EQ(JoinMapPosition({false, 48, 8}, false), (48 << 16) | 8);
    EXPECT_EQ(JoinMapPosition({true, 48, 8}, false), -((48 << 16) | 8));
}

// TitleYearsRead gives no value when every comma-separated part is a year, including the empty
// list and a trailing comma. Otherwise it gives the text up to the first bad part: 1799 counts as
// no year, and a bad first part leaves an empty string.
TEST(ClubEditRules, ATitleListWithAPartThatIsNoYearSaysWhatTheGameReads) {
    const struct {
        const char* titles;
        std::optional<std::string> read;
    } cases[] = {
        {"", std::nullopt},        {"1950,1951", std::nullopt}, {"1950,1951,", std::nullopt},
        {"1950,abc,1960", "1950"}, {"1950,1799,1960", "1950"},  {"champions 1950", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TitleYearsRead(c.titles), c.read) << c.titles;
    }
}

}  // namespace
}  // namespace kadrex
