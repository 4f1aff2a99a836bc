// The bulk corrections of the administration menu on small worlds: which persons, clubs and
// stadiums each changes, and the counts of its result message.
#include "admin/admintools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/namepool.h"
#include "world/club.h"
#include "world/country.h"
#include "world/date.h"
#include "world/player.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

constexpr int kGermany = 14;
constexpr int kSpain = 45;

// Each test starts from an empty world with the default country list.
class AdminTools : public ::testing::Test {
protected:
    // The reference is taken before the club is moved into its country, which owns it from then
    // on.
    CClub& AddClub(int country, uint16_t local, std::string_view name = "Club") {
        auto club = std::make_unique<CClub>(&world, MakeClubId(country, local));
        club->SetName(0, name);
        CClub& added = *club;
        world.Country(country).InsertClub(std::move(club));
        return added;
    }
    CPlayer& AddPerson(CClub& club, uint8_t kind = 0) {
        // Each person gets a fresh id through remapping, takes the club's country as nationality
        // and joins the club's squad.
        CPlayer* person = world.CreatePerson(0, true, kind, static_cast<uint8_t>(club.Country()));
        club.AddPerson(person->id);
        return *person;
    }
    CPlayer& Named(CPlayer& person, std::string_view first, std::string_view surname,
                   std::string_view nickname = "", std::string_view pseudonym = "") {
        person.firstName = first;
        person.surname = surname;
        person.nickname = nickname;
        person.pseudonym = pseudonym;
        return person;
    }

    CWorld world;
};

// Shoes 5, 6 and 7 are targets; the doctor at 7 shows that staff count too. persons[5] sits in two
// squads yet is listed and changed once, and a second run finds nothing.
TEST_F(AdminTools, YellowShoesFiveAndAboveBecomeBlackAndEachPersonCountsOnce) {
    CClub& club = AddClub(kGermany, 1);
    CClub& national = AddClub(kGermany, kNationalTeamLocal);
    std::vector<CPlayer*> persons;
    for (uint8_t shoes = 0; shoes <= 7; ++shoes) {
        CPlayer& person = AddPerson(club, shoes == 7 ? staffkind::kDoctor : 0);
        person.shoes = shoes;
        persons.push_back(&person);
    }
    // The shared person is met in both squads during the walk.
    national.AddPerson(persons[5]->id);  // in two squads
    CPlayer& nationalOnly = AddPerson(national);
    nationalOnly.shoes = 6;

    const std::vector<ClubId> clubs = ClubsOfCountry(world, kGermany);
    ASSERT_EQ(clubs, (std::vector<ClubId>{club.id, national.id}));
    const SAdminTargets targets = YellowShoeTargets(world, clubs);
    EXPECT_EQ(targets.persons, (std::vector<PersonId>{persons[5]->id, persons[6]->id,
                                                      persons[7]->id, nationalOnly.id}));
    // Four changes: persons 5, 6 and 7 and the national-only person; each of 5..7 ends at 2 and
    // 0..4 keep their value.
    EXPECT_EQ(ReplaceYellowShoes(world, clubs), 4);
    const uint8_t expected[] = {0, 1, 2, 3, 4, 2, 2, 2};
    for (size_t i = 0; i < persons.size(); ++i) {
        EXPECT_EQ(persons[i]->shoes, expected[i]) << "shoes " << i;
    }
    EXPECT_EQ(nationalOnly.shoes, 2);
    EXPECT_EQ(ReplaceYellowShoes(world, clubs), 0);
    EXPECT_TRUE(YellowShoeTargets(world, clubs).Empty());

    // The database's walk may leave national teams out or take them in.
    EXPECT_EQ(ClubsOfWorld(world, false), (std::vector<ClubId>{club.id}));
    EXPECT_EQ(ClubsOfWorld(world, true), clubs);
}

// Only 1 January of 1900 and of 1920 are targets, staff included; 2 January stays, and so does the
// national-only person.
TEST_F(AdminTools, BirthDatesOfTheFirstOfJanuary1900And1920BecomeThe1980One) {
    CClub& club = AddClub(kGermany, 1);
    CClub& national = AddClub(kGermany, kNationalTeamLocal);
    CPlayer& born1920 = AddPerson(club);
    born1920.birthDate = DayNumber(1920, 1, 1);
    CPlayer& born1900 = AddPerson(club, staffkind::kManager);
    born1900.birthDate = DayNumber(1900, 1, 1);
    CPlayer& secondOfJanuary = AddPerson(club);
    secondOfJanuary.birthDate = DayNumber(1920, 1, 2);
    CPlayer& nationalOnly = AddPerson(national);
    nationalOnly.birthDate = DayNumber(1920, 1, 1);

    EXPECT_EQ(BirthDateTargets(world).persons, (std::vector<PersonId>{born1920.id, born1900.id}));
    EXPECT_EQ(RepairBirthDates(world), 2);
    EXPECT_EQ(born1920.birthDate, DayNumber(1980, 1, 1));
    EXPECT_EQ(born1900.birthDate, DayNumber(1980, 1, 1));
    EXPECT_EQ(secondOfJanuary.birthDate, DayNumber(1920, 1, 2));
    EXPECT_EQ(nationalOnly.birthDate, DayNumber(1920, 1, 1)) << "national teams are skipped";
}

