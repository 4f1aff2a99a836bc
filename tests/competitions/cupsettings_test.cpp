// The cup page: its choices, and its OK, which makes and removes cup nodes only where the
// format changed.
#include "competitions/cupsettings.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbcup.h"
#include "support/completeworld.h"
#include "support/roundtrip.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::kHomeCountry;

// Each test starts from a world whose home country has a node for every cup index. Each cup's
// stored allocation setting equals its node's format, so a page read straight away describes the
// cups as they are.
class CupPage : public ::testing::Test {
protected:
    // The national cup (format 1), the four league cups (3) and the super cup (5), each with
    // its first matchday on its own day.
    CupPage() : world(test::MakeWorldWithTwoCompleteCountries()) {
        // Index 0 is the national cup, indices 1 to 4 are the league cups and index 5 is the super
        // cup. The values are the formats each node is made with.
        const uint16_t formats[kCountryCups] = {1, 3, 3, 3, 3, 5};
        for (int cup = 0; cup < kCountryCups; ++cup) {
            const CompetitionId id = CountryCupId(kHomeCountry, cup);
            CDBCup* node = SetCountryCup(world->Competitions(), kHomeCountry, id.Kind(),
                                         id.Number(), formats[cup]);
            // Each cup gets its own day (40 for cup 0, 41 for cup 1, and so on), so later tests
            // can show that a kept node still carries its own days.
            node->SetMatchday(0, 40 + cup, 1);
            // Every language slot gets the same name, so a test can tell the slot the page wrote
            // from the slots it left alone.
            node->names.fill("Pokal " + std::to_string(cup));
            SetCupAllocationSetting(world->Country(kHomeCountry), cup, formats[cup]);
        }
    }

    // Looks a cup up by its index. Tests compare the pointer with one taken earlier to tell a kept
    // node from a rebuilt one.
    CDBCup* Cup(int cup) {
        return world->Competitions().FindAs<CDBCup>(CountryCupId(kHomeCountry, cup));
    }

    std::unique_ptr<CWorld> world;
};

// Each list starts with the no-cup choice at value 0, then holds two formats of one class: 1 and 2
// for the national cup, 3 and 4 for the league cups, 5 and 7 for the super cup.
TEST_F(CupPage, ModeChoicesAreTheFormatsOfTheCupsClass) {
    const CupAllocationTable& formats = world->Scripts().allocations;
    const auto national = CupModeChoices(formats, 0);
    ASSERT_EQ(national.size(), 3u);
    EXPECT_EQ(national[0], (SCupChoice{0, " Pas de Coupe"}));
    EXPECT_EQ(national[1], (SCupChoice{1, "Coupe Nationale"}));
    EXPECT_EQ(national[2], (SCupChoice{2, "Petite Coupe Nationale"}));
    const auto league = CupModeChoices(formats, 3);
    ASSERT_EQ(league.size(), 3u);
    EXPECT_EQ(league[1].value, 3);
    EXPECT_EQ(league[2].value, 4);
    const auto super = CupModeChoices(formats, 5);
    ASSERT_EQ(super.size(), 3u);
    EXPECT_EQ(super[1], (SCupChoice{5, Utf8ToCp1252("Match unique")}));
    EXPECT_EQ(super[2].value, 7);
}

// The bonus list takes each cup whose allocation is not 0, in index order, labelled with the name
// typed on the page rather than the stored one. Its value is the cup index, not the format: cup 2
// has format 3 but shows value 2.
TEST_F(CupPage, TheBonusChoiceListsThePlayedCupsUnderTheirTypedNames) {
    SCupPage page = ReadCupPage(*world, kHomeCountry, 0);
    EXPECT_EQ(page.cups[2].name, "Pokal 2");
    page.cups[2].name = "Neuer Name";
    page.cups[1].allocation = 0;
    const auto choices = BonusCupChoices(page);
    // Cup 1 was switched off, so indices 0, 2, 3, 4 and 5 remain, and the fifth entry is cup 5.
    ASSERT_EQ(choices.size(), 5u);
    EXPECT_EQ(choices[0], (SCupChoice{0, "Pokal 0"}));
    EXPECT_EQ(choices[1], (SCupChoice{2, "Neuer Name"}));
    EXPECT_EQ(choices[4].value, 5);

    for (SCupSetting& cup : page.cups) {
        cup.allocation = 0;
    }
    // With every cup off the list is empty; no placeholder entry is added.
    EXPECT_TRUE(BonusCupChoices(page).empty());
}

