// What the person editors show: ages, club names of references, the choice lists and the rows
// of the manager and staff lists.
#include "shell/personviewmodel.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/cp1252.h"
#include "persistence/basetextfile.h"
#include "support/smallworld.h"
#include "world/club.h"
#include "world/date.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

TEST(PersonViewModel, AgeCountsWholeYearsUpToTheBirthday) {
    struct Case {
        CivilDate birth;
        CivilDate on;
        int years;
    };
    // A 29 February birthday counts as reached only on 1 March in a non-leap year: 2001-02-28
    // gives 20 and 2001-03-01 gives 21. A day before the birth gives 0, not a negative age.
    const Case cases[] = {
        {{1978, 6, 15}, {2005, 6, 14}, 26},
        {{1978, 6, 15}, {2005, 6, 15}, 27},
        {{1978, 6, 15}, {2005, 7, 1}, 27},
        {{1980, 2, 29}, {2001, 2, 28}, 20},
        {{1980, 2, 29}, {2001, 3, 1}, 21},
        {{2001, 1, 1}, {2000, 1, 1}, 0},  // born after the day asked for
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AgeInYears(DayNumber(c.birth), DayNumber(c.on)), c.years)
            << c.birth.year << "-" << c.birth.month << "-" << c.birth.day;
    }
    auto world = test::MakeSmallWorld();
    // AgeText measures against the world's current date, here 2005-07-01, which gives 27 as in the
    // table; the unit word is added by the model.
    world->currentDate = DayNumber(2005, 7, 1);
    CPlayer person;
    person.birthDate = DayNumber(1978, 6, 15);
    EXPECT_EQ(AgeText(*world, person), "27 ans");
}

TEST(PersonViewModel, ClubReferenceNames) {
    auto world = test::MakeSmallWorld();
    const ClubId etoile = MakeClubId(test::kGermany, 2);
    // Language-2 names. The second-team bit on the same id adds " (RES)" after the club's name.
    EXPECT_EQ(ClubRefName(*world, etoile, 2), "\xC9toile Rouge");
    EXPECT_EQ(ClubRefName(*world, etoile | kSecondTeamBit, 2), "\xC9toile Rouge (RES)");
    EXPECT_EQ(ClubRefName(*world, MakeClubId(test::kGermany, 4), 2), "Beta Unie");
    // Id 0, an id with bits 16 to 23 cleared, and a German local number with no club all show "-".
    EXPECT_EQ(ClubRefName(*world, 0, 2), "-");
    EXPECT_EQ(ClubRefName(*world, MakeClubId(test::kGermany, 0xFFFF) & ~0xFF0000u, 2), "-");
    EXPECT_EQ(ClubRefName(*world, MakeClubId(test::kGermany, 77), 2), "-");
}

TEST(PersonViewModel, ChoiceLists) {
    auto world = test::MakeSmallWorld();
    const auto byBytes = [](std::string_view a, std::string_view b) { return a < b; };
    // Under byte order the label with a leading space comes before every country name. Index 0
    // holds value 0, and the loop checks that the entries from index 1 onward are sorted.
    const std::vector<SChoice> countries = CountryChoices(*world, 2, " Sans nationalité", byBytes);
    ASSERT_EQ(countries.size(), 207u);
    EXPECT_EQ(countries[0], (SChoice{0, " Sans nationalité"}));
    for (size_t i = 2; i < countries.size(); ++i) {
        EXPECT_LE(countries[i - 1].label, countries[i].label);
    }
    // An empty label leaves out the no-nationality entry, so 206 countries remain.
    EXPECT_EQ(CountryChoices(*world, 2, "", byBytes).size(), 206u);

    // A language is named after the first country whose default language it is.
    world->Country(3).languages = {40, 0, 0, 0};
    world->Country(7).languages = {41, 40, 0, 0};
    world->Country(9).languages = {5, 42, 0, 0};
    // Countries 10 to kLastCountry lose all their languages, so none of them can give its name to
    // a language.
    for (int n = 10; n <= kLastCountry; ++n) {
        world->Country(n).languages = {0, 0, 0, 0};
    }
    // There are 63 choices, indexed by language number. A label is the country's language-2 name
    // converted from Windows-1252 to UTF-8, then the number in parentheses. Language 43 has no
    // naming country and gets a generic label.
    const std::vector<SChoice> languages = LanguageChoices(*world, 2);
    ASSERT_EQ(languages.size(), 63u);
    const auto name = [&](int n) { return Cp1252ToUtf8(world->Country(n).names[2]); };
    EXPECT_EQ(languages[40].label, name(3) + " (40)");
    EXPECT_EQ(languages[41].label, name(7) + " (41)");
    EXPECT_EQ(languages[42].label, name(9) + " (42)");
    EXPECT_EQ(languages[43].label, "Langue 43");

    // Without a formations file the list still exists and starts with a numbered placeholder.
    EXPECT_EQ(FormationChoices(nullptr).front(), (SChoice{0, "Formation 0"}));
    CBaseTextFile formations(32, false);
    // The first line counts the entries, and each entry is a name line followed by its value line.
    // The 'f' is written as \x66 because a literal f after \xE9 would be read as part of that hex
    // escape.
    formations.LoadText("2\r\n442 Standard\r\n0\r\n442 D\xE9\x66\r\n2\r\n");
    EXPECT_EQ(FormationChoices(&formations),
              (std::vector<SChoice>{{0, "442 Standard"}, {2, "442 Déf"}}));
}