TEST_F(AdminTools, TacticalEducationZeroBecomesThree) {
    CClub& club = AddClub(kSpain, 1);
    CPlayer& none = AddPerson(club);
    none.tacticalEducation = 0;
    CPlayer& some = AddPerson(club);
    some.tacticalEducation = 1;
    EXPECT_EQ(TacticalEducationTargets(world).persons, std::vector<PersonId>{none.id});
    EXPECT_EQ(RaiseTacticalEducation(world), 1);
    EXPECT_EQ(none.tacticalEducation, 3);
    EXPECT_EQ(some.tacticalEducation, 1);
}

// Seed 1 yields the values that the staff-renaming test below traces its name choices from.
TEST(CLcgRandom, GivesTheClassicSequence) {
    CLcgRandom random(1);
    for (int expected : {41, 18467, 6334, 26500, 19169}) {
        EXPECT_EQ(random.Next(), expected);
    }
}

// Germany's first language is name group 1 and Spain's is group 3, which has no names. Loading 1
// gives first names (group 0: one name, group 1: three) and loading 4 gives surnames for group 1
// only. Only the manager and the doctor are targets, the player is not, and the additional manager
// is listed by its country.
TEST_F(AdminTools, StaffGetNamesOfTheirNationalitysGroupOrOfGroupZero) {
    world.Country(kGermany).languages[0] = 1;  // name group 1
    world.Country(kSpain).languages[0] = 3;    // name group 3: no names
    CNamePool names;
    names.LoadNames(1, "%0\nZero\n%1\nHans\nKarl\nOtto\n");
    names.LoadNames(4, "%1\nMeier\nSchulz\n");

    CClub& club = AddClub(kGermany, 1);
    CPlayer& player = Named(AddPerson(club), "Paul", "Player", "Pauli", "P");
    CPlayer& manager = Named(AddPerson(club, staffkind::kManager), "A", "B", "Nick", "Pseudo");
    CPlayer& spaniard = Named(AddPerson(club, staffkind::kDoctor), "C", "D", "Doc");
    spaniard.nationality = kSpain;
    world.Country(kGermany).AddAdditionalManager(
        std::make_unique<CPlayer>(&world, 900, staffkind::kManager, kGermany));
    CPlayer& additional = *world.Country(kGermany).additionalManagers.at(900);

    const SAdminTargets targets = StaffRenameTargets(world, kGermany);
    EXPECT_EQ(targets.persons, (std::vector<PersonId>{manager.id, spaniard.id}));
    EXPECT_EQ(targets.additionalManagers, std::vector<int>{kGermany});

    // Draws 41, 18467, 6334, 26500, 19169: entry draw * n / 32767 of the n names.
    CLcgRandom random(1);
    RenameCountryStaff(world, kGermany, names, random);
    EXPECT_EQ(manager.firstName, "Hans");  // 41 * 3 / 32767 = 0
    EXPECT_EQ(manager.surname, "Schulz");  // 18467 * 2 / 32767 = 1
    EXPECT_TRUE(manager.nickname.empty());
    EXPECT_TRUE(manager.pseudonym.empty());
    // The doctor draws 6334 * 1 / 32767 = 0 from the one group-0 name; no surname exists in either
    // group, so no draw is taken there, which leaves 26500 and 19169 for the additional manager.
    EXPECT_EQ(spaniard.firstName, "Zero") << "group 3 has no first names: group 0";
    EXPECT_EQ(spaniard.surname, "D") << "neither group has surnames: kept";
    EXPECT_TRUE(spaniard.nickname.empty());
    EXPECT_EQ(additional.firstName, "Otto");  // 26500 * 3 / 32767 = 2
    EXPECT_EQ(additional.surname, "Schulz");  // 19169 * 2 / 32767 = 1
    EXPECT_EQ(player.firstName, "Paul") << "players keep their names";
    EXPECT_EQ(player.nickname, "Pauli");
}

