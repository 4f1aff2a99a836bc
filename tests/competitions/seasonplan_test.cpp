// The season plan of a country: the calendar's click, its columns and edit modes, the
// international days, the season check and the fixture list's editing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "competitions/competitionregistry.h"
#include "competitions/countrydaymarks.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/dbround.h"
#include "competitions/fixturelisteditor.h"
#include "competitions/keywordtable.h"
#include "competitions/scriptfiles.h"
#include "competitions/seasoncalendar.h"
#include "competitions/seasoncheck.h"
#include "world/world.h"

namespace kadrex {
namespace {

// The country whose season plan is edited; countries 45 and 58 serve as comparison candidates.
constexpr int kCountry = 14;
// The root that every node of this country names.
constexpr CompetitionId kRoot(kCountry, kKindRoot, 0);

using DayMap = std::map<int, int>;

// Maps each day of one calendar variant to its matchday number, leaving out days that have none.
DayMap Days(const CDBCompetition& node, int variant = 0) {
    DayMap days;
    for (int day = 0; day < CDBCompetition::kDaySlots; ++day) {
        if (const int n = node.MatchdayAt(variant, day)) {
            days[day] = n;
        }
    }
    return days;
}

// Clears the variant first, so the node ends with exactly these days.
void SetDays(CDBCompetition& node, const DayMap& days, int variant = 0) {
    node.ClearMatchdays(variant);
    for (const auto& [day, number] : days) {
        node.SetMatchday(variant, day, number);
    }
}

// Sets size and rounds before ResizeFixtures so the fixture list matches them, then hands the
// league to the registry and returns the kept node.
CDBLeague* AddLeague(CompetitionRegistry& registry, int country, int number, int teams, int rounds,
                     int8_t level) {
    auto league = std::make_unique<CDBLeague>(CompetitionId(country, kKindLeague, number),
                                              CompetitionId(country, kKindRoot, 0));
    league->maxTeams = static_cast<uint32_t>(teams);
    league->rounds = static_cast<uint8_t>(rounds);
    league->level = level;
    league->ResizeFixtures();
    return static_cast<CDBLeague*>(registry.Add(std::move(league)));
}

// A league of four teams in one round whose season is ready: three matchdays on days 30, 40,
// 50 of both calendars, every pairing filled, the four teams in.
CDBLeague* AddCompleteLeague(CompetitionRegistry& registry, int country, int number, int8_t level) {
    CDBLeague* league = AddLeague(registry, country, number, 4, 1, level);
    for (int team = 1; team <= 4; ++team) {
        league->AddTeam(MakeClubId(country, team));
    }
    for (int variant = 0; variant < 2; ++variant) {
        SetDays(*league, {{30, 1}, {40, 2}, {50, 3}}, variant);
    }
    // The same two pairings in every row fill all the places of a four-team matchday.
    for (int row = 0; row < 3; ++row) {
        league->fixtures.Set(row, 0, 1, 2);
        league->fixtures.Set(row, 1, 3, 4);
    }
    return league;
}

// --- the calendar's click

TEST(CalendarToggle, AddsRemovesOrLeavesTheDayAsTheRuleSays) {
    // Each case starts with a league of four teams in one round (three matchdays), linked to a
    // play-off round, and clicks one day in one variant.
    struct Case {
        const char* what;
        DayMap league;  // a league of three matchdays
        DayMap round;   // the play-off round it feeds (one matchday, no level)
        int day;
        DayMap leagueAfter;
        DayMap roundAfter;
    };
    // Matchday numbers follow day order. Clicking day 55 between matchdays on 50 and 60 makes it
    // matchday 2 and moves the one on 60 to 3. A click next to a matchday or next to the
    // play-off's day changes nothing.
    const Case cases[] = {
        {"the day before a matchday stays free", {{101, 1}}, {}, 100, {{101, 1}}, {}},
        {"the day after a matchday stays free", {{101, 1}}, {}, 102, {{101, 1}}, {}},
        {"a free day takes the next matchday", {}, {}, 50, {{50, 1}}, {}},
        {"a day between two matchdays",
         {{50, 1}, {60, 2}},
         {},
         55,
         {{50, 1}, {55, 2}, {60, 3}},
         {}},
        {"a matchday is taken away and the later ones move down",
         {{50, 1}, {55, 2}, {60, 3}},
         {},
         55,
         {{50, 1}, {60, 2}},
         {}},
        {"a full season hands the day to its play-off",
         {{50, 1}, {60, 2}, {70, 3}},
         {},
         80,
         {{50, 1}, {60, 2}, {70, 3}},
         {{80, 1}}},
        {"the play-off's day is taken away through the league",
         {{50, 1}, {60, 2}, {70, 3}},
         {{80, 1}},
         80,
         {{50, 1}, {60, 2}, {70, 3}},
         {}},
        {"the day before the play-off stays free",
         {{50, 1}, {60, 2}, {70, 3}},
         {{80, 1}},
         79,
         {{50, 1}, {60, 2}, {70, 3}},
         {{80, 1}}},
        {"no league matchday after its play-off", {{50, 1}}, {{80, 1}}, 90, {{50, 1}}, {{80, 1}}},
    };
    for (const Case& c : cases) {
        for (int variant = 0; variant < 2; ++variant) {
            CompetitionRegistry registry;
            CDBLeague* league = AddLeague(registry, kCountry, 0, 4, 1, 0);
            auto* round = static_cast<CDBRound*>(registry.Add(
                std::make_unique<CDBRound>(CompetitionId(kCountry, kKindRelegation, 0), kRoot)));
            // The link makes the round the league's target, which takes the clicked days once the
            // league's season is full.
            ASSERT_TRUE(registry.Link(league->Id(), round->Id()));
            SetDays(*league, c.league, variant);
            SetDays(*round, c.round, variant);
            ToggleMatchday(*league, variant, c.day);
            EXPECT_EQ(Days(*league, variant), c.leagueAfter) << c.what << ", variant " << variant;
            EXPECT_EQ(Days(*round, variant), c.roundAfter) << c.what << ", variant " << variant;
            // A click changes only the variant it was made in.
            EXPECT_TRUE(Days(*league, 1 - variant).empty()) << c.what;
        }
    }
}

// --- the calendar's columns and clicks

class Calendar : public ::testing::Test {
protected:
    // Leagues 0 to 3 of country 14 sit on levels 0, 1, 1 and 2. The cups are added in an order
    // that differs from their columns'.
    Calendar() {
        CompetitionRegistry& registry = world.Competitions();
        top = AddCompleteLeague(registry, kCountry, 0, 0);
        second = AddCompleteLeague(registry, kCountry, 1, 1);
        secondB = AddCompleteLeague(registry, kCountry, 2, 1);
        third = AddCompleteLeague(registry, kCountry, 3, 2);
        // (c, 1, 5) is not reached: the leagues end at the first missing number.
        AddLeague(registry, kCountry, 5, 4, 1, 3);
        for (const CompetitionId id :
             {CompetitionId(kCountry, kKindSuperCup, 0), CompetitionId(kCountry, kKindLeagueCup, 1),
              CompetitionId(kCountry, kKindFaCup, 0)}) {
            registry.Add(std::make_unique<CDBCup>(id, kRoot));
        }
        top->names[0] = "Erste Liga";
        // Name slot 2 holds Windows-1252 bytes; it is the slot a calendar built with 2 shows.
        top->names[2] = "Premi\xE8re ligue";  // Windows-1252
        // Country 45 gets 11 clubs and country 58 gets 9, one on each side of the comparison
        // threshold of 10.
        for (int n = 1; n <= 11; ++n) {
            world.Country(45).CreateClub();
        }
        for (int n = 1; n <= 9; ++n) {
            world.Country(58).CreateClub();
        }
        // Country 45's top league gets matchday 9 on day 77, so the comparison column has a value
        // to show.
        AddCompleteLeague(registry, 45, 0, 0)->SetMatchday(0, 77, 9);
    }

