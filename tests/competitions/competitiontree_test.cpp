// The competition tree model: links, deletion, matchday tables, team lists, validation and the
// country tree.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "competitions/competitionregistry.h"
#include "competitions/competitionscripts.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/dbpool.h"
#include "competitions/dbroot.h"
#include "competitions/dbround.h"
#include "competitions/keywordtable.h"

namespace kadrex {
namespace {

constexpr int kCountry = 14;
// Every node in the fixture belongs to country 14 and hangs below its root, which is kind
// kKindRoot, number 0.
constexpr CompetitionId kRoot(kCountry, kKindRoot, 0);

// Days and their matchday numbers of one variant.
using DayMap = std::map<int, int>;

// Collects the non-zero matchday numbers of one variant over every day slot, so an empty map means
// no matchday is placed.
DayMap Days(const CDBCompetition& node, int variant = 0) {
    DayMap days;
    for (int day = 0; day < CDBCompetition::kDaySlots; ++day) {
        if (const int n = node.MatchdayAt(variant, day)) {
            days[day] = n;
        }
    }
    return days;
}

// Clearing first makes the variant's table hold exactly the given days and nothing left over.
void SetDays(CDBCompetition& node, const DayMap& days, int variant = 0) {
    node.ClearMatchdays(variant);
    for (const auto& [day, number] : days) {
        node.SetMatchday(variant, day, number);
    }
}

// Builds nodes straight into a registry; each node is handed over as a unique_ptr, and the tests
// work through the pointer Add returns.
class CompetitionTree : public ::testing::Test {
protected:
    CDBLeague* AddLeague(int number, int teams, int rounds, int8_t level) {
        auto league =
            std::make_unique<CDBLeague>(CompetitionId(kCountry, kKindLeague, number), kRoot);
        league->maxTeams = static_cast<uint32_t>(teams);
        league->rounds = static_cast<uint8_t>(rounds);
        league->level = level;
        // Called after setting teams and rounds because the fixture grid's size is derived from
        // them.
        league->ResizeFixtures();
        return static_cast<CDBLeague*>(registry.Add(std::move(league)));
    }
    // Rounds use the relegation kind. legRules decides their matchday count (kLegTwoLegs gives
    // two), and level -1 lets a round sit in any league's chain.
    CDBRound* AddRound(int number, uint32_t legRules, int8_t level) {
        auto round =
            std::make_unique<CDBRound>(CompetitionId(kCountry, kKindRelegation, number), kRoot);
        round->legRules = legRules;
        round->level = level;
        return static_cast<CDBRound*>(registry.Add(std::move(round)));
    }

