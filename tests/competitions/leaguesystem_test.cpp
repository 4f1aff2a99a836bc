// League systems: the table of generic shapes with the rules each level may use, applying a
// specific or generic system to a country (with its level pools), the league data view's OK
// and the club limit. Every structural change is saved, loaded again and built.
#include "competitions/leaguesystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/countrycompetitions.h"
#include "competitions/countryrules.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/dbpool.h"
#include "competitions/leaguedata.h"
#include "competitions/leaguesystemtable.h"
#include "competitions/scriptentry.h"
#include "support/completeworld.h"
#include "support/roundtrip.h"
#include "support/savedfiles.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::kHomeCountry;

// --- the table of shapes ---

int ShapeIndex(const std::string& label) {
    // Searches the labels in table order; an unknown label records a failure and returns 0, the
    // "-" shape, so the test can go on.
    for (int i = 0; i < kLeagueShapeCount; ++i) {
        if (LeagueShapeLabel(i) == label) {
            return i;
        }
    }
    ADD_FAILURE() << "no shape " << label;
    return 0;
}

TEST(LeagueShapeTable, HasTheThirtyThreeShapesInOrder) {
    std::string labels;
    for (int i = 0; i < kLeagueShapeCount; ++i) {
        // Each label lists the leagues per level, for example 1-2-4 has one top league, two below
        // it and four at the bottom.
        labels += LeagueShapeLabel(i) + " ";
    }
    EXPECT_EQ(labels,
              "- 1 1-1 1-2 1-3 1-4 1-1-1 1-1-2 1-1-3 1-1-4 1-1-5 1-2-2 1-2-4 1-2-8 1-4-4 "
              "1-1-1-1 1-1-1-2 1-1-1-3 1-1-1-4 1-1-2-2 1-1-2-4 1-1-2-8 1-1-2-10 1-1-3-3 "
              "1-1-3-6 1-1-3-9 1-1-4-4 1-1-1-1-1 1-1-1-1-2 1-1-1-1-4 1-1-1-2-4 1-1-1-3-3 "
              "1-1-1-4-4 ");
    EXPECT_EQ(FindLeagueShape({1, 2, 4, 0, 0}), ShapeIndex("1-2-4"));
    // Two top leagues match no shape, and the search falls back to index 0.
    EXPECT_EQ(FindLeagueShape({2, 0, 0, 0, 0}), 0);
}

// Each mask is a set of bits over relegation rules 0 to 5, with 63 meaning all six. For example,
// 21 is rules 0, 2 and 4 for a ratio of 2, 9 is 0 and 3 for a ratio of 3, 17 is 0 and 4, and 33 is
// 0 and 5. The bottom level, and a level whose ratio is 1, allow 63.
TEST(LeagueShapeTable, EachLevelAllowsTheRulesItsRatioDivides) {
    const struct {
        std::string shape;
        std::vector<uint32_t> allowed;  // per level
    } cases[] = {
        {"-", {}},
        {"1", {63}},
        {"1-2", {21, 63}},
        {"1-3", {9, 63}},
        {"1-2-8", {21, 17, 63}},
        {"1-1-3-9", {63, 9, 9, 63}},
        {"1-1-2-10", {63, 21, 33, 63}},
        {"1-1-1-4-4", {63, 63, 17, 63, 63}},
    };
    for (const auto& c : cases) {
        const SLeagueShape& shape = LeagueShape(ShapeIndex(c.shape));
        ASSERT_EQ(LevelsOf(shape), static_cast<int>(c.allowed.size())) << c.shape;
        // Every level slot is checked, so levels below the shape's depth must allow nothing.
        for (size_t level = 0; level < kLeagueLevels; ++level) {
            const uint32_t expected = level < c.allowed.size() ? c.allowed[level] : 0;
            EXPECT_EQ(shape.allowedRules[level], expected) << c.shape << " level " << level;
        }
    }
}