// Each word contributes its first letter and a dot, words starting with a digit are skipped and
// runs of blanks count as one. A leading "!!" keeps the rest of the name instead. The result is
// cut at 29 characters: nine "x. " parts take 27, leaving "Ci".
TEST(InitialsStadiumName, KeepsTheInitialsOfTheWordsAndAddsTheSecondName) {
    struct Case {
        std::string name;
        std::string second;
        std::string expected;
    };
    const Case cases[] = {
        {"Stade de la Ville", "Paris", "S. d. l. V. Paris"},
        {"!!Arena", "Paris", "Arena"},
        {"!!" + std::string(40, 'x'), "", std::string(29, 'x')},
        {"a b c d e f g h i j k", "City", "a. b. c. d. e. f. g. h. i. Ci"},
        {"123 Park", "Town", "P. Town"},
        {"\xC9lan Stadium", "Nice", "\xC9. S. Nice"},
        {"  Double  Blank", "X", "D. B. X"},
        {"Stadium", "", "S. "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InitialsStadiumName(c.name, c.second), c.expected) << c.name;
    }
}

// Both stadiums count, whether renamed from initials or from the "!!" rule.
TEST_F(AdminTools, StadiumsOfTheCountryAreRenamed) {
    CCountry& germany = world.Country(kGermany);
    const uint32_t first = germany.AddStadium();
    germany.stadiums[first].name = "Stade de la Ville";
    germany.stadiums[first].city = "Paris";
    const uint32_t second = germany.AddStadium();
    germany.stadiums[second].name = "!!Arena";
    EXPECT_EQ(StadiumRenameTargets(kGermany).stadiumLists, std::vector<int>{kGermany});
    EXPECT_EQ(RenameCountryStadiums(world, kGermany), 2);
    EXPECT_EQ(germany.stadiums[first].name, "S. d. l. V. Paris");
    EXPECT_EQ(germany.stadiums[second].name, "Arena");
}

// Here the national team is included. Each clearing touches only its own part: after
// ClearMatchRecords the stats still hold 60, and the Spanish club keeps both.
TEST_F(AdminTools, ClubHistoryOfEveryClubOfTheCountryIsCleared) {
    CClub& club = AddClub(kGermany, 1);
    CClub& national = AddClub(kGermany, kNationalTeamLocal);
    CClub& untouched = AddClub(kGermany, 2);
    CClub& abroad = AddClub(kSpain, 1);
    for (CClub* c : {&club, &national, &abroad}) {
        c->records[kRecordAttendance] = CClubRecord{3, 1, 50000, "Foe", 1999};
        c->firstDivisionStats = {60, 34, 70, 30, 12};
    }
    EXPECT_EQ(MatchRecordTargets(world, kGermany).clubs,
              (std::vector<ClubId>{club.id, national.id}));
    EXPECT_EQ(FirstLeagueStatTargets(world, kGermany).clubs,
              (std::vector<ClubId>{club.id, national.id}));
    ClearMatchRecords(world, kGermany);
    for (CClub* c : {&club, &national, &untouched}) {
        for (const CClubRecord& record : c->records) {
            EXPECT_EQ(record, CClubRecord{});
        }
        EXPECT_EQ(c->firstDivisionStats[0], c == &untouched ? 0u : 60u);
    }
    ClearFirstLeagueStats(world, kGermany);
    EXPECT_EQ(national.firstDivisionStats, (std::array<uint32_t, 5>{}));
    EXPECT_EQ(abroad.firstDivisionStats[0], 60u) << "other countries keep theirs";
    EXPECT_EQ(abroad.records[kRecordAttendance].attendance, 50000u);
}

