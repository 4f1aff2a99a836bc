/*
 * Checks the main-menu model functions against the small test world: countries listed per
 * continent, the club list with its rows and its three sort orders, the team level of a club, and
 * the statistics for one country and for the whole world. Each fixture test gets a fresh world
 * from MakeSmallWorld, so a change such as the player added in one test does not reach the others.
 * Name sorting always uses a comparison passed in by the caller. CaseBlindLess and ByteOrderLess
 * give different orders for the same names, which shows that the model uses the caller's order and
 * not one of its own.
 */
#include "shell/mainmenumodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "support/smallworld.h"
#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::kBrazil;
using test::kGermany;
using test::kSpain;

// Case-blind byte order: enough to see that the caller's order is the one used.
bool CaseBlindLess(std::string_view a, std::string_view b) {
    // Each byte is cast to unsigned char before tolower, because passing a negative char (any byte
    // above 0x7F) to tolower is undefined. In the C locale, tolower leaves those high bytes
    // unchanged, so they sort after every ASCII letter.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Collects only the display names, in list order, so that a whole order can be compared as one
// vector.
std::vector<std::string> Names(const std::vector<SClubListEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& e : entries) {
        names.push_back(e.name);
    }
    return names;
}

// Gives each test its own small world, which the fixture owns and frees when the test ends.
class MainMenuModel : public ::testing::Test {
protected:
    std::unique_ptr<CWorld> world = test::MakeSmallWorld();
};

TEST_F(MainMenuModel, ContinentsHoldTheirCountriesSortedByTheCallersOrder) {
    // The shipped list: Europe 1-55, South America 56-65, North America 66-95, Africa 96-149,
    // Asia 150-195, Oceania 196-206.
    const int firsts[] = {1, 56, 66, 96, 150, 196, 207};
    // The difference firsts[continent + 1] - firsts[continent] is the country count of that
    // continent. For example, continent 1 has 66 - 56 = 10 countries, and the closing 207 gives
    // the last one 207 - 196 = 11.
    for (int continent = 0; continent < kContinentCount; ++continent) {
        SCOPED_TRACE(continent);
        // The third argument picks the name language, which is why each entry is checked against
        // names[2].
        const auto countries = CountriesOfContinent(*world, continent, 2, CaseBlindLess);
        ASSERT_EQ(static_cast<int>(countries.size()), firsts[continent + 1] - firsts[continent]);
        for (const SCountryEntry& entry : countries) {
            EXPECT_EQ(world->Country(entry.country).Continent(), continent);
            EXPECT_EQ(entry.name, world->Country(entry.country).names[2]);
        }
        EXPECT_TRUE(std::is_sorted(countries.begin(), countries.end(),
                                   [](const SCountryEntry& a, const SCountryEntry& b) {
                                       return CaseBlindLess(a.name, b.name);
                                   }));
    }
    // Continent 6 is one past the last range of the firsts table, and -1 lies below the first.
    // Both give an empty list rather than a failure.
    EXPECT_TRUE(CountriesOfContinent(*world, 6, 2, CaseBlindLess).empty());
    EXPECT_TRUE(CountriesOfContinent(*world, -1, 2, CaseBlindLess).empty());

    // A null comparison is accepted here; this part checks only which names appear, not their
    // order.
    const auto english = CountriesOfContinent(*world, 0, 1, nullptr);
    EXPECT_TRUE(std::any_of(english.begin(), english.end(), [](const SCountryEntry& e) {
        return e.country == kGermany && e.name == "Germany";
    })) << "names in the requested language";
}