TEST_F(CupPage, NoCupForLeagueCupThreeRemovesThatNodeAndNothingElse) {
    SCupPage page = ReadCupPage(*world, kHomeCountry, 0);
    std::vector<const CDBCup*> others;
    for (int cup = 0; cup < kCountryCups; ++cup) {
        // Pointers taken before the OK let the loop below check that untouched cups keep their
        // very nodes.
        others.push_back(Cup(cup));
    }
    page.cups[3].allocation = 0;
    ASSERT_TRUE(ApplyCupPage(*world, kHomeCountry, page, 0));

    // Index 3 is the third league cup, and its node is league cup number 2 because league cups
    // start at index 1.
    EXPECT_EQ(world->Competitions().Find(CompetitionId(kHomeCountry, kKindLeagueCup, 2)), nullptr);
    EXPECT_EQ(CupAllocationSetting(world->Country(kHomeCountry), 3), 0);
    for (int cup = 0; cup < kCountryCups; ++cup) {
        if (cup == 3) {
            continue;
        }
        EXPECT_EQ(Cup(cup), others[size_t(cup)]) << cup;  // the same node, not a new one
        EXPECT_EQ(Cup(cup)->MatchdayAt(0, 40 + cup), 1) << cup;
    }
    // The neighbouring league cup keeps its setting of 3.
    EXPECT_EQ(CupAllocationSetting(world->Country(kHomeCountry), 4), 3);
    // After a save and reload, nothing needs repair and the master file still builds, so the
    // removal left no broken references.
    const test::SRoundTrip trip = test::SaveReloadAndBuild(*world);
    EXPECT_TRUE(trip.repairs.empty());
    EXPECT_EQ(trip.build, EMasterBuildResult::kWritten);
}

TEST_F(CupPage, TheSameFormatKeepsTheNodeAndItsDaysAndTakesTheMoney) {
    // Language 2 is the slot this page reads names from and writes them to.
    SCupPage page = ReadCupPage(*world, kHomeCountry, 2);
    const CDBCup* national = Cup(0);
    page.cups[0].money[kCupMoneyBonus][7] = 500000;
    page.cups[0].money[kCupMoneyTelevision][2] = 1234;
    page.cups[0].name = "Coupe d'Allemagne";
    page.cards[1][0] = 2;
    page.homeAdvantage = true;
    ASSERT_TRUE(ApplyCupPage(*world, kHomeCountry, page, 2));
    EXPECT_EQ(Cup(0), national);
    EXPECT_EQ(Cup(0)->MatchdayAt(0, 40), 1);
    EXPECT_EQ(Cup(0)->GetRoundMoney(kCupMoneyBonus, 7), 500000);
    EXPECT_EQ(Cup(0)->GetRoundMoney(kCupMoneyTelevision, 2), 1234);
    // A kept node takes the typed name only in the page's language; slot 0 still holds the
    // fixture's name.
    EXPECT_EQ(Cup(0)->names[2], "Coupe d'Allemagne");
    EXPECT_EQ(Cup(0)->names[0], "Pokal 0");
    // Reading the page again gives back every edited field, including cards and home advantage.
    EXPECT_EQ(ReadCupPage(*world, kHomeCountry, 2), page);
}

TEST_F(CupPage, AnotherFormatMakesTheCupAnew) {
    SCupPage page = ReadCupPage(*world, kHomeCountry, 0);
    // Format 2 belongs to the national cup's class, so it is a real format change.
    page.cups[0].allocation = 2;
    page.cups[0].name = "Kleiner Pokal";
    page.cups[0].money[kCupMoneyBonus][7] = 99;
    ASSERT_TRUE(ApplyCupPage(*world, kHomeCountry, page, 0));
    ASSERT_NE(Cup(0), nullptr);
    EXPECT_EQ(Cup(0)->allocation, 2);
    // Unlike a kept node, the new one has no matchdays placed, yet the typed money still reaches
    // it.
    EXPECT_EQ(Cup(0)->PlacedMatchdays(0), 0);
    EXPECT_EQ(Cup(0)->GetRoundMoney(kCupMoneyBonus, 7), 99);
    // A newly made cup takes the typed name in every language slot, not only the page's language.
    for (int language = 0; language < kLanguageSlots; ++language) {
        EXPECT_EQ(Cup(0)->names[size_t(language)], "Kleiner Pokal");
    }
    EXPECT_EQ(CupAllocationSetting(world->Country(kHomeCountry), 0), 2);
    EXPECT_EQ(CurrentCupAllocation(*world, kHomeCountry, 0), 2);
    const test::SRoundTrip trip = test::SaveReloadAndBuild(*world);
    EXPECT_TRUE(trip.repairs.empty());
    EXPECT_EQ(trip.build, EMasterBuildResult::kWritten);
}

}  // namespace
}  // namespace kadrex