// Three source persons, two sharing the first name Ana with different surname bytes.
TEST_F(AdminTools, NicknamesComeFromTheSameNamedPersonsOfTheOtherDatabase) {
    CWorld other;
    {
        auto club = std::make_unique<CClub>(&other, MakeClubId(kSpain, 1));
        CClub& c = *club;
        other.Country(kSpain).InsertClub(std::move(club));
        for (const auto& [first, surname, nick, pseudo] :
             std::vector<std::array<const char*, 4>>{{"Jos\xE9",
                                                      "N\xFA\xF1"
                                                      "ez",
                                                      "Pepe", ""},
                                                     {"Ana", "L\xF3pez", "", "Anita"},
                                                     {"Ana", "Lopez", "Second", "Second"}}) {
            CPlayer* p = other.CreatePerson(0, true, 0, kSpain);
            p->firstName = first;
            p->surname = surname;
            p->nickname = nick;
            p->pseudonym = pseudo;
            c.AddPerson(p->id);
        }
    }
    const std::vector<SPersonNames> sources = NicknameSources(other);
    ASSERT_EQ(sources.size(), 3u);

    // Each pass builds a fresh world; the pass with reset empties nicknames and pseudonyms the
    // sources do not supply.
    for (const bool reset : {false, true}) {
        CWorld current;
        auto club = std::make_unique<CClub>(&current, MakeClubId(kSpain, 1));
        CClub& c = *club;
        current.Country(kSpain).InsertClub(std::move(club));
        auto national = std::make_unique<CClub>(&current, MakeClubId(kSpain, kNationalTeamLocal));
        CClub& n = *national;
        current.Country(kSpain).InsertClub(std::move(national));
        auto add = [&current](CClub& to, const char* first, const char* surname, const char* nick,
                              const char* pseudo) -> CPlayer& {
            CPlayer* p = current.CreatePerson(0, true, 0, kSpain);
            p->firstName = first;
            p->surname = surname;
            p->nickname = nick;
            p->pseudonym = pseudo;
            to.AddPerson(p->id);
            return *p;
        };
        CPlayer& jose = add(c, "Jose", "Nunez", "Old", "OldP");
        CPlayer& ana = add(c, "Ana", "Lopez", "Keep", "");
        CPlayer& nobody = add(c, "No", "Body", "Mine", "MineP");
        CPlayer& lower = add(c, "jose", "nunez", "low", "");
        CPlayer& national1 = add(n, "Jose", "Nunez", "NT", "");

        // Every club person is a target, the national team's person is not.
        EXPECT_EQ(NicknameTargets(current).persons,
                  (std::vector<PersonId>{jose.id, ana.id, nobody.id, lower.id}));
        // Two persons match. The current "Jose Nunez" matches the first source and takes "Pepe",
        // "Ana Lopez" takes the first matching source only, and "jose nunez" and "No Body" match
        // nothing.
        EXPECT_EQ(UpdateNicknames(current, sources, reset), 2) << reset;
        EXPECT_EQ(jose.nickname, "Pepe");
        EXPECT_EQ(jose.pseudonym, reset ? "" : "OldP") << "an empty pseudonym is not copied";
        EXPECT_EQ(ana.nickname, reset ? "" : "Keep") << "the first of the same names counts";
        EXPECT_EQ(ana.pseudonym, "Anita");
        EXPECT_EQ(nobody.nickname, reset ? "" : "Mine");
        EXPECT_EQ(nobody.pseudonym, reset ? "" : "MineP");
        EXPECT_EQ(lower.nickname, reset ? "" : "low") << "letter case counts";
        EXPECT_EQ(national1.nickname, "NT") << "the national team is skipped";
    }
}

// Kinds 0 to 3 stay, and the doctor, the scout and the clubless physio go. The national team's
// doctor is neither listed nor deleted, and the club counts as a target while the national team
// does not.
TEST_F(AdminTools, StaffDeletionKeepsPlayersManagersChairmenAndPresidents) {
    CClub& club = AddClub(kGermany, 1);
    CClub& national = AddClub(kGermany, kNationalTeamLocal);
    std::vector<PersonId> kept;
    for (uint8_t kind : {0, 1, 2, 3}) {
        kept.push_back(AddPerson(club, kind).id);
    }
    const PersonId doctor = AddPerson(club, staffkind::kDoctor).id;
    const PersonId scout = AddPerson(club, staffkind::kScout).id;
    const PersonId nationalDoctor = AddPerson(national, staffkind::kDoctor).id;
    // The players without a club: a physio and a player, and the scout stands there too.
    const PersonId physio = world.CreatePerson(0, true, staffkind::kPhysio, kGermany)->id;
    const PersonId player = world.CreatePerson(0, true, 0, kGermany)->id;
    world.clubless = {player, physio, scout};

    const SAdminTargets targets = StaffDeletionTargets(world);
    EXPECT_EQ(targets.clubs, std::vector<ClubId>{club.id});
    EXPECT_EQ(targets.persons, (std::vector<PersonId>{doctor, scout, physio}));
    EXPECT_TRUE(targets.clubless);

    // The scout leaves the squad (staying for the list), then the list: two removals.
    EXPECT_EQ(DeleteStaff(world), 4);
    EXPECT_EQ(std::vector<PersonId>(club.squad.Ids().begin(), club.squad.Ids().end()), kept);
    EXPECT_EQ(world.clubless, std::vector<PersonId>{player});
    for (const PersonId gone : {doctor, scout, physio}) {
        EXPECT_EQ(world.FindPerson(gone), nullptr) << gone;
    }
    EXPECT_TRUE(national.HasPerson(nationalDoctor)) << "national teams are skipped";
    EXPECT_NE(world.FindPerson(nationalDoctor), nullptr);
    EXPECT_EQ(DeleteStaff(world), 0);
    EXPECT_TRUE(StaffDeletionTargets(world).Empty());
}

}  // namespace
}  // namespace kadrex