TEST(PersonViewModel, ManagerAndStaffRows) {
    auto world = test::MakeSmallWorld();
    CClub& club = *world->FindClub(MakeClubId(test::kGermany, 5));
    // Creates a person of the given kind in the world's registry, adds him to club 5 and returns
    // him so that single fields can be set.
    const auto add = [&](uint8_t kind, const char* surname) {
        CPlayer* person = world->CreatePerson(world->NewPersonId(), false, kind, 14);
        person->firstName = "Jean";
        person->surname = surname;
        club.AddPerson(person->id);
        return person;
    };
    add(0, "Joueur");
    add(staffkind::kGoalkeeperCoach, "Gardien")->specialBonus = 3;
    add(staffkind::kManager, "M\xFCller");
    add(staffkind::kPresident, "Pr\xE9sident");
    add(staffkind::kFanClubPresident, "Fan")->specialBonus = 9;

    // Of the five people added, the manager rows hold the manager and then the president. The two
    // other staff kinds go to the staff rows, and the plain player of kind 0 goes to neither.
    const auto managers = ClubManagerRows(*world, club.id);
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(ManagerRowText(managers[0]), "Jean Müller\tMA");
    EXPECT_EQ(ManagerRowText(managers[1]), "Jean Président\tPRE");

    const auto staff = ClubStaffRows(*world, club.id);
    ASSERT_EQ(staff.size(), 2u);
    EXPECT_EQ(ManagerRowText(staff[0]), "Jean Gardien\tEnt-Ga");
    // specialBonus 3 shows as its label, while 9 lies outside the labels and shows as its digits.
    EXPECT_EQ(
        StaffRowTexts(*world, staff[0]),
        (std::vector<std::string>{"Jean Gardien", "Exceptionnel", "Entraîneur des gardiens"}));
    // A value outside the labels shows as its number.
    EXPECT_EQ(StaffRowTexts(*world, staff[1])[1], "9");

    // The additional manager is owned by country 14 rather than by a club, and he appears through
    // CountryManagerRows.
    auto additional = std::make_unique<CPlayer>(world.get(), world->NewPersonId(),
                                                staffkind::kCommitteePresident, 14);
    const PersonId id = additional->id;
    world->Country(14).AddAdditionalManager(std::move(additional));
    const auto country = CountryManagerRows(*world, 14);
    ASSERT_EQ(country.size(), 1u);
    EXPECT_EQ(country[0].person, id);
    EXPECT_EQ(country[0].kind, staffkind::kCommitteePresident);
    // Country 0 has no managers.
    EXPECT_TRUE(CountryManagerRows(*world, 0).empty());

    // A player list shows persons of the registry: an unknown id and an additional manager's,
    // which counts only among his country's managers, are left out.
    const PersonId ids[] = {staff[0].person, 424242, id};
    const auto rows = PersonRows(*world, ids);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].person, staff[0].person);
}

TEST(PersonViewModel, HistoryRowsAndPositionValues) {
    auto world = test::MakeSmallWorld();
    CHistoryEntry entry;
    entry.club = MakeClubId(test::kSpain, 2);
    entry.joined = DayNumber(2001, 7, 1);
    entry.left = DayNumber(2003, 6, 30);
    entry.matches = 54;
    entry.goals = 7;
    entry.loan = 1;
    // The row gives the club name in language 2, the period as day.month.year dates, the matches,
    // the goals and the loan flag as a word.
    EXPECT_EQ(HistoryRow(*world, entry, 2),
              (std::vector<std::string>{"Atlético", "01.07.2001 - 30.06.2003", "54", "7", "Oui"}));

    CPlayer keeper;
    // All attributes are zeroed first, so only the goalkeeping ones, set to 80, feed the 17
    // position values; the keeper's value comes out as 68.
    keeper.attributes.fill(0);
    for (int i = CPlayer::kFirstGoalkeeperAttribute; i < CPlayer::kAttributeCount; ++i) {
        keeper.attributes[static_cast<size_t>(i)] = 80;
    }
    const auto values = PositionStrengthTexts(keeper);
    ASSERT_EQ(values.size(), 17u);
    EXPECT_EQ(values[0], "G : 68");
}

}  // namespace
}  // namespace kadrex