    // Returns the column that shows id, or -1 if no column does.
    int ColumnOf(CompetitionId id, const CSeasonCalendar& calendar) const {
        for (int column = 0; column < calendar.ColumnCount(); ++column) {
            if (calendar.ColumnCompetition(column) == id) {
                return column;
            }
        }
        return -1;
    }

    CWorld world;
    CDBLeague* top;
    CDBLeague* second;
    CDBLeague* secondB;
    CDBLeague* third;
};

TEST_F(Calendar, ColumnsInTheirOrderHeadedByName) {
    // The third argument picks the name slot: 2 shows names[2], and 0 shows names[0].
    CSeasonCalendar calendar(world, kCountry, 2);
    // Leagues come first by number, then the FA cup, league cup and super cup, whatever order they
    // were added in.
    const std::vector<CompetitionId> expected = {
        top->Id(),
        second->Id(),
        secondB->Id(),
        third->Id(),
        CompetitionId(kCountry, kKindFaCup, 0),
        CompetitionId(kCountry, kKindLeagueCup, 1),
        CompetitionId(kCountry, kKindSuperCup, 0),
    };
    EXPECT_EQ(calendar.Competitions(), expected);
    // Two columns for the date and international days, one per competition, and one for
    // comparison.
    ASSERT_EQ(calendar.ColumnCount(), 2 + 7 + 1);
    EXPECT_EQ(calendar.LeagueColumnCount(), 4);
    EXPECT_EQ(calendar.Heading(0), "  Date  ");
    EXPECT_EQ(calendar.Heading(1), "Comp. int.");
    EXPECT_EQ(calendar.Heading(2), "Première ligue");
    EXPECT_EQ(CSeasonCalendar(world, kCountry, 0).Heading(2), "Erste Liga");
    // The comparison column waits for a country.
    EXPECT_EQ(calendar.Heading(calendar.ComparisonColumn()), "");
    EXPECT_TRUE(calendar.ColumnCompetition(calendar.ComparisonColumn()).IsNone());
}

TEST_F(Calendar, DatesSeasonsAndCells) {
    CSeasonCalendar calendar(world, kCountry, 0);
    // Rows are the 360 days of a season of 30-day months starting in July: row 59 is the last of
    // August, and MonthFirstDay(6) is 6 × 30 = 180.
    EXPECT_EQ(calendar.RowCount(), 360);
    EXPECT_EQ(calendar.CellText(0, 0), "1 Juillet");
    EXPECT_EQ(calendar.CellText(59, 0), "30 Août");
    EXPECT_EQ(calendar.CellText(359, 0), "30 Juin");
    EXPECT_EQ(MonthFirstDay(6), 180);
    // Position 0 is the 2006/2007 season and position 1 the season before it, shown in variant 1.
    EXPECT_EQ(SeasonLabel(0), "2006/2007");
    EXPECT_EQ(SeasonLabel(1), "2005/2006");
    EXPECT_EQ(SeasonVariant(1), 1);

    // Set in variant 1 only, so it shows once the calendar moves to season position 1.
    top->SetMatchday(1, 45, 7);
    EXPECT_EQ(calendar.CellText(40, 2), "2");
    EXPECT_EQ(calendar.CellText(45, 2), "");
    calendar.SetSeasonPosition(1);
    EXPECT_EQ(calendar.Variant(), 1);
    EXPECT_EQ(calendar.CellText(45, 2), "7");

    // Countries with at least 10 clubs may be compared; their top league fills the last column.
    EXPECT_EQ(ComparisonCountries(world, kCountry), std::vector<int>{45});
    calendar.SetSeasonPosition(0);
    // Choosing a comparison country puts its top league in the last column.
    calendar.SetComparisonCountry(45);
    EXPECT_EQ(calendar.ColumnCompetition(calendar.ComparisonColumn()),
              CompetitionId(45, kKindLeague, 0));
    EXPECT_EQ(calendar.CellText(77, calendar.ComparisonColumn()), "9");
}

TEST_F(Calendar, AClickReachesAsFarAsTheEditModeSays) {
    CSeasonCalendar calendar(world, kCountry, 0);
    // Column positions are looked up, since cups follow the leagues.
    const int secondColumn = ColumnOf(second->Id(), calendar);
    const int cupColumn = ColumnOf(CompetitionId(kCountry, kKindFaCup, 0), calendar);
    using Ids = std::vector<CompetitionId>;
    struct Case {
        ECalendarEditMode mode;
        int row;
        int column;
        Ids targets;
    };
    const Case cases[] = {
        {ECalendarEditMode::kOneLeague, 100, secondColumn, {second->Id()}},
        {ECalendarEditMode::kAllLeagues,
         100,
         secondColumn,
         {top->Id(), second->Id(), secondB->Id(), third->Id()}},
        {ECalendarEditMode::kSameLevel, 100, secondColumn, {second->Id(), secondB->Id()}},
        // Cups take the click alone whatever the mode.
        {ECalendarEditMode::kAllLeagues, 100, cupColumn, {CompetitionId(kCountry, kKindFaCup, 0)}},
        // The first two rows, the date, the international and the comparison columns take none.
        {ECalendarEditMode::kOneLeague, 0, secondColumn, {}},
        {ECalendarEditMode::kOneLeague, 1, secondColumn, {}},
        {ECalendarEditMode::kOneLeague, 2, secondColumn, {second->Id()}},
        {ECalendarEditMode::kOneLeague, 100, 0, {}},
        {ECalendarEditMode::kOneLeague, 100, 1, {}},
        {ECalendarEditMode::kOneLeague, 100, calendar.ComparisonColumn(), {}},
    };
    calendar.SetComparisonCountry(45);
    for (const Case& c : cases) {
        calendar.SetEditMode(c.mode);
        EXPECT_EQ(calendar.ClickTargets(c.row, c.column), c.targets)
            << "mode " << static_cast<int>(c.mode) << " row " << c.row << " column " << c.column;
    }

    // Mode "même division" on a second-division day toggles both second divisions, no other.
    calendar.SetEditMode(ECalendarEditMode::kSameLevel);
    for (CompetitionId id : calendar.ClickTargets(100, secondColumn)) {
        ToggleMatchday(*world.Competitions().Find(id), 0, 100);
    }
    EXPECT_EQ(second->MatchdayAt(0, 100), 0);  // full seasons hand on to no target: unchanged
    // With two matchdays set, each league has one matchday left to place.
    for (CDBLeague* league : {top, second, secondB, third}) {
        SetDays(*league, {{30, 1}, {40, 2}});
    }
    for (CompetitionId id : calendar.ClickTargets(100, secondColumn)) {
        ToggleMatchday(*world.Competitions().Find(id), 0, 100);
    }
    // Both second divisions take day 100 as matchday 3 after days 30 and 40, while leagues of
    // other levels leave it free.
    EXPECT_EQ(second->MatchdayAt(0, 100), 3);
    EXPECT_EQ(secondB->MatchdayAt(0, 100), 3);
    EXPECT_EQ(top->MatchdayAt(0, 100), 0);
    EXPECT_EQ(third->MatchdayAt(0, 100), 0);
}

// --- international days

class InternationalDays : public ::testing::Test {
protected:
    // Region bytes place each test country: 0 for Europe, 1 for South America, 2 for North America
    // and 3 for Africa.
    InternationalDays() {
        world.Country(kEurope).regionByte = 0;
        world.Country(kSouthAmerica).regionByte = 1;
        world.Country(kNorthAmerica).regionByte = 2;
        world.Country(kAfrica).regionByte = 3;
    }