TEST_F(MainMenuModel, ClubRowsShowNameLeagueAndLevel) {
    // Language 0 for Germany gives six rows, because the national team is among the clubs.
    const auto clubs = ClubList(*world, kGermany, 0, EClubSort::kName, CaseBlindLess);
    ASSERT_EQ(clubs.size(), 6u);
    for (const SClubListEntry& entry : clubs) {
        const CClub& club = *world->FindClub(entry.club);
        // Each row's level must equal ClubTeamLevel of the club it names, so the list takes the
        // per-club level unchanged.
        EXPECT_DOUBLE_EQ(entry.teamLevel, ClubTeamLevel(club));
    }
    const auto zeta = std::find_if(clubs.begin(), clubs.end(),
                                   [](const SClubListEntry& e) { return e.name == "Zeta FC"; });
    ASSERT_NE(zeta, clubs.end());
    EXPECT_EQ(zeta->league, "Bundesliga");
    // A row is the name, the league and the level formatted with two decimals, joined by tabs.
    EXPECT_EQ(ClubListRow(*zeta), "Zeta FC\tBundesliga\t" + FormatStatLevel(zeta->teamLevel));
    const auto omega = std::find_if(clubs.begin(), clubs.end(),
                                    [](const SClubListEntry& e) { return e.name == "Omega"; });
    ASSERT_NE(omega, clubs.end());
    EXPECT_FALSE(omega->InLeague());
    // A club in no league leaves both the league column and the level column empty, rather than
    // showing a zero level.
    EXPECT_EQ(ClubListRow(*omega), "Omega\t\t");

    const auto french = ClubList(*world, kGermany, 2, EClubSort::kName, CaseBlindLess);
    // Position 2 is where Beta United stands in the language-0 name order; in language 2 the same
    // club appears under that language's name.
    EXPECT_EQ(Names(french)[2], "Beta Unie") << "names in the requested language";
    // Countries 0 and 207 lie outside the range 1 to 206 covered by the continent table, and both
    // give no rows.
    EXPECT_TRUE(ClubList(*world, 0, 0, EClubSort::kName, CaseBlindLess).empty());
    EXPECT_TRUE(ClubList(*world, 207, 0, EClubSort::kName, CaseBlindLess).empty());
}

TEST_F(MainMenuModel, TeamLevelLeavesOutJuniorsAndStaff) {
    // Only squad members that are not juniors enter the expected mean computed by this loop.
    const CClub& alpha = *world->Country(kGermany).FindClub(MakeClubId(kGermany, 3));
    double sum = 0;
    int rated = 0;
    for (PersonId id : alpha.squad.Ids()) {
        const CPlayer& p = *world->FindPerson(id);
        if (!p.IsJunior()) {
            sum += Rating(p);
            ++rated;
        }
    }
    ASSERT_EQ(rated, 2);
    // The level is the plain mean of the rated players. Two players rated 30 and 50, for example,
    // give 40.
    EXPECT_DOUBLE_EQ(ClubTeamLevel(alpha), sum / 2);

    // A second-team player counts as a player but not for the (first) team's level.
    CClub& club = *world->Country(kGermany).FindClub(MakeClubId(kGermany, 3));
    // AddPlayer returns the new player, and setting team to 1 afterwards moves him to the second
    // team. The squad grows, but the first team's mean must stay the same.
    test::AddPlayer(*world, club, 99, 0).team = 1;
    EXPECT_DOUBLE_EQ(ClubTeamLevel(alpha), sum / 2);
    double levels = 0;
    // Summing ClubTeamLevel over the German clubs after the addition must match the country
    // statistics, so the statistics reuse the per-club level.
    for (const auto& [id, c] : world->Country(kGermany).Clubs()) {
        levels += ClubTeamLevel(*c);
    }
    const SMainMenuStatistics stats = CountryStatistics(*world, kGermany);
    EXPECT_DOUBLE_EQ(stats.teamLevelSum, levels);
    // The count is 10: the 9 players of the statistics test plus the second-team player added
    // above.
    EXPECT_EQ(stats.players, 10);
    // Compared with EXPECT_EQ, so this club's level must be exactly 0.0, not merely close to it.
    EXPECT_EQ(ClubTeamLevel(*world->Country(kGermany).FindClub(MakeClubId(kGermany, 5))), 0.0);
}