    CompetitionRegistry registry;
};

// --- links and deletion

TEST_F(CompetitionTree, LinksAreMirroredAndCutOnBothSides) {
    CDBLeague* league = AddLeague(0, 4, 1, 0);
    CDBRound* round = AddRound(0, 0, -1);
    // A link is stored on both nodes: the league lists the round as a target and the round lists
    // the league as a source.
    ASSERT_TRUE(registry.Link(league->Id(), round->Id()));
    ASSERT_TRUE(registry.Link(league->Id(), round->Id()));  // once only
    ASSERT_EQ(league->Targets().size(), 1u);
    EXPECT_EQ(league->Targets()[0], round->Id());
    ASSERT_EQ(round->Sources().size(), 1u);
    EXPECT_EQ(round->Sources()[0], league->Id());

    registry.Unlink(league->Id(), round->Id());
    EXPECT_TRUE(league->Targets().empty());
    EXPECT_TRUE(round->Sources().empty());

    // Linking to the empty id fails.
    EXPECT_FALSE(registry.Link(league->Id(), CompetitionId()));
}

TEST_F(CompetitionTree, AFullLinkListRefusesWithoutChangingEitherSide) {
    CDBLeague* league = AddLeague(0, 4, 1, 0);
    // kMaxLinks targets fill the league's list, and the size check below expects that to be 10.
    for (int n = 0; n < CDBCompetition::kMaxLinks; ++n) {
        ASSERT_TRUE(registry.Link(league->Id(), AddRound(n, 0, -1)->Id()));
    }
    CDBRound* extra = AddRound(10, 0, -1);
    // The refused link leaves both lists as they were, so no link is ever stored on one side only.
    EXPECT_FALSE(registry.Link(league->Id(), extra->Id()));
    EXPECT_EQ(league->Targets().size(), 10u);
    EXPECT_TRUE(extra->Sources().empty());

    // ClearTargets also removes the league from each former target's sources, as round 3 shows.
    registry.ClearTargets(league->Id());
    EXPECT_TRUE(league->Targets().empty());
    EXPECT_TRUE(registry.Find(CompetitionId(kCountry, kKindRelegation, 3))->Sources().empty());
}

TEST_F(CompetitionTree, DeletingANodeUnlinksItAndJoinsItsNeighbours) {
    CDBLeague* first = AddLeague(0, 4, 1, 0);
    CDBLeague* middle = AddLeague(1, 4, 1, 1);
    CDBLeague* last = AddLeague(2, 4, 1, 2);
    CDBRound* playoff = AddRound(0, 0, -1);
    // nextId and prevId form a chain separate from the links; deleting the middle league must join
    // first and last in both directions.
    first->nextId = middle->Id();
    middle->prevId = first->Id();
    middle->nextId = last->Id();
    last->prevId = middle->Id();
    registry.Link(first->Id(), middle->Id());
    registry.Link(first->Id(), playoff->Id());
    registry.Link(middle->Id(), playoff->Id());
    registry.Link(middle->Id(), last->Id());
    const CompetitionId gone = middle->Id();

    // Delete cuts every link of the node on the far side and hands none on: first keeps only its
    // play-off link and last is left with no source.
    ASSERT_TRUE(registry.Delete(gone));
    EXPECT_EQ(registry.Find(gone), nullptr);
    ASSERT_EQ(first->Targets().size(), 1u);
    EXPECT_EQ(first->Targets()[0], playoff->Id());
    ASSERT_EQ(playoff->Sources().size(), 1u);
    EXPECT_EQ(playoff->Sources()[0], first->Id());
    EXPECT_TRUE(last->Sources().empty());
    EXPECT_EQ(first->nextId, last->Id());
    EXPECT_EQ(last->prevId, first->Id());
    // Deleting an id that is no longer there fails.
    EXPECT_FALSE(registry.Delete(gone));
}

// --- matchday tables

TEST_F(CompetitionTree, InsertMatchdayNumbersInDayOrder) {
    // Four teams in one round: three matchdays.
    struct Case {
        const char* what;
        DayMap before;
        int day;
        DayMap after;
        // InsertMatchday's return: the number the matchday at that day now has, or 0 when no node
        // takes it.
        int result;
    };
    // Inserting shifts later numbers up by one, so {10:1, 30:2} with day 20 becomes 10:1, 20:2,
    // 30:3. When the season already has its three matchdays, the shifted third one falls off.
    // Inserting on a used day changes nothing and returns that day's number.
    const Case cases[] = {
        {"first matchday", {}, 10, {{10, 1}}, 1},
        {"between two", {{10, 1}, {30, 2}}, 20, {{10, 1}, {20, 2}, {30, 3}}, 2},
        {"before all", {{10, 1}, {20, 2}}, 5, {{5, 1}, {10, 2}, {20, 3}}, 1},
        // The season is full, so the last matchday falls off the end.
        {"before all of a full season",
         {{10, 1}, {20, 2}, {30, 3}},
         5,
         {{5, 1}, {10, 2}, {20, 3}},
         1},
        // Every matchday is placed before it: handed to the targets (there are none).
        {"after a full season", {{10, 1}, {20, 2}, {30, 3}}, 40, {{10, 1}, {20, 2}, {30, 3}}, 0},
        {"a used day", {{10, 1}, {20, 2}}, 20, {{10, 1}, {20, 2}}, 2},
        // Renumbering stops at day 359.
        {"renumbering ends at 359", {{100, 1}, {360, 2}}, 50, {{50, 1}, {100, 2}, {360, 2}}, 1},
        {"outside the table", {{10, 1}}, 735, {{10, 1}}, 0},
    };
    for (const Case& c : cases) {
        CDBLeague* league = AddLeague(0, 4, 1, 0);
        SetDays(*league, c.before);
        EXPECT_EQ(league->InsertMatchday(0, c.day), c.result) << c.what;
        EXPECT_EQ(Days(*league), c.after) << c.what;
        // Only variant 0 is written; variant 1 must stay empty.
        EXPECT_TRUE(Days(*league, 1).empty()) << c.what;
    }
}

TEST_F(CompetitionTree, InsertMatchdayGoesDownTheChainOnceTheSeasonIsFull) {
    CDBLeague* league = AddLeague(0, 4, 1, 0);         // 3 matchdays
    CDBRound* playoff = AddRound(0, kLegTwoLegs, -1);  // 2 matchdays, any level
    CDBRound* final = AddRound(1, 0, -1);              // 1 matchday
    CDBRound* otherLevel = AddRound(2, 0, 1);          // level 1: not in the league's chain
    registry.Link(league->Id(), playoff->Id());
    registry.Link(league->Id(), otherLevel->Id());
    registry.Link(playoff->Id(), final->Id());
    SetDays(*league, {{10, 1}, {20, 2}, {30, 3}});

    // The league already has three matchdays, so day 40 becomes the play-off's first and day 50
    // its second; otherLevel, at level 1, is passed over.
    EXPECT_EQ(league->InsertMatchday(0, 40), 1);
    EXPECT_EQ(league->InsertMatchday(0, 50), 2);
    EXPECT_EQ(Days(*playoff), (DayMap{{40, 1}, {50, 2}}));
    // The play-off is full too: its target takes the next one.
    EXPECT_EQ(league->InsertMatchday(0, 60), 1);
    EXPECT_EQ(Days(*final), (DayMap{{60, 1}}));
    EXPECT_TRUE(Days(*otherLevel).empty());
    // IsDayUsed looks through the chain of targets, but only in the variant asked for.
    EXPECT_TRUE(league->IsDayUsed(0, 60));
    EXPECT_FALSE(league->IsDayUsed(1, 60));
    // MatchdayAtOrTarget gives the number at that day in this node or its chain, and 0 when no
    // node plays then.
    EXPECT_EQ(league->MatchdayAtOrTarget(0, 50), 2);
    EXPECT_EQ(league->MatchdayAtOrTarget(0, 55), 0);
}

TEST_F(CompetitionTree, ALeagueMatchdayMayNotFollowItsPlayOffs) {
    CDBLeague* league = AddLeague(0, 4, 1, 0);
    CDBRound* playoff = AddRound(0, 0, 0);  // same level
    registry.Link(league->Id(), playoff->Id());
    SetDays(*league, {{10, 1}, {20, 2}});
    SetDays(*playoff, {{25, 1}});

    // The play-off already plays on day 25, before day 30: refused, the play-off's number
    // comes back.
    EXPECT_EQ(league->InsertMatchday(0, 30), 1);
    EXPECT_EQ(Days(*league), (DayMap{{10, 1}, {20, 2}}));
    // Day 25 finds the play-off's matchday 1, and day 24, before it, finds none.
    EXPECT_EQ(league->PreviousMatchdayOfTarget(0, 25), 1);
    EXPECT_EQ(league->PreviousMatchdayOfTarget(0, 24), -1);
    // Before the play-off it is accepted.
    EXPECT_EQ(league->InsertMatchday(0, 22), 3);
    EXPECT_EQ(Days(*league), (DayMap{{10, 1}, {20, 2}, {22, 3}}));
}

TEST_F(CompetitionTree, RemoveMatchdayLowersTheLaterOnesOrAsksTheChain) {
    CDBLeague* league = AddLeague(0, 4, 1, 0);
    CDBRound* otherLevel = AddRound(1, 0, 2);
    CDBRound* playoff = AddRound(0, kLegTwoLegs, -1);
    registry.Link(league->Id(), otherLevel->Id());
    registry.Link(league->Id(), playoff->Id());
    SetDays(*league, {{10, 1}, {20, 2}, {30, 3}});
    SetDays(*playoff, {{40, 1}, {50, 2}});
    SetDays(*otherLevel, {{45, 1}});

    // Removing day 20 lowers the matchday at day 30 from 3 to 2.
    EXPECT_TRUE(league->RemoveMatchday(0, 20));
    EXPECT_EQ(Days(*league), (DayMap{{10, 1}, {30, 2}}));
    EXPECT_TRUE(league->RemoveMatchday(0, 40));  // the play-off's
    EXPECT_EQ(Days(*playoff), (DayMap{{50, 1}}));
    EXPECT_FALSE(league->RemoveMatchday(0, 45));  // the other level is not in the chain
    EXPECT_EQ(Days(*otherLevel), (DayMap{{45, 1}}));
    // Day 11 holds no matchday in this node or its chain, so nothing is removed.
    EXPECT_FALSE(league->RemoveMatchday(0, 11));
}

TEST_F(CompetitionTree, MatchdayQueries) {
    CDBLeague* league = AddLeague(0, 4, 1, 0);
    SetDays(*league, {{10, 1}, {20, 2}});
    // PreviousMatchday counts strictly before the day: day 10 itself gives -1, day 11 gives 1, and
    // any later day gives the last number.
    EXPECT_EQ(league->PreviousMatchday(0, 10), -1);
    EXPECT_EQ(league->PreviousMatchday(0, 11), 1);
    EXPECT_EQ(league->PreviousMatchday(0, 1000), 2);
    // MatchdayDay maps a zero-based matchday index to its day, and gives 0 when that index is not
    // placed.
    EXPECT_EQ(league->MatchdayDay(0, 0), 10);
    EXPECT_EQ(league->MatchdayDay(0, 1), 20);
    EXPECT_EQ(league->MatchdayDay(0, 2), 0);
    // A negative day and variant 2 both read as 0.
    EXPECT_EQ(league->MatchdayAt(0, -1), 0);
    EXPECT_EQ(league->MatchdayAt(2, 10), 0);
}

// a and b target each other, so every walk through targets must stop instead of looping.
TEST_F(CompetitionTree, LinkCyclesEndTheWalks) {
    CDBRound* a = AddRound(0, kLegTwoLegs, -1);
    CDBRound* b = AddRound(1, kLegTwoLegs, -1);
    registry.Link(a->Id(), b->Id());
    registry.Link(b->Id(), a->Id());
    SetDays(*a, {{10, 1}, {20, 2}});
    SetDays(*b, {{30, 1}, {40, 2}});
    // Day 50 is in neither table; day 40 is b's second matchday, reached through the link.
    EXPECT_FALSE(a->IsDayUsed(0, 50));
    EXPECT_TRUE(a->IsDayUsed(0, 40));
    // Both rounds are full, so the insertion finds no node to take it and returns 0.
    EXPECT_EQ(a->InsertMatchday(0, 60), 0);
    EXPECT_FALSE(a->RemoveMatchday(0, 60));
    EXPECT_EQ(a->MatchdayAtOrTarget(0, 60), 0);
    EXPECT_EQ(a->PreviousMatchdayOfTarget(0, 5), -1);
    EXPECT_EQ(a->Validate(0, 0), 0u);
}

TEST_F(CompetitionTree, LeagueMatchdayCountFollowsTeamsAndRounds) {
    struct Case {
        int teams;
        int rounds;
        int matchdays;
        int pairings;
    };
    // Matchdays are (teams − 1) × rounds for an even count and teams × rounds for an odd one: 17 ×
    // 2 = 34, 17 × 2 = 34 for 18 teams, 23 × 4 = 92. Pairings per matchday are teams / 2. One team
    // gives 2 matchdays with no pairings, and 200 teams in one round give 99 matchdays and 50
    // pairings rather than 199 and 100.
    const Case cases[] = {{17, 2, 34, 8}, {18, 2, 34, 9}, {4, 1, 3, 2},    {24, 4, 92, 12},
                          {1, 2, 2, 0},   {0, 2, 0, 0},   {200, 1, 99, 50}};
    for (const Case& c : cases) {
        CDBLeague* league = AddLeague(0, c.teams, c.rounds, 0);
        EXPECT_EQ(league->MatchdayCount(), c.matchdays) << c.teams;
        EXPECT_EQ(league->fixtures.Rows(), c.matchdays) << c.teams;
        EXPECT_EQ(league->fixtures.Columns(), c.pairings) << c.teams;
    }
    // The defaults: 18 teams, two rounds.
    const CDBLeague fresh(CompetitionId(kCountry, kKindLeague, 5), kRoot);
    EXPECT_EQ(fresh.fixtures.Rows(), 34);
    EXPECT_EQ(fresh.fixtures.Columns(), 9);
    // The default first name is held as Windows-1252 bytes.
    EXPECT_EQ(fresh.names[0], "Comp\xE9tition");
}

// --- team lists

TEST_F(CompetitionTree, AddFindAndRemoveTeams) {
    CDBLeague* league = AddLeague(0, 4, 2, 0);
    const ClubRef a = MakeClubId(kCountry, 1);
    const ClubRef b = MakeClubId(kCountry, 2);
    // The second-team bit makes a different reference, so FindTeam treats club 3 and its second
    // team apart.
    const ClubRef c = MakeClubId(kCountry, 3) | kSecondTeamBit;
    const ClubRef d = MakeClubId(kCountry, 4);
    const ClubRef e = MakeClubId(kCountry, 5);

    EXPECT_FALSE(league->AddTeam(MakeClubId(kCountry, 0)));  // no local number
    EXPECT_TRUE(league->AddTeam(a));
    EXPECT_TRUE(league->AddTeam(b));
    EXPECT_TRUE(league->AddTeam(a));  // present: success, no second entry
    EXPECT_EQ(league->TeamCount(), 2);
    EXPECT_TRUE(league->AddTeamAt(c, 0));
    EXPECT_TRUE(league->AddTeamAt(d, 99));  // clamped to the end
    EXPECT_FALSE(league->AddTeam(e));       // full: 4 of 4
    // AddTeamAt put c in front and clamped d to the end, giving c, a, b, d.
    EXPECT_EQ(std::vector<ClubRef>(league->Teams().begin(), league->Teams().end()),
              (std::vector<ClubRef>{c, a, b, d}));
    // FindTeam gives a zero-based position, or -1.
    EXPECT_EQ(league->FindTeam(b), 2);
    EXPECT_EQ(league->FindTeam(MakeClubId(kCountry, 3)), -1);  // the first team is not listed

    // Removing closes the gap; a second removal finds nothing.
    EXPECT_TRUE(league->RemoveTeam(a));
    EXPECT_FALSE(league->RemoveTeam(a));
    EXPECT_EQ(std::vector<ClubRef>(league->Teams().begin(), league->Teams().end()),
              (std::vector<ClubRef>{c, b, d}));
    // Insertion at position 1 moves b and d back by one.
    EXPECT_TRUE(league->AddTeamAt(e, 1));
    EXPECT_EQ(std::vector<ClubRef>(league->Teams().begin(), league->Teams().end()),
              (std::vector<ClubRef>{c, e, b, d}));

    // Rounds and pools take the same team list calls; a new round has no teams.
    CDBRound* round = AddRound(0, 0, -1);
    EXPECT_EQ(round->FindTeam(a), -1);
    CDBPool pool(CompetitionId(kCountry, kKindPool, 0), kRoot);
    EXPECT_TRUE(pool.AddTeam(b));
    EXPECT_EQ(pool.FindTeam(b), 0);
}

// --- validation

// A complete league: 4 teams, one round, every matchday placed, every pairing set.
CDBLeague* MakeCompleteLeague(CompetitionRegistry& registry, int country, int number) {
    // The root is built as (country, 0, 0) rather than kRoot, so the helper also serves the
    // international owner and country 206.
    auto league = std::make_unique<CDBLeague>(CompetitionId(country, kKindLeague, number),
                                              CompetitionId(country, 0, 0));
    league->maxTeams = 4;
    league->rounds = 1;
    league->level = 0;
    league->ResizeFixtures();
    // Clubs 1 to 4 fill the league exactly.
    for (uint16_t n = 1; n <= 4; ++n) {
        league->AddTeam(MakeClubId(country, n));
    }
    // Both variants get all three matchdays, which is why changing variant 1 alone leaves variant
    // 0's validation clean.
    for (int variant = 0; variant < 2; ++variant) {
        SetDays(*league, {{10, 1}, {20, 2}, {30, 3}}, variant);
    }
    // Every row pairs 1 with 2 and 3 with 4, so no pairing is empty.
    for (int row = 0; row < 3; ++row) {
        league->fixtures.Set(row, 0, 1, 2);
        league->fixtures.Set(row, 1, 3, 4);
    }
    return static_cast<CDBLeague*>(registry.Add(std::move(league)));
}

TEST(CompetitionValidation, ErrorBitsOfLeaguesRoundsAndCups) {
    CCompetitionScripts scripts;
    CupAllocation allocation;
    allocation.rounds.resize(2);
    allocation.rounds[1].legRules = kLegTwoLegs;  // 1 + 2 matchdays
    // Allocation 5 is the one the "target cup complete" case assigns; it needs three matchdays.
    scripts.allocations.Set(5, allocation);

    struct Case {
        const char* what;
        int country;
        std::function<void(CompetitionRegistry&, CDBLeague&)> change;
        // The second argument to Validate: with limit 1, a second team at level 0 is flagged but
        // one at level 1 is not.
        uint32_t limit;
        // The expected kValidate bits; 0 means valid.
        uint32_t errors;
    };
    // Each case changes one thing in a complete league and expects exactly the matching bit. A
    // team shortfall is excused when a source feeds the league. Second teams are not flagged for
    // the international owner or for country 206. A target's unplaced matchdays or missing
    // allocation count against the league.
    const Case cases[] = {
        {"complete", kCountry, [](CompetitionRegistry&, CDBLeague&) {}, 1, 0},
        {"empty pairing", kCountry,
         [](CompetitionRegistry&, CDBLeague& l) { l.fixtures.Set(2, 1, 3, 0); }, 1,
         kValidateFixturesIncomplete},
        {"matchday missing", kCountry,
         [](CompetitionRegistry&, CDBLeague& l) { l.SetMatchday(0, 30, 0); }, 1,
         kValidateSeasonIncomplete},
        {"other variant", kCountry,
         [](CompetitionRegistry&, CDBLeague& l) { l.SetMatchday(1, 30, 0); }, 1, 0},
        {"too few teams", kCountry,
         [](CompetitionRegistry&, CDBLeague& l) { l.RemoveTeam(MakeClubId(kCountry, 4)); }, 1,
         kValidateTooFewTeams},
        {"too few teams but fed by a source", kCountry,
         [](CompetitionRegistry& r, CDBLeague& l) {
             l.RemoveTeam(MakeClubId(kCountry, 4));
             r.Add(std::make_unique<CDBRound>(CompetitionId(kCountry, 8, 0), kRoot));
             r.Link(CompetitionId(kCountry, 8, 0), l.Id());
         },
         // The feeding round is a source, not a target: nothing else is checked.
         1, 0},
        {"reserve team on a level below the limit", kCountry,
         [](CompetitionRegistry&, CDBLeague& l) { l.SetTeam(0, l.Teams()[0] | kSecondTeamBit); }, 1,
         kValidateReserveTeams},
        {"reserve team on an allowed level", kCountry,
         [](CompetitionRegistry&, CDBLeague& l) {
             l.SetTeam(0, l.Teams()[0] | kSecondTeamBit);
             l.level = 1;
         },
         1, 0},
        {"reserve team, international owner", kInternationalOwner,
         [](CompetitionRegistry&, CDBLeague& l) { l.SetTeam(0, l.Teams()[0] | kSecondTeamBit); }, 1,
         0},
        {"reserve team, country 206", 206,
         [](CompetitionRegistry&, CDBLeague& l) { l.SetTeam(0, l.Teams()[0] | kSecondTeamBit); }, 1,
         0},
        {"incomplete target round", kCountry,
         [](CompetitionRegistry& r, CDBLeague& l) {
             // The new round has no matchdays placed, so as a target it makes the league's season
             // incomplete.
             r.Add(std::make_unique<CDBRound>(CompetitionId(l.Owner(), 8, 0), l.RootId()));
             r.Link(l.Id(), CompetitionId(l.Owner(), 8, 0));
         },
         1, kValidateSeasonIncomplete},
        {"target cup without allocation", kCountry,
         [](CompetitionRegistry& r, CDBLeague& l) {
             // The cup is given no allocation, so it has no rounds to count and its season is
             // reported incomplete.
             auto cup = std::make_unique<CDBCup>(CompetitionId(l.Owner(), 3, 0), l.RootId());
             r.Add(std::move(cup));
             r.Link(l.Id(), CompetitionId(l.Owner(), 3, 0));
         },
         1, kValidateSeasonIncomplete},
        {"target cup complete", kCountry,
         [](CompetitionRegistry& r, CDBLeague& l) {
             auto cup = std::make_unique<CDBCup>(CompetitionId(l.Owner(), 3, 0), l.RootId());
             cup->allocation = 5;
             for (int variant = 0; variant < 2; ++variant) {
                 // Allocation 5 needs three matchdays and both variants get them, so this target
                 // passes.
                 SetDays(*cup, {{100, 1}, {400, 2}, {500, 3}}, variant);
             }
             r.Add(std::move(cup));
             r.Link(l.Id(), CompetitionId(l.Owner(), 3, 0));
         },
         1, 0},
    };
    for (const Case& c : cases) {
        CompetitionRegistry registry;
        // Cups read their allocations through the scripts, so the registry needs them before
        // validating.
        registry.SetScripts(&scripts);
        CDBLeague* league = MakeCompleteLeague(registry, c.country, 0);
        c.change(registry, *league);
        // The first argument is the variant checked, which is why the "other variant" case stays
        // clean.
        EXPECT_EQ(league->Validate(0, c.limit), c.errors) << c.what;
    }
}

TEST(CompetitionValidation, RoundsAndCupsCountTheirMatchdays) {
    CCompetitionScripts scripts;
    CompetitionRegistry registry;
    registry.SetScripts(&scripts);
    CDBRound round(CompetitionId(kCountry, kKindRelegation, 0), kRoot);
    // This keyword set needs two matchdays, while legRules 0x1 below needs one.
    round.legRules = LegRuleKeywords().ReadFlagSet("BEG_WITH_REPLAY");
    EXPECT_EQ(round.MatchdayCount(), 2);
    // One of two matchdays placed leaves the season incomplete; the second, on day 107, completes
    // it.
    round.SetMatchday(0, 100, 1);
    EXPECT_EQ(round.Validate(0, 0), kValidateSeasonIncomplete);
    round.SetMatchday(0, 107, 2);
    EXPECT_EQ(round.Validate(0, 0), 0u);
    // With one matchday needed and two placed, validation still reports the season incomplete.
    round.legRules = 0x1;
    EXPECT_EQ(round.MatchdayCount(), 1);
    EXPECT_EQ(round.Validate(0, 0), kValidateSeasonIncomplete);

    CupAllocation allocation;
    allocation.rounds.resize(3);
    allocation.rounds[0].roundKind = 5;
    allocation.rounds[1].roundKind = 14;
    allocation.rounds[1].legRules = kLegTwoLegs;
    allocation.rounds[2].roundKind = 15;
    scripts.allocations.Set(2, allocation);
    auto* cup = static_cast<CDBCup*>(
        registry.Add(std::make_unique<CDBCup>(CompetitionId(kCountry, kKindFaCup, 0), kRoot)));
    // Without an allocation the cup has no matchdays; allocation 2's rounds give 1 + 2 + 1 = 4.
    EXPECT_EQ(cup->MatchdayCount(), 0);
    cup->allocation = 2;
    EXPECT_EQ(cup->MatchdayCount(), 4);
    EXPECT_EQ(cup->Rounds(), 3);
    EXPECT_EQ(cup->FirstRoundSlot(), 5);
    // The two-leg middle round shows its label on both matchdays 2 and 3, and a matchday past the
    // last one gets an empty label.
    const char* labels[] = {"1er tour", "1/2 finale", "1/2 finale", "Finale", ""};
    for (int matchday = 1; matchday <= 5; ++matchday) {
        EXPECT_EQ(cup->MatchdayLabel(matchday), labels[matchday - 1]) << matchday;
    }
    CDBLeague league(CompetitionId(kCountry, kKindLeague, 0), kRoot);
    // A league labels a matchday with its number.
    EXPECT_EQ(league.MatchdayLabel(7), "7");
}

// --- the country tree

TEST(CountryTree, CreatingTheTreeGivesARootAndANationalCup) {
    CCompetitionScripts scripts;
    CupAllocation national;
    national.rounds.resize(2);
    // The allocation's script refers to league 0 with owner 0 and ends with an empty entry.
    national.script = {ScriptEntry{kOpGetWinner, CompetitionId(0, kKindLeague, 0).Value(), 0},
                       ScriptEntry{}};
    scripts.allocations.Set(1, national);
    CompetitionRegistry registry;
    registry.SetScripts(&scripts);

    // With the default last argument the national cup is created too, so the registry holds root
    // and cup.
    CreateCountryCompetitions(registry, kCountry);
    ASSERT_NE(registry.FindAs<CDBRoot>(kRoot), nullptr);
    const auto* cup = registry.FindAs<CDBCup>(NationalCupId(kCountry));
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->allocation, 1);
    EXPECT_EQ(cup->RootId(), kRoot);
    // The cup has its own copy of the allocation's script, with the country as owner.
    const auto script = scripts.pool.Script(cup->scriptStart);
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[0].ref, CompetitionId(kCountry, kKindLeague, 0).Value());
    EXPECT_EQ(registry.Size(), 2u);