TEST(LeagueShapeTable, OneTwoOffersNoTwoOrFourRelegatedOnItsFirstLevel) {
    const SLeagueShape& shape = LeagueShape(ShapeIndex("1-2"));
    std::vector<int> offered;
    for (int rule = 0; rule < kRelegationRules; ++rule) {
        if ((shape.allowedRules[0] >> rule & 1) != 0) {
            offered.push_back(rule);
        }
    }
    EXPECT_EQ(offered, (std::vector<int>{0, 2, 4}));
    // Level 0 allows 0, 2 and 4, so rule 3 becomes 0 there. Level 1 allows every rule and keeps 3,
    // and level 2 lies outside the shape and gets 0.
    EXPECT_EQ(FilterRelegationRules(shape, {3, 3, 3, 0, 0}), (LevelRules{0, 3, 0, 0, 0}));
    // Rule 4 is allowed on level 0 and rule 5 on the bottom level, so both survive the filter.
    EXPECT_EQ(FilterRelegationRules(shape, {4, 5, 0, 0, 0}), (LevelRules{4, 5, 0, 0, 0}));
}

// --- applying a system ---

class LeagueSystems : public ::testing::Test {
protected:
    LeagueSystems() : world(test::MakeWorldWithTwoCompleteCountries()) {
        // Points the world at the test scripts, where specific league systems are looked up.
        world->scriptFolder = test::ScriptFolder();
        // A national cup with its days, which a new league system leaves alone.
        CDBCup* cup = SetCountryCup(world->Competitions(), kHomeCountry, kKindFaCup, 0, 1);
        // The cup's day and allocation let the tests show that rebuilding the leagues leaves the
        // cup in place.
        cup->SetMatchday(0, 100, 1);
        SetCupAllocationSetting(home(), 0, 1);
    }

    CCountry& home() { return world->Country(kHomeCountry); }
    std::vector<CDBLeague*> Leagues() { return LeaguesOf(*world, kHomeCountry); }
    // Each level has at most one pool, numbered by its level.
    CDBPool* Pool(int level) {
        return world->Competitions().FindAs<CDBPool>(CompetitionId(kHomeCountry, kKindPool, level));
    }
    // The reloaded world is sound: nothing to repair, and a master data file is built.
    void ExpectSurvivesSaveAndBuild() {
        // Saves the world, loads it again and builds a master file from the reloaded copy.
        const test::SRoundTrip trip = test::SaveReloadAndBuild(*world);
        ASSERT_NE(trip.reloaded, nullptr);
        // gtest evaluates the streamed message only when the expectation fails, so front() is
        // reached only when repairs is not empty.
        EXPECT_TRUE(trip.repairs.empty()) << trip.repairs.front();
        EXPECT_EQ(trip.build, EMasterBuildResult::kWritten);
        EXPECT_GT(trip.masterSize, 0u);
        EXPECT_EQ(CountryLevelCounts(*trip.reloaded, kHomeCountry),
                  CountryLevelCounts(*world, kHomeCountry));
        // The files saved from both worlds must match, so nothing changed while loading.
        EXPECT_EQ(test::FirstDifference(test::SavedFiles(*world), test::SavedFiles(*trip.reloaded)),
                  "");
    }

    std::unique_ptr<CWorld> world;
};

