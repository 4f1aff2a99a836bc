// The player search over every club and the players without club.
#include "world/personsearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/peopleworld.h"
#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::AddClublessPlayer;
using test::AddNamedClub;
using test::AddNamedPlayer;

// The fixture sets up three clubs in countries 14, 45 and 9, plus one person without a club. The
// search walks them country by country, so Nation's players come first, then Berlin, then Madrid.
class PersonSearch : public ::testing::Test {
protected:
    PersonSearch() : world(test::MakePeopleWorld()) {
        CClub& berlin = AddNamedClub(*world, 14, 1, "Berlin");
        CClub& madrid = AddNamedClub(*world, 45, 1, "Madrid");
        CClub& national = AddNamedClub(*world, 9, kNationalTeamLocal, "Nation");
        mueller = AddNamedPlayer(*world, berlin, "Thomas", "M\xFCller").id;
        // The spelled-out "ue" of this surname is never matched by a search for "Muller".
        mueller2 = AddNamedPlayer(*world, berlin, "Gerd", "Mueller").id;
        muller = AddNamedPlayer(*world, madrid, "Jean", "Muller").id;
        joan = AddNamedPlayer(*world, madrid, "Joan", "Garcia").id;
        // The two-word first name shows that "?" stands for one character and that the pattern
        // must cover the whole text.
        juan = AddNamedPlayer(*world, madrid, "Juan Carlos", "Garcia").id;
        CPlayer& nick = AddNamedPlayer(*world, national, "Edson", "Nascimento");
        nick.nickname = "P\xE9l\xE9";
        nickname = nick.id;
        CPlayer& pseudo = AddNamedPlayer(*world, berlin, "Ronaldo", "Assis");
        pseudo.pseudonym = "Ronaldinho";
        pseudonym = pseudo.id;
        // The clubless person shares a surname with a Berlin player and a first name with a Madrid
        // one, so several criteria reach the list without club.
        clubless = AddClublessPlayer(*world, "Jean", "M\xFCller").id;
        berlinId = berlin.id;
        madridId = madrid.id;
    }

    // Keeps the ids in the order SearchPersons returns them, so each comparison checks the order
    // as well.
    std::vector<PersonId> Found(const SPersonSearch& search) const {
        std::vector<PersonId> ids;
        for (const SFoundPerson& row : SearchPersons(*world, search)) {
            ids.push_back(row.person);
        }
        return ids;
    }

    std::unique_ptr<CWorld> world;
    PersonId mueller = 0, mueller2 = 0, muller = 0, joan = 0, juan = 0, nickname = 0, pseudonym = 0,
             clubless = 0;
    ClubId berlinId = 0, madridId = 0;
};

TEST_F(PersonSearch, EachCriterionFoldedAndMatchedAsAPattern) {
    const struct {
        // The criteria are first name, surname and nickname, in that order; an empty criterion
        // matches every person.
        SPersonSearch search;
        std::vector<PersonId> found;
    } cases[] = {
        // ü folds to U, not UE; the search runs country by country, the list without club last.
        {{"", "M\xFCller", ""}, {mueller, muller, clubless}},
        {{"", "muller", ""}, {mueller, muller, clubless}},
        {{"J?AN", "", ""}, {muller, joan, clubless}},
        {{"j?an", "garcia", ""}, {joan}},
        {{"Juan*", "", ""}, {juan}},
        {{"jean", "m*", ""}, {muller, clubless}},
        // The third criterion takes the nickname or the pseudonym.
        {{"", "", "PELE"}, {nickname}},
        {{"", "", "ronaldinho"}, {pseudonym}},
        {{"", "", "*"}, {nickname, pseudonym}},
        {{"", "", "nobody"}, {}},
        {{"", "", ""}, {nickname, mueller, mueller2, pseudonym, muller, joan, juan, clubless}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Found(c.search), c.found)
            << c.search.firstName << '|' << c.search.surname << '|' << c.search.nickname;
    }
}

TEST_F(PersonSearch, RowsNameTheClubOrNoneAndSkipMissingPersons) {
    // An id with no person behind it sits in Berlin's squad; the expected rows have no entry for
    // it.
    world->Country(14).FindClub(berlinId)->AddPerson(999999);  // names no person
    const auto rows = SearchPersons(*world, {"", "M\xFCller", ""});
    ASSERT_EQ(rows.size(), 3u);
    // Each row pairs the person with the club whose squad holds them.
    EXPECT_EQ(rows[0], (SFoundPerson{mueller, berlinId}));
    EXPECT_EQ(rows[1], (SFoundPerson{muller, madridId}));
    // The person without a club gets club 0, which HasClub reports as no club.
    EXPECT_EQ(rows[2], (SFoundPerson{clubless, 0}));
    EXPECT_FALSE(rows[2].HasClub());

    // A person in a squad and in the list is found in both places.
    world->Country(45).FindClub(madridId)->AddPerson(clubless);
    EXPECT_EQ(SearchPersons(*world, {"", "M\xFCller", ""}).size(), 4u);
}

}  // namespace
}  // namespace kadrex