    // Passing false removes the national cup and leaves only the root.
    CreateCountryCompetitions(registry, kCountry, false);
    EXPECT_EQ(registry.Size(), 1u);
    EXPECT_EQ(registry.Find(NationalCupId(kCountry)), nullptr);
}

TEST(CountryTree, CupSetUpTouchesOnlyItsCup) {
    CCompetitionScripts scripts;
    CupAllocation allocation;
    allocation.rounds.resize(1);
    scripts.allocations.Set(3, allocation);
    CompetitionRegistry registry;
    registry.SetScripts(&scripts);

    // Without a root, setting a cup creates it.
    ASSERT_NE(SetCountryCup(registry, kCountry, kKindLeagueCup, 2, 3), nullptr);
    ASSERT_NE(registry.Find(kRoot), nullptr);
    SetCountryCup(registry, kCountry, kKindLeagueCup, 1, 3);
    SetCountryCup(registry, kCountry, kKindSuperCup, 0, 3);
    // Allocation 0 removes that cup and returns null, while the other league cup and the super cup
    // stay.
    EXPECT_EQ(SetCountryCup(registry, kCountry, kKindLeagueCup, 2, 0), nullptr);
    EXPECT_EQ(registry.Find(CompetitionId(kCountry, kKindLeagueCup, 2)), nullptr);
    EXPECT_NE(registry.Find(CompetitionId(kCountry, kKindLeagueCup, 1)), nullptr);
    EXPECT_NE(registry.Find(CompetitionId(kCountry, kKindSuperCup, 0)), nullptr);
}