TEST_F(MainMenuModel, TheThreeSortOrdersPutTheNationalTeamFirst) {
    // Case-blind order puts "alpha 04" between "Allemagne" and "Beta United". The name whose first
    // byte is 0xC9 comes last, because that byte is above every ASCII letter. "Allemagne" heads
    // every order below, including the league order, so it is placed there as the national team
    // and not by its name.
    EXPECT_EQ(Names(ClubList(*world, kGermany, 0, EClubSort::kName, CaseBlindLess)),
              (std::vector<std::string>{"Allemagne", "alpha 04", "Beta United", "Omega", "Zeta FC",
                                        "\xC9toile Rouge"}));
    // Byte order puts the lowercase "alpha 04" after all capitalised names, since 'a' (0x61) is
    // above 'Z' (0x5A).
    EXPECT_EQ(Names(ClubList(*world, kGermany, 0, EClubSort::kName, ByteOrderLess)),
              (std::vector<std::string>{"Allemagne", "Beta United", "Omega", "Zeta FC", "alpha 04",
                                        "\xC9toile Rouge"}))
        << "the caller's order decides";
    // Bundesliga (Zeta about 70 before alpha about 40), 2. Bundesliga, then the clubs in none
    // by level (Beta about 60 before Omega 0).
    EXPECT_EQ(Names(ClubList(*world, kGermany, 0, EClubSort::kLeague, CaseBlindLess)),
              (std::vector<std::string>{"Allemagne", "Zeta FC", "alpha 04", "\xC9toile Rouge",
                                        "Beta United", "Omega"}));
    // Pure level order, with leagues ignored; the national team still heads the list.
    EXPECT_EQ(Names(ClubList(*world, kGermany, 0, EClubSort::kTeamLevel, CaseBlindLess)),
              (std::vector<std::string>{"Allemagne", "Zeta FC", "Beta United", "\xC9toile Rouge",
                                        "alpha 04", "Omega"}));
}

// Calls SortClubList directly on hand-made entries, so no world is needed.
TEST(ClubListSort, LevelsWithinTheToleranceKeepTheirOrder) {
    // Sets only the fields the sort reads in these cases; a league of -1 means the club is in no
    // league.
    auto entry = [](uint16_t local, int league, double level) {
        SClubListEntry e;
        e.club = MakeClubId(kGermany, local);
        e.name = "Club " + std::to_string(local);
        e.leagueIndex = league;
        e.teamLevel = level;
        return e;
    };
    struct Case {
        EClubSort sort;
        std::vector<SClubListEntry> entries;
        std::vector<uint16_t> expected;
    };
    // Expected orders are given as local numbers. Entries that compare equal within the tolerance
    // must keep their input order.
    const Case cases[] = {
        // 0.005 apart: equal by league (0.01), ordered by team level (0.001).
        {EClubSort::kLeague, {entry(1, 0, 50.0), entry(2, 0, 50.005)}, {1, 2}},
        {EClubSort::kTeamLevel, {entry(1, 0, 50.0), entry(2, 0, 50.005)}, {2, 1}},
        // 0.0005 apart: equal for both.
        {EClubSort::kTeamLevel, {entry(1, 0, 50.0), entry(2, 0, 50.0005)}, {1, 2}},
        // 0.02 apart in one league: higher first.
        {EClubSort::kLeague, {entry(1, 0, 50.0), entry(2, 0, 50.02)}, {2, 1}},
        // League order beats level; clubs in none come last, whatever their level.
        {EClubSort::kLeague,
         {entry(1, -1, 99.0), entry(2, 1, 80.0), entry(3, 0, 10.0),
          entry(kNationalTeamLocal, -1, 0)},
         {kNationalTeamLocal, 3, 2, 1}},
        {EClubSort::kTeamLevel,
         {entry(1, 0, 10.0), entry(kNationalTeamLocal, -1, 0), entry(2, 1, 80.0)},
         {kNationalTeamLocal, 2, 1}},
    };
    // Each case sorts a copy, because the table is const.
    for (const Case& c : cases) {
        std::vector<SClubListEntry> entries = c.entries;
        SortClubList(entries, c.sort, ByteOrderLess);
        std::vector<uint16_t> order;
        for (const auto& e : entries) {
            order.push_back(LocalNumber(e.club));
        }
        // The sort number in the message tells which case failed.
        EXPECT_EQ(order, c.expected) << "sort " << static_cast<int>(c.sort);
    }
}