TEST_F(LeagueSystems, AGenericShapeBuildsItsLevelsFromTheOldLeagues) {
    // A copy taken before the change lets the top league be compared with what it was.
    const CDBLeague before = *Leagues().front();
    const std::vector<ClubRef> teams(before.Teams().begin(), before.Teams().end());

    // The 1-2-4 shape with rules 2, 4 and 1 per level. Each rule is allowed on its level: ratio 2
    // allows 2 and 4, and the bottom level allows 1.
    EXPECT_EQ(ApplyLeagueSystem(*world, kHomeCountry, 0, {1, 2, 4, 0, 0}, {2, 4, 1, 0, 0}),
              EApplyLeagueSystem::kGeneric);

    const auto leagues = Leagues();
    // 1 + 2 + 4 = 7 leagues, numbered 0 to 6 in level order.
    ASSERT_EQ(leagues.size(), 7u);
    const int levels[] = {0, 1, 1, 2, 2, 2, 2};
    for (size_t i = 0; i < leagues.size(); ++i) {
        EXPECT_EQ(leagues[i]->Id(), CompetitionId(kHomeCountry, kKindLeague, int(i)));
        EXPECT_EQ(leagues[i]->level, levels[i]);
        EXPECT_EQ(leagues[i]->relegationRule, (LevelRules{2, 4, 1, 0, 0})[size_t(levels[i])]);
        EXPECT_EQ(leagues[i]->Validate(0, 0) & kValidateFixturesIncomplete, 0u) << i;
    }
    // The top league is the old one: names, teams, rules and days.
    EXPECT_EQ(leagues[0]->names, before.names);
    EXPECT_EQ(std::vector<ClubRef>(leagues[0]->Teams().begin(), leagues[0]->Teams().end()), teams);
    EXPECT_EQ(leagues[0]->maxTeams, 12u);
    EXPECT_EQ(leagues[0]->rounds, 3);
    EXPECT_EQ(leagues[0]->matchdays, before.matchdays);
    // The new ones start from the defaults.
    EXPECT_EQ(leagues[1]->maxTeams, 18u);
    EXPECT_EQ(leagues[1]->TeamCount(), 0);
    EXPECT_EQ(LevelRelegationRules(home()), (LevelRules{2, 4, 1, 0, 0}));
    EXPECT_EQ(SpecificLeagueSystem(home()), 0);
    // The top league keeps its 12 places and the six new leagues default to 18: 12 + 36 + 72 =
    // 120.
    EXPECT_EQ(ClubsInSystem(*world, kHomeCountry), 12 + 2 * 18 + 4 * 18);
    EXPECT_NE(world->Competitions().Find(NationalCupId(kHomeCountry)), nullptr);

    // One pool per level, with each league's table in segments.
    for (int level = 0; level < 3; ++level) {
        ASSERT_NE(Pool(level), nullptr) << level;
    }
    EXPECT_EQ(Pool(3), nullptr);
    // A pool's group count is the level's total places: 12, then 2 × 18 = 36, then 4 × 18 = 72.
    EXPECT_EQ(Pool(0)->groupCount, 12);
    EXPECT_EQ(Pool(1)->groupCount, 36);
    EXPECT_EQ(Pool(2)->groupCount, 72);
    // Level 1: one team comes down into each league (2 relegated from one league above,
    // shared by two), four go down, thirteen stay.
    const auto script = world->Scripts().pool.Script(Pool(1)->scriptStart);
    ASSERT_EQ(script.size(), 8u);
    const CompetitionId second(kHomeCountry, kKindLeague, 1);
    const struct {
        uint32_t ref;
        int first, count;
    } segments[] = {{second.Value(), 1, 1}, {second.Value(), 15, 4}, {second.Value(), 2, 13}};
    // The first three entries read league 1's table in segments, place 1, places 15 to 18 and
    // places 2 to 14, covering 1 + 4 + 13 = 18 places.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(script[i].op, kOpGetTabXToY);
        EXPECT_EQ(script[i].ref, segments[i].ref);
        EXPECT_EQ(script[i].B(2), segments[i].first) << i;
        EXPECT_EQ(script[i].B(3), segments[i].count) << i;
    }
    EXPECT_EQ(script[6].op, kOpGetTabSpare);
    EXPECT_EQ(script[7].op, kOpEndOfEntry);
    ExpectSurvivesSaveAndBuild();
}

TEST_F(LeagueSystems, RulesTheShapeDoesNotAllowBecomeZero) {
    // In 1-2, level 0 has ratio 2 and cannot take rule 3, while the bottom level can.
    ApplyLeagueSystem(*world, kHomeCountry, 0, {1, 2, 0, 0, 0}, {3, 3, 0, 0, 0});
    EXPECT_EQ(LevelRelegationRules(home()), (LevelRules{0, 3, 0, 0, 0}));
    for (const CDBLeague* league : Leagues()) {
        EXPECT_EQ(league->relegationRule, league->level == 0 ? 0 : 3);
    }
}