TEST(CountryTree, RemovingTheTreeBelowTheRootKeepsRootAndCups) {
    CompetitionRegistry registry;
    CreateCountryCompetitions(registry, kCountry);
    registry.Add(std::make_unique<CDBLeague>(CompetitionId(kCountry, kKindLeague, 0), kRoot));
    registry.Add(std::make_unique<CDBRound>(CompetitionId(kCountry, kKindRelegation, 0), kRoot));
    registry.Add(std::make_unique<CDBPool>(CompetitionId(kCountry, kKindPool, 0), kRoot));
    // Another country's tree stays.
    const CompetitionId otherRoot(15, 0, 0);
    registry.Add(std::make_unique<CDBRoot>(otherRoot));
    registry.Add(std::make_unique<CDBLeague>(CompetitionId(15, kKindLeague, 0), otherRoot));
    auto cup = std::make_unique<CDBCup>(NationalCupId(kCountry), kRoot);
    cup->allocation = 1;
    registry.Add(std::move(cup));
    // This link lets the next check show that removing the league also clears the cup's sources.
    registry.Link(CompetitionId(kCountry, kKindLeague, 0), NationalCupId(kCountry));

    // Removal below the root drops this country's league, round and pool but keeps its root and
    // national cup, leaving 4 nodes with country 15's root and league.
    RemoveCountryTreeBelowRoot(registry, kCountry);
    EXPECT_NE(registry.Find(kRoot), nullptr);
    ASSERT_NE(registry.Find(NationalCupId(kCountry)), nullptr);
    EXPECT_TRUE(registry.Find(NationalCupId(kCountry))->Sources().empty());
    EXPECT_EQ(registry.Find(CompetitionId(kCountry, kKindLeague, 0)), nullptr);
    EXPECT_EQ(registry.Size(), 4u);

    // Full removal also takes this country's root and cup, leaving only country 15's two nodes.
    RemoveCountryTree(registry, kCountry);
    EXPECT_EQ(registry.Size(), 2u);
    EXPECT_NE(registry.Find(CompetitionId(15, kKindLeague, 0)), nullptr);
}

}  // namespace
}  // namespace kadrex
