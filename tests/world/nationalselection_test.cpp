// A country's national selection: the flagged players of its nationality, wherever they play.
#include "world/nationalselection.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/peopleworld.h"
#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::AddNamedClub;
using test::AddNamedPlayer;

CPlayer& Selected(CWorld& world, CClub& club, const char* name, uint8_t nationality) {
    CPlayer& player = AddNamedPlayer(world, club, name, name);
    player.nationality = nationality;
    player.contract |= CPlayer::kContractInNationalTeam;
    return player;
}

TEST(NationalSelection, ListsFlaggedPlayersOfTheNationalityInAnyClub) {
    auto world = test::MakePeopleWorld();
    world->currentDate = DayNumber(2006, 7, 1);
    CClub& abroad = AddNamedClub(*world, 9, 1, "Abroad");
    CClub& home = AddNamedClub(*world, 5, 1, "Home");
    CPlayer& away = Selected(*world, abroad, "Away", 5);
    away.birthDate = DayNumber(1980, 7, 2);  // 25 the day before his birthday
    away.caps = 12;
    away.SetTalent(3);
    away.attributes.fill(60);
    away.positions[0] = 4;
    CPlayer& local = Selected(*world, home, "Local", 5);
    Selected(*world, home, "Foreign", 9);                            // another nationality
    AddNamedPlayer(*world, home, "Unflagged", "x").nationality = 5;  // not selected
    CPlayer& left = Selected(*world, home, "Left", 5);
    left.contract = CPlayer::kContractLeftNationalTeam;  // only the other flag

    // In walk order: the clubs of country 5 before those of country 9.
    const auto rows = NationalSelection(*world, 5);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].person, local.id);
    EXPECT_EQ(rows[1], (SSelectionRow{away.id, abroad.id, PositionStrength(away, 4), 25, 12, 3}));
    EXPECT_TRUE(NationalSelection(*world, 0).empty());
    EXPECT_TRUE(NationalSelection(*world, 207).empty());

    // Removing two rows clears their flags and leaves them in their clubs.
    const std::vector<PersonId> removed = {away.id, local.id};
    EXPECT_TRUE(RemoveFromNationalSelection(*world, removed));
    EXPECT_TRUE(NationalSelection(*world, 5).empty());
    EXPECT_TRUE(abroad.HasPerson(away.id));
    EXPECT_TRUE(home.HasPerson(local.id));
    EXPECT_FALSE(RemoveFromNationalSelection(*world, removed));
}

TEST(NationalSelection, AgeCountsFullYears) {
    const struct {
        CivilDate born;
        CivilDate today;
        int age;
    } cases[] = {
        {{1980, 7, 1}, {2006, 7, 1}, 26},   {{1980, 7, 2}, {2006, 7, 1}, 25},
        {{1980, 2, 29}, {2006, 2, 28}, 25}, {{1980, 2, 29}, {2006, 3, 1}, 26},
        {{2010, 1, 1}, {2006, 7, 1}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AgeOn(DayNumber(c.born), DayNumber(c.today)), c.age) << c.born.year;
    }
}

}  // namespace
}  // namespace kadrex