TEST_F(LeagueSystems, ShrinkingDropsTheSurplusLeaguesButNoClub) {
    // Grow to 1-2-4 first, then shrink, so a level and four leagues must disappear.
    ApplyLeagueSystem(*world, kHomeCountry, 0, {1, 2, 4, 0, 0}, {});
    const int clubs = home().ClubCount();
    ApplyLeagueSystem(*world, kHomeCountry, 0, {1, 1, 0, 0, 0}, {});
    EXPECT_EQ(CountryLevelCounts(*world, kHomeCountry), (LevelCounts{1, 1, 0, 0, 0}));
    EXPECT_EQ(Pool(2), nullptr);
    // Clubs of the dropped leagues stay with the country, and the top league still holds its 12
    // teams.
    EXPECT_EQ(home().ClubCount(), clubs);
    EXPECT_EQ(Leagues()[0]->TeamCount(), 12);
    ExpectSurvivesSaveAndBuild();
}

TEST_F(LeagueSystems, ASpecificSystemIsReadOnceAndAGenericShapeClearsItsNumber) {
    // Specific system 3 sets up two levels: one league, then two.
    EXPECT_EQ(ApplyLeagueSystem(*world, kHomeCountry, 3, {}, {}), EApplyLeagueSystem::kSpecific);
    EXPECT_EQ(SpecificLeagueSystem(home()), 3);
    EXPECT_EQ(CountryLevelCounts(*world, kHomeCountry), (LevelCounts{1, 2, 0, 0, 0}));
    EXPECT_NE(world->Competitions().Find(NationalCupId(kHomeCountry)), nullptr);
    ExpectSurvivesSaveAndBuild();

    const auto files = test::SavedFiles(*world);
    // Asking again for the same specific number ignores the shape, returns kUnchanged and leaves
    // every saved file as it was.
    EXPECT_EQ(ApplyLeagueSystem(*world, kHomeCountry, 3, {1, 1, 1, 0, 0}, {}),
              EApplyLeagueSystem::kUnchanged);
    EXPECT_EQ(test::FirstDifference(files, test::SavedFiles(*world)), "");

    // Number 0 with a shape switches to a generic system and clears the stored specific number.
    EXPECT_EQ(ApplyLeagueSystem(*world, kHomeCountry, 0, {1, 1, 0, 0, 0}, {}),
              EApplyLeagueSystem::kGeneric);
    EXPECT_EQ(SpecificLeagueSystem(home()), 0);
    EXPECT_EQ(CountryLevelCounts(*world, kHomeCountry), (LevelCounts{1, 1, 0, 0, 0}));
    // The script's relegation play-off went with its system.
    for (const auto& [id, node] : world->Competitions().Nodes()) {
        if (id.Owner() == kHomeCountry) {
            EXPECT_NE(id.Kind(), kKindRelegation) << FormatCompetitionId(id);
        }
    }
    ExpectSurvivesSaveAndBuild();
}

TEST_F(LeagueSystems, AMissingSpecificSystemLeavesOnlyTheRootAndCups) {
    // A specific number with no system behind it removes every league and stores 0, but keeps the
    // country's root node and its national cup.
    EXPECT_EQ(ApplyLeagueSystem(*world, kHomeCountry, 99, {}, {}),
              EApplyLeagueSystem::kSpecificMissing);
    EXPECT_TRUE(Leagues().empty());
    EXPECT_EQ(SpecificLeagueSystem(home()), 0);
    EXPECT_NE(world->Competitions().Find(CountryRootId(kHomeCountry)), nullptr);
    EXPECT_NE(world->Competitions().Find(NationalCupId(kHomeCountry)), nullptr);
    ExpectSurvivesSaveAndBuild();
}

// --- the league data view ---

