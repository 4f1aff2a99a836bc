// The European coefficients and the continental settings of the rules record.
#include "competitions/coefficients.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "competitions/continentalsettings.h"
#include "world/rules.h"
#include "world/world.h"

namespace kadrex {
namespace {

// Prepares a country for the coefficient table. Region byte 0 counts as Europe in the tests below,
// the first name is what CoefficientLine prints, and the six values are stored in hundredths with
// the current season first.
void Give(CWorld& world, int country, CoefficientValues values, const char* name) {
    CCountry& record = world.Country(country);
    record.regionByte = 0;
    record.names[0] = name;
    SetCoefficients(record, values);
}

TEST(Coefficients, TheLastFiveSeasonsCountNotTheCurrentOne) {
    CWorld world;
    Give(world, 14, {0, 1000, 1000, 1000, 1000, 1000}, "Deutschland");
    // Only the five values after the first are summed: 5 × 1000 = 5000 hundredths, whether the
    // first slot holds 0 or 65535.
    EXPECT_EQ(CountryCoefficient(world.Country(14)), 5000u);
    Give(world, 14, {65535, 1000, 1000, 1000, 1000, 1000}, "Deutschland");
    EXPECT_EQ(CountryCoefficient(world.Country(14)), 5000u);
}

TEST(Coefficients, HighestFirstAndTheHigherNumberOnATie) {
    CWorld world;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        world.Country(n).regionByte = 3;  // outside Europe: not listed
    }
    Give(world, 10, {0, 100, 100, 100, 100, 100}, "Dix");
    Give(world, 14, {9999, 100, 100, 100, 100, 100}, "Quatorze");  // tie with 10
    Give(world, 20, {0, 2000, 0, 0, 0, 0}, "Vingt");
    Give(world, 3, {0, 0, 0, 0, 0, 0}, "Trois");
    Give(world, 206, {0, 9000, 0, 0, 0, 0}, "Dernier");  // 206 is not ranked
    world.Country(30).regionByte = 0x08;                 // continent bits 0: Europe
    world.Country(30).names[0] = "Trente";

