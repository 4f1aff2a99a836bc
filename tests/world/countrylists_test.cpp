// The country's lists as its settings pages change them: stadiums and what refers to them,
// referees, additional managers, and where the selection goes after a deletion.
#include "world/countrylists.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/completeworld.h"
#include "support/roundtrip.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::kHomeCountry;

TEST(CountryLists, AFullStadiumListRefusesANewStadium) {
    CWorld world;
    CCountry& country = world.Country(kHomeCountry);
    for (int i = 0; i < CStadium::kMaxPerCountry; ++i) {
        ASSERT_EQ(country.AddStadium(), static_cast<uint32_t>(i + 1));
    }
    EXPECT_EQ(country.AddStadium(), 0u);
    EXPECT_EQ(country.stadiums.size(), 500u);
}

TEST(CountryLists, ADeletedStadiumFreesItsNumberAndLeavesNothingPointingAtIt) {
    std::unique_ptr<CWorld> world = test::MakeWorldWithTwoCompleteCountries();
    CCountry& country = world->Country(kHomeCountry);
    country.stadiums.clear();
    for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(country.AddStadium(), static_cast<uint32_t>(i));
        country.stadiums[uint32_t(i)].name = "Stadion " + std::to_string(i);
        country.stadiums[uint32_t(i)].visitorsStand = 1;
    }
    auto club = country.Clubs().begin();
    CClub& onThree = *club->second;
    CClub& onFour = *(++club)->second;
    onThree.stadium = 3;
    onFour.stadium = 4;
    country.nationalStadium = 3;
    const uint32_t venue = (uint32_t{kHomeCountry} << 16) | 3;
    world->rules.r2[0][0] = venue;

    ASSERT_TRUE(DeleteStadium(*world, kHomeCountry, 3));
    EXPECT_FALSE(DeleteStadium(*world, kHomeCountry, 3));
    EXPECT_EQ(onThree.stadium, 0u);
    EXPECT_EQ(country.nationalStadium, 0u);
    EXPECT_EQ(world->rules.r2[0][0], 0u);
    EXPECT_EQ(onFour.stadium, 4u);

    // Saved and loaded, the club on stadium 4 still plays in the same stadium.
    const test::SRoundTrip trip = test::SaveReloadAndBuild(*world);
    ASSERT_NE(trip.reloaded, nullptr);
    EXPECT_TRUE(trip.repairs.empty());
    const CCountry& reloaded = trip.reloaded->Country(kHomeCountry);
    const CClub* again = reloaded.FindClub(onFour.id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(reloaded.stadiums.at(again->stadium).name.str(), "Stadion 4");
    EXPECT_EQ(reloaded.FindClub(onThree.id)->stadium, 0u);

    // The next new stadium takes the free number.
    EXPECT_EQ(country.AddStadium(), 3u);
    EXPECT_EQ(onThree.stadium, 0u);
    EXPECT_EQ(country.AddStadium(), 6u);
}

TEST(CountryLists, RefereesTakeTheLowestFreeNumberUpTo256) {
    CWorld world;
    CCountry& country = world.Country(kHomeCountry);
    for (int i = 1; i <= CReferee::kMaxPerCountry; ++i) {
        ASSERT_EQ(country.AddReferee(CReferee{}), i);
    }
    EXPECT_EQ(country.AddReferee(CReferee{}), 0);
    country.RemoveReferee(7);
    country.RemoveReferee(3);
    EXPECT_EQ(country.AddReferee(CReferee{}), 3);
    EXPECT_EQ(country.AddReferee(CReferee{}), 7);
}

TEST(CountryLists, TheSelectionMovesToTheNearestRemainingRow) {
    const struct {
        int rows;
        std::vector<int> removed;
        int selected;
    } cases[] = {
        {5, {2}, 2},         // the row that took its place
        {5, {4}, 3},         // the last row: the one before
        {5, {1, 2, 3}, 1},   // a block: the row behind it
        {5, {3, 4}, 2},      // the end: the row before the block
        {3, {0, 1, 2}, -1},  // nothing left
        {0, {}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RowAfterRemoval(c.rows, c.removed), c.selected) << c.rows;
    }
}

TEST(CountryLists, AdditionalManagersGetIdsNoOtherPersonHas) {
    std::unique_ptr<CWorld> world = test::MakeCompleteWorld();
    // Country 14 has one additional manager; give country 45 managers whose ids a new person
    // of the registry would take next.
    const PersonId next = world->NewPersonId();
    auto taken = std::make_unique<CPlayer>(world.get(), next, staffkind::kManager, 45);
    world->Country(45).AddAdditionalManager(std::move(taken));

    CPlayer* person = CreateAdditionalManager(*world, kHomeCountry, staffkind::kPresident);
    ASSERT_NE(person, nullptr);
    EXPECT_NE(person->id, next);
    EXPECT_EQ(world->FindPerson(person->id), nullptr);
    EXPECT_EQ(person->kind, staffkind::kPresident);
    EXPECT_EQ(person->nationality, kHomeCountry);
    EXPECT_TRUE(world->Country(kHomeCountry).additionalManagers.contains(person->id));
    EXPECT_EQ(CreateAdditionalManager(*world, kHomeCountry, 19), nullptr);
    EXPECT_EQ(CreateAdditionalManager(*world, 0, staffkind::kManager), nullptr);
}

}  // namespace
}  // namespace kadrex