    // A node of the international tree with days in one variant.
    std::unique_ptr<CDBRound> Node(int kind, int32_t roundKind, int variant,
                                   const std::vector<int>& days) {
        // Each node takes the next number, so ids stay distinct; its matchdays are numbered 1, 2,
        // ... in the order the days are given.
        auto node = std::make_unique<CDBRound>(CompetitionId(kInternationalOwner, kind, ++nodes_),
                                               kInternationalRoot);
        node->roundKind = roundKind;
        int n = 0;
        for (int day : days) {
            node->SetMatchday(variant, day, ++n);
        }
        return node;
    }
    DayMarkTable& Table(int file) { return world.internationalCalendars.Table(file); }

    static constexpr int kEurope = 14;
    static constexpr int kSouthAmerica = 58;
    static constexpr int kNorthAmerica = 60;
    static constexpr int kAfrica = 100;
    CWorld world;

private:
    int nodes_ = 0;
};

// The final and a UEFA cup round of kind 6 share day 250; the final's mark 31 stays there, and the
// UEFA round's other day, 20, gets its kind 6.
TEST_F(InternationalDays, AFinalKeepsItsDayAgainstALaterMatch) {
    Table(kEuropeanCupFile).Mark(*Node(kKindChampionsLeague, kRoundFinal, 0, {250}));
    Table(kEuropeanCupFile).Mark(*Node(kKindUefaCup, 6, 0, {250, 20}));
    const DayMarks marks = CountryDayMarks(world, kEurope, 0);
    EXPECT_EQ(marks[250], 31);
    EXPECT_EQ(marks[20], 6);
    // DayMarkText gives the label of a mark and an empty text for 0 and for 36.
    EXPECT_EQ(DayMarkText(marks[250]), "Finale");
    EXPECT_EQ(DayMarkText(6), "2e tour");
    EXPECT_EQ(DayMarkText(29), "Sélection nationale");
    EXPECT_EQ(DayMarkText(0), "");
    EXPECT_EQ(DayMarkText(36), "");
}

TEST_F(InternationalDays, TheWorldCupMarksOnlyTheSecondCalendar) {
    DayMarkTable& worldCup = Table(kWorldCupFile);
    // World Cup nodes of round kind 12; the node in variant 0 leaves no mark.
    worldCup.Mark(*Node(kKindWorldCup, 12, 0, {340}));
    worldCup.Mark(*Node(kKindWorldCup, 12, 1, {341}));
    EXPECT_EQ(worldCup.At(0, 340), 0);
    EXPECT_EQ(worldCup.At(1, 341), 29);
}

TEST_F(InternationalDays, EachContinentTakesItsTables) {
    Table(kEuropeanCupFile).Set(0, 10, 5);
    Table(kEuropeanCupFile).Set(0, 11, 6);
    Table(kEuropeanCupFile).Set(0, 400, 7);  // beyond the European season
    Table(kQualiEcFile).Set(0, 11, 29);
    Table(kSouthAmCupFile).Set(0, 12, 13);
    Table(kSouthAmCupFile).Set(0, 400, 14);
    Table(kWorldCupFile).Set(0, 13, 29);  // the second calendar starts from it
    Table(kWorldCupFile).Set(1, 14, 29);
    Table(kEuropeanCupFile).Set(1, 15, 4);

    using Marks = std::map<int, int32_t>;
    const auto marked = [this](int country, int variant) {
        Marks result;
        const DayMarks marks = CountryDayMarks(world, country, variant);
        for (size_t day = 0; day < marks.size(); ++day) {
            if (marks[day] != 0) {
                result[static_cast<int>(day)] = marks[day];
            }
        }
        return result;
    };
    // Europe takes the qualifying table's 29 on day 11 over the European table's 6. In variant 1
    // it gets day 13 from the World Cup table's first calendar and day 15 from the European
    // table's second, while day 14 of the World Cup's second calendar does not show.
    EXPECT_EQ(marked(kEurope, 0), (Marks{{10, 5}, {11, 29}}));
    EXPECT_EQ(marked(kEurope, 1), (Marks{{13, 29}, {15, 4}}));
    // Both Americas take the South American table, day 400 included.
    EXPECT_EQ(marked(kSouthAmerica, 0), (Marks{{12, 13}, {400, 14}}));
    EXPECT_EQ(marked(kNorthAmerica, 0), (Marks{{12, 13}, {400, 14}}));
    EXPECT_EQ(marked(kAfrica, 0), Marks{});
    EXPECT_EQ(marked(kAfrica, 1), (Marks{{13, 29}}));
    EXPECT_EQ(marked(0, 1), Marks{});

    // Indoor competitions mark their days of the first calendar for countries that take part.
    auto hall = std::make_unique<CDBRound>(CompetitionId(0, kKindIndoor, 1), kInternationalRoot);
    hall->SetMatchday(0, 20, 1);
    hall->SetMatchday(1, 21, 1);
    world.Competitions().Add(std::move(hall));
    auto league = std::make_unique<CDBLeague>(CompetitionId(0, kKindIndoor, 2), kInternationalRoot);
    league->SetMatchday(0, 22, 1);
    world.Competitions().Add(std::move(league));
    // A cup is not an indoor day, and the numbers end at the first missing one.
    auto cup = std::make_unique<CDBCup>(CompetitionId(0, kKindIndoor, 3), kInternationalRoot);
    cup->SetMatchday(0, 23, 1);
    world.Competitions().Add(std::move(cup));
    auto beyond = std::make_unique<CDBRound>(CompetitionId(0, kKindIndoor, 5), kInternationalRoot);
    beyond->SetMatchday(0, 24, 1);
    world.Competitions().Add(std::move(beyond));
    // Without the indoor flag, no indoor day shows.
    EXPECT_EQ(marked(kAfrica, 0), Marks{});
    world.Country(kAfrica).flags |= kCountryFlagIndoor;
    // Only the round (number 1) and the league (number 2) count. Variant 1 also shows their
    // first-calendar days 20 and 22, not the round's day 21.
    EXPECT_EQ(marked(kAfrica, 0), (Marks{{20, kMarkIndoor}, {22, kMarkIndoor}}));
    EXPECT_EQ(marked(kAfrica, 1), (Marks{{13, 29}, {20, kMarkIndoor}, {22, kMarkIndoor}}));
}

// --- the season check

TEST(SeasonCheck, EachProblemNamesItsCompetitionAndItsMessages) {
    using Lines = std::vector<std::string>;
    // Each case changes a fresh world of two complete leagues and checks one season position. The
    // expected lines are the season label, then the competition's name and its messages.
    struct Case {
        const char* what;
        std::function<void(CWorld&, CDBLeague&, CDBLeague&)> change;
        int position;
        Lines lines;
    };
    const Case cases[] = {
        {"a complete season", [](CWorld&, CDBLeague&, CDBLeague&) {}, 0, {"2006/2007"}},
        {"a complete other season", [](CWorld&, CDBLeague&, CDBLeague&) {}, 1, {"2005/2006"}},
        {"an empty place",
         [](CWorld&, CDBLeague&, CDBLeague& s) { s.fixtures.Set(1, 1, 3, 0); },
         0,
         {"2006/2007", "Zweite Liga", "Tableau des rencontres incomplet !"}},
        {"a missing matchday in the other season",
         [](CWorld&, CDBLeague& t, CDBLeague&) { t.SetMatchday(1, 50, 0); },
         1,
         {"2005/2006", "Erste Liga", "Saison non terminée !"}},
        {"too few teams and a missing matchday",
         [](CWorld&, CDBLeague&, CDBLeague& s) {
             // Removing the fourth team and then the third matchday gives two messages under one
             // name.
             s.RemoveTeam(s.Teams()[3]);
             s.SetMatchday(0, 50, 0);
         },
         0,
         {"2006/2007", "Zweite Liga", "Saison non terminée !",
          "Pas assez d’équipes dans cette division !"}},
        {"a reserve team below the country's limit",
         [](CWorld& w, CDBLeague&, CDBLeague& s) {
             // With rule byte 2 set to 2, a reserve team in the level-1 league is refused.
             w.Country(kCountry).ruleBytes[2] = 2;
             s.SetTeam(0, s.Teams()[0] | kSecondTeamBit);
         },
         0,
         {"2006/2007", "Zweite Liga",
          "Les équipes de réserve ne sont pas autorisées à jouer dans cette division !"}},
        {"the top league the day after a national teams' day",
         [](CWorld& w, CDBLeague&, CDBLeague&) {
             // Day 39 is the day before the top league's matchday on day 40.
             w.internationalCalendars.Table(kQualiEcFile).Set(0, 39, kMarkNationalTeams);
         },
         0,
         {"2006/2007", "Erste Liga", "Les chocs de la journée de matchs internationaux"}},
        {"the top league on a national teams' day of the World Cup table",
         [](CWorld& w, CDBLeague&, CDBLeague&) {
             // Position 1 checks variant 1, which takes the World Cup table's variant 0, where day
             // 30 is a top-league matchday.
             w.internationalCalendars.Table(kWorldCupFile).Set(0, 30, kMarkNationalTeams);
         },
         1,
         {"2005/2006", "Erste Liga", "Les chocs de la journée de matchs internationaux"}},
        {"two days from a national teams' day is allowed",
         [](CWorld& w, CDBLeague&, CDBLeague&) {
             // Day 38 is two days before day 40, outside the one-day margin.
             w.internationalCalendars.Table(kQualiEcFile).Set(0, 38, kMarkNationalTeams);
         },
         0,
         {"2006/2007"}},
        {"only the top level is kept off national teams' days",
         [](CWorld& w, CDBLeague&, CDBLeague& s) {
             // Moves the second league's third matchday onto day 70, which the top league does not
             // use.
             SetDays(s, {{30, 1}, {40, 2}, {70, 3}});
             w.internationalCalendars.Table(kQualiEcFile).Set(0, 70, kMarkNationalTeams);
         },
         0,
         {"2006/2007"}},
        {"a European table leaves an African country alone",
         [](CWorld& w, CDBLeague&, CDBLeague&) {
             // Region 3 makes the country African, so the qualifying table does not apply to it.
             w.Country(kCountry).regionByte = 3;
             w.internationalCalendars.Table(kQualiEcFile).Set(0, 40, kMarkNationalTeams);
         },
         0,
         {"2006/2007"}},
    };
    for (const Case& c : cases) {
        CWorld fresh;
        fresh.Country(kCountry).regionByte = 0;
        CDBLeague* t = AddCompleteLeague(fresh.Competitions(), kCountry, 0, 0);
        t->names[0] = "Erste Liga";
        CDBLeague* s = AddCompleteLeague(fresh.Competitions(), kCountry, 1, 1);
        s->names[0] = "Zweite Liga";
        c.change(fresh, *t, *s);
        const SSeasonCheck check = CheckSeason(fresh, kCountry, c.position, 0);
        EXPECT_EQ(SeasonCheckLines(check), c.lines) << c.what;
        // Clean holds exactly when the only line is the season label.
        EXPECT_EQ(check.Clean(), c.lines.size() == 1) << c.what;
    }
}

// --- the fixture list

TEST(FixtureListEditor, TheSecondHalfMirrorsTheFirst) {
    // 18 teams in two rounds give 17 matchdays per round, 34 in all, each with 9 pairings.
    CompetitionRegistry registry;
    CDBLeague* league = AddLeague(registry, kCountry, 0, 18, 2, 0);
    ASSERT_EQ(league->MatchdayCount(), 34);
    CFixtureListEditor editor(*league);
    ASSERT_TRUE(editor.Generate());
    // Matchday 17, the first of the second half, is emptied before mirroring, so only the mirror
    // can fill it again.
    editor.SetMatchday(17);
    editor.ClearMatchday();
    editor.MirrorFirstHalf();
    for (int column = 0; column < 9; ++column) {
        const auto [home, away] = editor.List().Get(0, column);
        EXPECT_NE(home, 0);
        // Row 17 holds row 0's pairings with home and away swapped.
        EXPECT_EQ(editor.List().Get(17, column), std::make_pair(away, home)) << column;
    }
    for (int row = 0; row < 17; ++row) {
        for (int column = 0; column < 9; ++column) {
            const auto [home, away] = editor.List().Get(row, column);
            EXPECT_EQ(editor.List().Get(row + 17, column), std::make_pair(away, home));
        }
    }
    // The league itself is untouched until the view hands the copy back.
    EXPECT_EQ(league->fixtures.Get(0, 0), std::make_pair(uint8_t{0}, uint8_t{0}));
}

// 10 teams in 3 rounds give 27 rows of 5 pairings.
TEST(FixtureListEditor, GeneratedFromTheTemplateOfTheLeaguesSize) {
    CompetitionRegistry registry;
    CDBLeague* league = AddLeague(registry, kCountry, 0, 10, 3, 0);
    CFixtureListEditor editor(*league);
    ASSERT_TRUE(editor.Generate());
    // Rounds one and three are the template's first round, round two its second.
    EXPECT_EQ(editor.List().Get(0, 0), std::make_pair(uint8_t{7}, uint8_t{9}));
    EXPECT_EQ(editor.List().Get(18, 0), std::make_pair(uint8_t{7}, uint8_t{9}));
    // Every row holds each of the 10 teams exactly once, and no empty place, which would be
    // counted in seen[0].
    for (int row = 0; row < 27; ++row) {
        std::vector<int> seen(11, 0);
        for (int column = 0; column < 5; ++column) {
            const auto [home, away] = editor.List().Get(row, column);
            ++seen[home];
            ++seen[away];
        }
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})) << row;
    }
    // A size without a template leaves the list as it was.
    CDBLeague* small = AddLeague(registry, kCountry, 1, 6, 2, 1);
    CFixtureListEditor smallEditor(*small);
    EXPECT_FALSE(smallEditor.Generate());
    EXPECT_EQ(smallEditor.List(), small->fixtures);
}

