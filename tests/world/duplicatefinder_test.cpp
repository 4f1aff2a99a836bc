// The duplicate-player finder and its filters.
#include "world/duplicatefinder.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/peopleworld.h"
#include "world/club.h"
#include "world/peoplelists.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::AddNamedClub;
using test::AddNamedPlayer;

// Fixture world with clubs in countries 14 and 45 plus a national team. It holds two namesake
// pairs, where the Duponts share a birth date and the Meiers are born a year apart, and three
// players that must not pair.
class Duplicates : public ::testing::Test {
protected:
    Duplicates() : world(test::MakePeopleWorld()) {
        CClub& berlin = AddNamedClub(*world, 14, 1, "Berlin");
        CClub& hamburg = AddNamedClub(*world, 14, 2, "Hamburg");
        CClub& madrid = AddNamedClub(*world, 45, 1, "Madrid");
        CClub& nation = AddNamedClub(*world, 14, kNationalTeamLocal, "Deutschland");
        berlinId = berlin.id;
        madridId = madrid.id;
        CPlayer& a = AddNamedPlayer(*world, berlin, "Jean", "Dupont");
        CPlayer& b = AddNamedPlayer(*world, madrid, "Jean", "Dupont");
        a.birthDate = b.birthDate = DayNumber(1985, 3, 4);
        // Positions 4 and 16 show up in the table as DC and ATT.
        a.positions[0] = 4;
        b.positions[0] = 16;
        dupontBerlin = a.id;
        dupontMadrid = b.id;
        CPlayer& c = AddNamedPlayer(*world, hamburg, "Hans", "Meier");
        CPlayer& d = AddNamedPlayer(*world, madrid, "Hans", "Meier");
        c.birthDate = DayNumber(1980, 1, 1);
        d.birthDate = DayNumber(1981, 1, 1);
        meierHamburg = c.id;
        meierMadrid = d.id;
        // Not pairs: a different first name, a different letter case, the national team.
        AddNamedPlayer(*world, hamburg, "Jean", "Dupond");
        AddNamedPlayer(*world, berlin, "hans", "Meier");
        AddNamedPlayer(*world, nation, "Jean", "Dupont");
    }

    std::vector<SDuplicatePair> Find(SDuplicateFilter filter) const {
        return FindDuplicates(*world, filter);
    }

    std::unique_ptr<CWorld> world;
    ClubId berlinId = 0, madridId = 0;
    PersonId dupontBerlin = 0, dupontMadrid = 0, meierHamburg = 0, meierMadrid = 0;
};

TEST_F(Duplicates, NeighboursWithEqualNamesFormPairsSortedByName) {
    // An empty filter finds both pairs, Dupont before Meier. Each side of a pair names the person,
    // the club and the club's country.
    const auto pairs = Find({});
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0],
              (SDuplicatePair{{dupontBerlin, berlinId, 14}, {dupontMadrid, madridId, 45}}));
    EXPECT_EQ(pairs[1].first.person, meierHamburg);
    EXPECT_EQ(pairs[1].second.person, meierMadrid);
}

TEST_F(Duplicates, FiltersByCountryClubAndBirthDate) {
    const struct {
        SDuplicateFilter filter;
        std::vector<PersonId> firstOfEachPair;
    } cases[] = {
        {{EDuplicateScope::kAll, 0, 0, true}, {dupontBerlin}},
        {{EDuplicateScope::kCountry, 45, 0, false}, {dupontBerlin, meierHamburg}},
        {{EDuplicateScope::kCountry, 14, 0, false}, {dupontBerlin, meierHamburg}},
        {{EDuplicateScope::kCountry, 19, 0, false}, {}},
        {{EDuplicateScope::kClub, 0, berlinId, false}, {dupontBerlin}},
        // The second-team bit names the same club.
        {{EDuplicateScope::kClub, 0, berlinId | kSecondTeamBit, false}, {dupontBerlin}},
        {{EDuplicateScope::kClub, 0, madridId, true}, {dupontBerlin}},
    };
    // A pair is kept when either side lies in the chosen country or club. Countries 14 and 45 each
    // keep both pairs because every pair has a player in each. Club Berlin keeps only the Duponts,
    // Madrid keeps them as the second side, and sameBirthDate drops the Meiers.
    for (const auto& c : cases) {
        std::vector<PersonId> firsts;
        for (const auto& pair : Find(c.filter)) {
            firsts.push_back(pair.first.person);
        }
        EXPECT_EQ(firsts, c.firstOfEachPair)
            << static_cast<int>(c.filter.scope) << ' ' << c.filter.sameBirthDate;
    }
}

TEST_F(Duplicates, ThreeNamesakesMakeTwoPairs) {
    // Pairs link neighbours in the sorted order. The new Dupont is second in one pair and first in
    // the next, giving three pairs in all rather than the four that every combination would make.
    CClub& third = AddNamedClub(*world, 19, 1, "Paris");
    const PersonId another = AddNamedPlayer(*world, third, "Jean", "Dupont").id;
    const auto pairs = Find({});
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].second.person, another);
    EXPECT_EQ(pairs[1].first.person, another);
    EXPECT_EQ(pairs[1].second.person, dupontMadrid);
}

TEST_F(Duplicates, ListRowsShowNameClubsBirthDatesAndPositions) {
    // With 0 as the third argument, the title and headings are French. Each row gives the name as
    // "last, first", each club with its country as (C14), the birth date as day/month/year, and
    // the first position's code.
    const auto table = DuplicateTable(*world, Find({}), 0);
    EXPECT_EQ(table.title,
              "Joueurs en double dans la base de donn\xE9"
              "es");
    EXPECT_EQ(table.columns,
              (std::vector<std::string>{"Nom", "Club 1", "Date de naissance 1", "Pos 1", "Club 2",
                                        "Date de naissance 2", "Pos 2"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"Dupont, Jean", "Berlin (C14)", "04/03/1985",
                                                       "DC", "Madrid (C45)", "04/03/1985", "ATT"}));
}

}  // namespace
}  // namespace kadrex