TEST_F(MainMenuModel, StatisticsCountPlayersTalentsAndMeans) {
    const SMainMenuStatistics germany = CountryStatistics(*world, kGermany);
    EXPECT_EQ(germany.leagues, 2);
    EXPECT_EQ(germany.clubs, 6) << "the national team is one of the clubs";
    EXPECT_EQ(germany.players, 9) << "the staff member is no player; the junior is";
    // Talents count players per class across five classes. Here 1+2+3+1+2 = 9, which is the player
    // count.
    EXPECT_EQ(germany.talents, (std::array<int, 5>{1, 2, 3, 1, 2}));

    double levels = 0;
    double ratings = 0;
    for (const auto& [id, club] : world->Country(kGermany).Clubs()) {
        levels += ClubTeamLevel(*club);
        for (PersonId person : club->squad.Ids()) {
            const CPlayer& p = *world->FindPerson(person);
            // Juniors count for the player level, unlike the team level; only staff are skipped.
            if (!p.IsStaff()) {
                ratings += Rating(p);
            }
        }
    }
    // The team level is the sum of the club levels divided by the club count, with the national
    // team included: levels / 6.
    EXPECT_DOUBLE_EQ(germany.TeamLevel(), levels / 6);
    EXPECT_DOUBLE_EQ(germany.PlayerLevel(), ratings / 9);

    // The world figures add up the three countries of the small world. Germany's 6 clubs leave 3
    // clubs for Spain and Brazil together, and the means divide by the world totals of 9 clubs and
    // 13 players.
    const SMainMenuStatistics total = WorldStatistics(*world);
    const SMainMenuStatistics spain = CountryStatistics(*world, kSpain);
    const SMainMenuStatistics brazil = CountryStatistics(*world, kBrazil);
    EXPECT_EQ(total.leagues, 3);
    EXPECT_EQ(total.clubs, 9);
    EXPECT_EQ(total.players, 13);
    EXPECT_EQ(total.talents, (std::array<int, 5>{2, 3, 3, 2, 3}));
    EXPECT_DOUBLE_EQ(total.TeamLevel(),
                     (germany.teamLevelSum + spain.teamLevelSum + brazil.teamLevelSum) / 9);
    EXPECT_DOUBLE_EQ(total.PlayerLevel(),
                     (germany.playerLevelSum + spain.playerLevelSum + brazil.playerLevelSum) / 13);

    // Country 1 exists but has no clubs, so both means return their plain sums, which are 0,
    // instead of dividing by zero.
    const SMainMenuStatistics empty = CountryStatistics(*world, 1);
    EXPECT_EQ(empty.clubs, 0);
    EXPECT_EQ(empty.TeamLevel(), 0.0) << "no club: the plain sum";
    EXPECT_EQ(empty.PlayerLevel(), 0.0);
    // Country 0 lies outside the countries and gives empty statistics.
    EXPECT_EQ(CountryStatistics(*world, 0).players, 0);
    EXPECT_EQ(FormatStatCount(13), "13");
    // Levels are printed with exactly two decimals, so 56.127 rounds to 56.13 and 0 prints as
    // 0.00.
    EXPECT_EQ(FormatStatLevel(56.127), "56.13");
    EXPECT_EQ(FormatStatLevel(0), "0.00");
}

}  // namespace
}  // namespace kadrex