// maxTeams is 6 with 5 teams entered. Row 2 starts as (0, 4), (2, 0), (0, 0), leaving teams 1, 3
// and 5 free.
TEST(FixtureListEditor, FreeTeamsFillTheFirstEmptyPlace) {
    CompetitionRegistry registry;
    CDBLeague* league = AddLeague(registry, kCountry, 0, 6, 2, 0);
    for (int team = 1; team <= 5; ++team) {
        league->AddTeam(MakeClubId(kCountry, team));
    }
    league->fixtures.Set(2, 0, 0, 4);
    league->fixtures.Set(2, 1, 2, 0);
    CFixtureListEditor editor(*league);
    editor.SetMatchday(2);
    EXPECT_EQ(editor.Matchday(), 2);
    EXPECT_EQ(editor.FreeTeams(), (std::vector<int>{1, 3, 5}));

    using Pairs = std::vector<std::pair<uint8_t, uint8_t>>;
    const auto row = [&editor] {
        Pairs pairs;
        for (int column = 0; column < editor.Pairings(); ++column) {
            pairs.push_back(editor.Pairing(column));
        }
        return pairs;
    };
    EXPECT_FALSE(editor.PlaceTeam(4));  // already placed
    EXPECT_FALSE(editor.PlaceTeam(6));  // beyond the league's teams
    EXPECT_TRUE(editor.PlaceTeam(3));   // first empty home
    EXPECT_EQ(row(), (Pairs{{3, 4}, {2, 0}, {0, 0}}));
    // Home places are filled first, column by column, then away places.
    EXPECT_TRUE(editor.PlaceTeam(5));  // next empty home
    EXPECT_TRUE(editor.PlaceTeam(1));  // no home left: first empty away
    EXPECT_EQ(row(), (Pairs{{3, 4}, {2, 1}, {5, 0}}));
    EXPECT_TRUE(editor.FreeTeams().empty());

    // ClearPlace takes a column and whether to clear the away side; this clears column 0's home
    // team 3 and column 1's away team 1, freeing both.
    editor.ClearPlace(0, false);
    editor.ClearPlace(1, true);
    EXPECT_EQ(row(), (Pairs{{0, 4}, {2, 0}, {5, 0}}));
    EXPECT_EQ(editor.FreeTeams(), (std::vector<int>{1, 3}));
    editor.ClearMatchday();
    EXPECT_EQ(row(), (Pairs{{0, 0}, {0, 0}, {0, 0}}));
    // Free teams come only from the league's 5 entered teams.
    EXPECT_EQ(editor.FreeTeams().size(), 5u);

    // With every place taken a free team finds none.
    CDBFixturelist full = league->fixtures;
    // Every place of row 3 set to team 6 leaves nowhere to place team 1.
    for (int column = 0; column < 3; ++column) {
        full.Set(3, column, 6, 6);
    }
    league->fixtures = full;
    CFixtureListEditor fullEditor(*league);
    fullEditor.SetMatchday(3);
    EXPECT_FALSE(fullEditor.PlaceTeam(1));

    // Clearing everything, and the matchday kept inside the list.
    editor.ClearAll();
    // ClearAll leaves the 10 × 3 list of a six-team, two-round league with every place empty.
    EXPECT_EQ(editor.List(), [&] {
        CDBFixturelist empty;
        empty.Resize(10, 3);
        return empty;
    }());
    // SetMatchday clamps to the list's rows, 0 to 9.
    editor.SetMatchday(99);
    EXPECT_EQ(editor.Matchday(), 9);
    editor.SetMatchday(-3);
    EXPECT_EQ(editor.Matchday(), 0);
}

}  // namespace
}  // namespace kadrex