TEST_F(LeagueSystems, LeagueDataKeepsTheRoundsUnlessTheSeasonGetsTooLong) {
    const struct {
        uint32_t teams;
        uint8_t rounds;
        uint8_t stored;
    } cases[] = {{24, 4, 2}, {12, 4, 4}, {17, 3, 2}, {16, 3, 3}, {8, 2, 2}};
    const CompetitionId top(kHomeCountry, kKindLeague, 0);
    for (const auto& c : cases) {
        // Each case reads the data afresh, so it starts from what the previous case stored.
        SLeagueData data = ReadLeagueData(*world, top, 0);
        data.maxTeams = c.teams;
        data.rounds = c.rounds;
        ASSERT_TRUE(ApplyLeagueData(*world, top, data, 0));
        const CDBLeague& league = *Leagues().front();
        EXPECT_EQ(league.maxTeams, c.teams);
        EXPECT_EQ(league.rounds, c.stored) << c.teams << " teams, " << int(c.rounds) << " rounds";
        // The fixture list is made anew for the new season.
        EXPECT_EQ(league.fixtures.Rows(), league.MatchdayCount());
        // One column per pair, rounded down: 17 teams give 8 columns.
        EXPECT_EQ(league.fixtures.Columns(), int(c.teams / 2));
        EXPECT_EQ(league.Validate(0, 0) & kValidateFixturesIncomplete, 0u);
    }
    ExpectSurvivesSaveAndBuild();
}

TEST_F(LeagueSystems, LeagueDataStoresTheLevelSettingsAndCorrectsARuleNotAdmitted) {
    ApplyLeagueSystem(*world, kHomeCountry, 0, {1, 2, 0, 0, 0}, {});
    const CompetitionId second(kHomeCountry, kKindLeague, 1);
    // The 1-2 shape gives league 1 the first of two leagues on level 1; language 2 is the slot the
    // name goes into.
    SLeagueData data = ReadLeagueData(*world, second, 2);
    data.name = "Division Nord";
    data.relegationRule = 3;
    data.reserveTeamsAllowed = true;
    data.rankingRule = 1;
    data.nonEuRule = 5;
    data.firstPlaceBonus = 12345678;
    data.transferFlags = 5;
    // Sets nibble 3 of an all-ones word to 7, so reading it back isolates that nibble.
    data.loanLimits = WithNibble(0xFFFFFFFF, 3, 7);
    ASSERT_TRUE(ApplyLeagueData(*world, second, data, 2));

    EXPECT_EQ(Leagues()[1]->names[2], "Division Nord");
    // Other language slots keep the default name that a newly made league carries.
    EXPECT_EQ(Leagues()[1]->names[0], DefaultCompetitionName());
    // The rule is the level's: both leagues of level 1 take it.
    EXPECT_EQ(Leagues()[1]->relegationRule, 3);
    // Level 1 is the bottom level of 1-2 and allows every rule, so 3 is kept for both of its
    // leagues.
    EXPECT_EQ(Leagues()[2]->relegationRule, 3);
    EXPECT_EQ(LevelRelegationRule(home(), 1), 3);
    EXPECT_TRUE(ReserveTeamsAllowed(home(), 1));
    EXPECT_FALSE(ReserveTeamsAllowed(home(), 0));
    EXPECT_EQ(LevelRankingRule(home(), 1), 1);
    EXPECT_EQ(LevelNonEuRule(home(), 1), 5);
    EXPECT_EQ(LevelNonEuRule(home(), 0), 0);
    // money[1] holds the first-place bonus.
    EXPECT_EQ(Leagues()[1]->money[1], 12345678);
    EXPECT_EQ(Leagues()[1]->transferFlags, 5);
    EXPECT_EQ(Nibble(Leagues()[1]->loanLimits, 3), 7);
    // Allowing reserve teams on a level sets 0x8000 in that level's pool sort rule, the value
    // POOL_RESERVE_TEAMS reads as; level 0 stays 0.
    EXPECT_EQ(Pool(1)->sortRule, 0x8000);
    EXPECT_EQ(Pool(0)->sortRule, 0);
    EXPECT_EQ(ReadLeagueData(*world, second, 2).name, "Division Nord");

    // A rule beyond 0..5 is not admitted and becomes 0.
    data.relegationRule = 7;
    ASSERT_TRUE(ApplyLeagueData(*world, second, data, 2));
    EXPECT_EQ(LevelRelegationRule(home(), 1), 0);
    ExpectSurvivesSaveAndBuild();
}