    // Expected order: country 20 sums 2000. Countries 14 and 10 both sum 500, and the higher
    // number, 14, comes first. Countries 30 (Europe by its low bits, no values) and 3 both sum 0,
    // again with the higher number first. Country 206 is left out despite its 9000.
    const std::vector<SCoefficientEntry> table = CoefficientTable(world, 0);
    std::vector<int> order;
    for (const SCoefficientEntry& entry : table) {
        order.push_back(entry.country);
    }
    EXPECT_EQ(order, (std::vector<int>{20, 14, 10, 30, 3}));
    // A line holds the rank, a dot and the name, then all six values as points with two decimals
    // and the five-season total last; country 14's first value shows as 99.99 but is not in its
    // 5.00.
    EXPECT_EQ(CoefficientLine(1, table[0]), "1. Vingt\t0.00\t20.00\t0.00\t0.00\t0.00\t0.00\t20.00");
    EXPECT_EQ(CoefficientLine(2, table[1]),
              "2. Quatorze\t99.99\t1.00\t1.00\t1.00\t1.00\t1.00\t5.00");
}

TEST(Coefficients, TheEditorTypesPointsAndStoresHundredths) {
    // Hundredths are printed with two decimals, so 5 becomes 0.05.
    EXPECT_EQ(FormatCoefficient(1250), "12.50");
    EXPECT_EQ(FormatCoefficient(5), "0.05");
    // Parsing accepts a point or a comma and trims blanks. A third decimal is rounded: 0.005 gives
    // 1 and 0.004 gives 0. Anything above 65535 hundredths is refused, as is a negative sign, an
    // empty text, a text without digits or one with a second separator.
    const struct {
        const char* text;
        std::optional<uint16_t> hundredths;
    } cases[] = {
        {"12.5", 1250},
        {"12,50", 1250},
        {" 7 ", 700},
        {"0.005", 1},
        {"0.004", 0},
        {"655.35", 65535},
        {".5", 50},
        {"3.", 300},
        {"655.36", std::nullopt},
        {"700", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseCoefficient(c.text), c.hundredths) << c.text;
    }
}

TEST(ContinentalSettings, DuplicateHoldersAreClearedInTheirOrder) {
    constexpr ClubRef a = MakeClubId(14, 1);
    constexpr ClubRef b = MakeClubId(14, 2);
    constexpr ClubRef c = MakeClubId(45, 1);
    const struct {
        ClubRef first, second, southAmerica;
        ClubRef firstAfter, secondAfter;
    } cases[] = {
        {a, b, c, a, b},  // nothing to clear
        {a, a, c, a, 0},  // the second cup's holder leaves the first
        {a, b, a, 0, b},  // the South American winner is not a European holder
        {a, b, b, a, 0}, {a, a, a, 0, 0},
    };
    for (const auto& t : cases) {
        CRules rules;
        SetCupHolder(rules, 0, 0, t.first);
        // The second European holder is written straight into r1, because SetCupHolder would
        // already clear the duplicate, as the next test shows.
        rules.r1[0][1] = t.second;
        SetCupHolder(rules, 1, 0, t.southAmerica);
        // Only European entries are cleared, never the South American one. A European holder equal
        // to the South American winner is emptied, a second-cup holder equal to the first-cup
        // holder empties the first-cup slot, and with all three equal both European slots end at
        // 0.
        ClearDuplicateHolders(rules);
        EXPECT_EQ(CupHolder(rules, 0, 0), t.firstAfter);
        EXPECT_EQ(CupHolder(rules, 0, 1), t.secondAfter);
        EXPECT_EQ(CupHolder(rules, 1, 0), t.southAmerica);
    }
}

TEST(ContinentalSettings, ChoosingTheOtherCupsHolderClearsIt) {
    constexpr ClubRef a = MakeClubId(14, 1);
    CRules rules;
    SetCupHolder(rules, 0, 0, a);
    // In Europe, index 0, giving the second cup the first cup's holder empties the first slot, so
    // the newer choice is kept.
    SetCupHolder(rules, 0, 1, a);
    EXPECT_EQ(CupHolder(rules, 0, 0), 0u);
    EXPECT_EQ(CupHolder(rules, 0, 1), a);
    // Outside Europe the two holders are not compared.
    SetCupHolder(rules, 3, 0, a);
    SetCupHolder(rules, 3, 1, a);
    EXPECT_EQ(CupHolder(rules, 3, 0), a);
    EXPECT_EQ(rules.r1[3][1], a);
    // Slots outside the record are ignored.
    SetCupHolder(rules, 6, 0, a);
    // Index 6 and slot 2 lie outside the record, so these writes change nothing, and a negative
    // index reads as 0.
    SetCupHolder(rules, 0, 2, a);
    EXPECT_EQ(rules.r1[0][2], 0u);
    EXPECT_EQ(CupHolder(rules, -1, 0), 0u);
}

TEST(ContinentalSettings, NamesVenuesAndStadiumReferences) {
    CWorld world;
    CRules& rules = world.rules;
    // Cup names are cut to 29 characters when stored, so a 40-character name reads back as 29.
    SetCupName(rules, 0, 1, 2, std::string(40, 'x'));
    EXPECT_EQ(rules.t2[0][2], std::string(29, 'x'));
    EXPECT_EQ(CupName(rules, 0, 1, 2), std::string(29, 'x'));
    SetItCupName(rules, 4, "Coppa");
    EXPECT_EQ(rules.t3[4], "Coppa");
    EXPECT_EQ(ItCupName(rules, 4), "Coppa");

    // A stadium reference puts the country above the low 16 bits and the stadium number in them:
    // 14 and 3 give 14 × 65536 + 3 = 917507.
    EXPECT_EQ(StadiumReference(14, 3), 14u * 65536 + 3);
    EXPECT_EQ(StadiumReferenceCountry(StadiumReference(14, 3)), 14);
    EXPECT_EQ(StadiumReferenceNumber(StadiumReference(14, 3)), 3u);
    CCountry& germany = world.Country(14);
    germany.CreateClub();
    germany.AddStadium();
    // The first AddStadium takes one number, so this second stadium, named Arena, is the second
    // choice the picker lists.
    const uint32_t number = germany.AddStadium();
    germany.stadiums[number].name = CFixedText<30>("Arena");
    SetCupFinalVenue(rules, 0, 0, StadiumReference(14, number));
    EXPECT_EQ(rules.r2[0][0], StadiumReference(14, number));
    const CStadium* stadium = FindStadium(world, CupFinalVenue(rules, 0, 0));
    ASSERT_NE(stadium, nullptr);
    EXPECT_EQ(stadium->name.view(), "Arena");
    // FindStadium gives null for a stadium number the country lacks and for country 0.
    EXPECT_EQ(FindStadium(world, StadiumReference(14, 77)), nullptr);
    EXPECT_EQ(FindStadium(world, StadiumReference(0, 1)), nullptr);

    // Only countries with stadiums are offered, here just 14.
    EXPECT_EQ(StadiumPickerCountries(world), std::vector<int>{14});
    const auto choices = StadiumChoices(world, 14);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[1].reference, StadiumReference(14, number));
    EXPECT_EQ(choices[1].name, "Arena");
}

}  // namespace
}  // namespace kadrex