TEST_F(LeagueSystems, ASpecificSystemLocksTheLeagueStructure) {
    // Specific system 2 rules out structural edits: places, rounds, relegation, reserves and
    // ranking keep their old values.
    ApplyLeagueSystem(*world, kHomeCountry, 2, {}, {});
    const CompetitionId top(kHomeCountry, kKindLeague, 0);
    const SLeagueData before = ReadLeagueData(*world, top, 0);
    SLeagueData data = before;
    data.maxTeams = 10;
    data.rounds = 4;
    data.relegationRule = 1;
    data.reserveTeamsAllowed = !before.reserveTeamsAllowed;
    data.rankingRule = 1;
    data.nonEuRule = 3;
    data.name = "Oberliga";
    ASSERT_TRUE(ApplyLeagueData(*world, top, data, 0));
    const SLeagueData after = ReadLeagueData(*world, top, 0);
    EXPECT_EQ(after.maxTeams, before.maxTeams);
    EXPECT_EQ(after.rounds, before.rounds);
    EXPECT_EQ(after.relegationRule, before.relegationRule);
    EXPECT_EQ(after.reserveTeamsAllowed, before.reserveTeamsAllowed);
    EXPECT_EQ(after.rankingRule, before.rankingRule);
    // The non-EU rule and the name are not structural and are still taken.
    EXPECT_EQ(after.nonEuRule, 3);
    EXPECT_EQ(after.name, "Oberliga");
}

TEST_F(LeagueSystems, ADivisionNameNamesTheLeaguesOfItsLevel) {
    ApplyLeagueSystem(*world, kHomeCountry, 0, {1, 2, 0, 0, 0}, {});
    // Level 1 holds two leagues, so each gets the division name followed by its number; level 0's
    // single league gets the bare name.
    EXPECT_TRUE(RenameDivision(*world, kHomeCountry, 1, "Regionalliga", 0));
    EXPECT_TRUE(RenameDivision(*world, kHomeCountry, 0, "Bundesliga", 0));
    // The 1-2 shape has no level 2, so that rename fails.
    EXPECT_FALSE(RenameDivision(*world, kHomeCountry, 2, "Oberliga", 0));
    EXPECT_EQ(Leagues()[0]->names[0], "Bundesliga");
    EXPECT_EQ(Leagues()[1]->names[0], "Regionalliga 1");
    EXPECT_EQ(Leagues()[2]->names[0], "Regionalliga 2");
    // The division's name is read from its first league, number included.
    EXPECT_EQ(DivisionName(*world, kHomeCountry, 1, 0), "Regionalliga 1");
}

// --- the club limit ---

TEST_F(LeagueSystems, TrimClubsDeletesIdleClubsOrRefusesWhenTooManyPlay) {
    test::AddClub(*world, kHomeCountry, "Ohne Liga 1", 1);
    test::AddClub(*world, kHomeCountry, "Ohne Liga 2", 1);
    // Repair brings the added clubs into the state loaded clubs are in before they are counted.
    home().Repair();  // as loaded clubs are
    ASSERT_EQ(home().ClubCount(), 15);
    // More than 11 clubs play in leagues, so the trim refuses and deletes nothing.
    EXPECT_EQ(TrimClubs(*world, kHomeCountry, 11), ETrimClubs::kTooManyUsed);
    EXPECT_EQ(home().ClubCount(), 15);
    // A limit of 14 removes one club: id 13 is gone while id 14 stays.
    EXPECT_EQ(TrimClubs(*world, kHomeCountry, 14), ETrimClubs::kDone);
    EXPECT_EQ(home().ClubCount(), 14);
    EXPECT_EQ(home().FindClub(MakeClubId(kHomeCountry, 13)), nullptr);
    EXPECT_NE(home().FindClub(MakeClubId(kHomeCountry, 14)), nullptr);
    EXPECT_EQ(TrimClubs(*world, kHomeCountry, 1), ETrimClubs::kTooManyUsed);
    ExpectSurvivesSaveAndBuild();
}

}  // namespace
}  // namespace kadrex
