/*
 * Checks three pieces of round-robin scheduling. CFixtureCreator builds a schedule from a team
 * count and a number of rounds. The fixed templates hold two-round tables for 8 to 24 teams, which
 * FillFromTemplate copies into a CDBFixturelist. The fixture list itself ignores cells outside its
 * bounds. Meetings and EachPairOnce turn any schedule, read through a cell accessor, into pair
 * counts, so one check covers both the creator's int cells (teams from 0, -1 for rest) and the
 * template bytes (teams from 1, 0 for empty). Each test builds its own objects and shares no
 * state.
 */
#include "competitions/fixturecreator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "competitions/fixturelist.h"
#include "competitions/fixturetemplates.h"

namespace kadrex {
namespace {

// How often each unordered pair of teams meets in rows [first, first + count) of a schedule
// given as a cell reader; teams from `base` upward, anything below is "no team".
template <class CellOf>
std::map<std::pair<int, int>, int> Meetings(int first, int count, int pairs, int base,
                                            CellOf cell) {
    std::map<std::pair<int, int>, int> met;
    for (int row = first; row < first + count; ++row) {
        for (int k = 0; k < pairs; ++k) {
            // A cell with either side below base, the creator's -1 rest slot or a template's 0
            // byte, counts as no match.
            const auto [home, away] = cell(row, k);
            if (home >= base && away >= base) {
                // Keying on (smaller, larger) makes home and away order irrelevant, so 3 v 1 and 1
                // v 3 count as the same pair.
                ++met[{std::min(home, away), std::max(home, away)}];
            }
        }
    }
    return met;
}

// Each pair in [firstTeam, firstTeam + teams) must appear exactly once. The final size check also
// rejects extra pairs, such as a team outside the range; four teams need exactly 6 pairs.
bool EachPairOnce(const std::map<std::pair<int, int>, int>& met, int firstTeam, int teams) {
    for (int a = firstTeam; a < firstTeam + teams; ++a) {
        for (int b = a + 1; b < firstTeam + teams; ++b) {
            const auto it = met.find({a, b});
            if (it == met.end() || it->second != 1) {
                return false;
            }
        }
    }
    return met.size() == static_cast<size_t>(teams * (teams - 1) / 2);
}

TEST(FixtureCreator, EveryPairMeetsOncePerRoundWhenTheChecksPass) {
    int accepted = 0;
    // Create may refuse some team and round combinations; those are skipped, but at least one must
    // be accepted.
    for (int teams = 3; teams <= 30; ++teams) {
        for (int rounds = 1; rounds <= 4; ++rounds) {
            CFixtureCreator creator;
            if (!creator.Create(teams, rounds)) {
                continue;
            }
            ++accepted;
            // An odd count adds a rest slot, so 5 teams need 5 matchdays per round (5 + 1 - 1) and
            // 4 teams need 3.
            const int perRound = teams + teams % 2 - 1;
            ASSERT_EQ(creator.Matchdays(), perRound * rounds);
            // Columns per matchday are teams / 2 rounded up: 5 teams give 3 columns, one of them
            // holding the resting team.
            ASSERT_EQ(creator.Pairs(), (teams + 1) / 2);
            for (int round = 0; round < rounds; ++round) {
                const auto cell = [&](int row, int k) { return creator.Cell(row, k); };
                EXPECT_TRUE(EachPairOnce(
                    Meetings(round * perRound, perRound, creator.Pairs(), 0, cell), 0, teams))
                    << teams << " teams, round " << round + 1;
                // Later rounds alternate between the mirror of the first and the first.
                for (int d = 0; round > 0 && d < perRound; ++d) {
                    for (int k = 0; k < creator.Pairs(); ++k) {
                        // Row d of each round is row d of the round before with home and away
                        // swapped, so rounds alternate between the first and its mirror.
                        const auto before = creator.Cell((round - 1) * perRound + d, k);
                        const auto now = creator.Cell(round * perRound + d, k);
                        EXPECT_EQ(now, std::make_pair(before.second, before.first));
                    }
                }
            }
        }
    }
    EXPECT_GT(accepted, 0);
}

TEST(FixtureCreator, FourTeamsOneRound) {
    CFixtureCreator creator;
    ASSERT_TRUE(creator.Create(4, 1));
    ASSERT_EQ(creator.Matchdays(), 3);
    ASSERT_EQ(creator.Pairs(), 2);
    // Team 0 is away on rows 0 and 2 (home advantage flips them), at home on row 1.
    EXPECT_EQ(creator.Cell(0, 0), std::make_pair(1, 0));
    // Row 1 shows team 0 at home and row 2 shows it away, after row 0 had it away.
    EXPECT_EQ(creator.Cell(1, 0).first, 0);
    EXPECT_EQ(creator.Cell(2, 0).second, 0);
    const auto cell = [&](int row, int k) { return creator.Cell(row, k); };
    // One round of 4 teams spans rows 0 to 2 with 2 pairs per row, and every one of the 6 pairs
    // meets once.
    EXPECT_TRUE(EachPairOnce(Meetings(0, 3, 2, 0, cell), 0, 4));
}

TEST(FixtureCreator, FiveTeamsTwoRoundsRestLast) {
    CFixtureCreator creator;
    ASSERT_TRUE(creator.Create(5, 2));
    ASSERT_EQ(creator.Matchdays(), 10);
    ASSERT_EQ(creator.Pairs(), 3);
    for (int row = 0; row < 10; ++row) {
        // With five teams, column 2 is the rest slot on every one of the 10 rows.
        const auto [home, away] = creator.Cell(row, 2);
        EXPECT_TRUE(home == -1 || away == -1) << "row " << row;
        // Together with the line above, exactly one side is -1, so a resting team is always named.
        EXPECT_NE(home, away);
    }
}

TEST(FixtureCreator, RefusesTooFewTeamsOrRounds) {
    CFixtureCreator creator;
    // Two teams are refused, since the sweep above starts at three; zero rounds are refused as
    // well.
    EXPECT_FALSE(creator.Create(2, 1));
    EXPECT_FALSE(creator.Create(8, 0));
    // After only failed calls, the creator holds no matchdays.
    EXPECT_EQ(creator.Matchdays(), 0) << "no table is built";
}

TEST(FixtureTemplates, EveryTemplateIsAValidBalancedTwoRoundSchedule) {
    // Templates exist for exactly 8 to 24 teams; the bounds on either side return null.
    EXPECT_EQ(FixtureTemplateFor(7), nullptr);
    EXPECT_EQ(FixtureTemplateFor(25), nullptr);
    for (int teams = 8; teams <= 24; ++teams) {
        const FixtureTemplate* plan = FixtureTemplateFor(teams);
        ASSERT_NE(plan, nullptr);
        const int perRound = teams + teams % 2 - 1;
        // A template row holds teams / 2 byte pairs; for odd team counts the row carries one more
        // byte, as the later tests show.
        const int pairs = teams / 2;
        ASSERT_EQ(plan->teams, teams);
        // At least two rounds of rows are needed; the 8-team table has 16 rows where 14 would do.
        ASSERT_GE(plan->rows, 2 * perRound);
        const auto cell = [&](int row, int k) {
            const auto bytes = plan->Row(row);
            return std::make_pair(int(bytes[2 * k]), int(bytes[2 * k + 1]));
        };
        for (int round = 0; round < 2; ++round) {
            // Base 1 skips empty 0 bytes, and team numbers run from 1 to teams.
            EXPECT_TRUE(
                EachPairOnce(Meetings(round * perRound, perRound, pairs, 1, cell), 1, teams))
                << teams << " teams, round " << round + 1;
        }
        // Nobody plays more than three home or three away games in a row over the season.
        for (int team = 1; team <= teams; ++team) {
            // home and away count the current streak and each resets the other; homeGames counts
            // only home games on first-round rows.
            int home = 0, away = 0, longest = 0, homeGames = 0;
            for (int row = 0; row < 2 * perRound; ++row) {
                for (int k = 0; k < pairs; ++k) {
                    const auto [h, a] = cell(row, k);
                    if (h == team) {
                        ++home, away = 0, homeGames += row < perRound;
                    } else if (a == team) {
                        ++away, home = 0;
                    }
                    // Taking the maximum after every cell is harmless for cells without this team,
                    // because the streaks did not change.
                    longest = std::max({longest, home, away});
                }
            }
            EXPECT_LE(longest, 3) << teams << " teams, team " << team;
            // The fixed tables give each team as many home games as away games in round one,
            // give or take one; the 8- and 9-team ones are the generator's own.
            if (teams >= 10) {
                // With 10 teams, round one has 9 games, and |2h - 9| <= 1 allows 4 or 5 home
                // games. With 11 teams, 10 games and a tolerance of 2 allow 4 to 6.
                EXPECT_LE(std::abs(2 * homeGames - (teams - 1)), teams % 2 ? 2 : 1)
                    << teams << " teams, team " << team;
            }
        }
    }
}

TEST(FixtureTemplates, KnownFirstMatchdays) {
    struct Case {
        int teams;
        std::vector<uint8_t> firstRow;
    };
    const Case cases[] = {
        {10, {7, 9, 3, 2, 10, 4, 6, 8, 5, 1}},
        {18, {18, 12, 6, 9, 5, 4, 3, 14, 10, 16, 11, 13, 1, 7, 8, 2, 15, 17}},
        {24,
         {24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
    };
    for (const Case& c : cases) {
        // Rows compare as raw bytes, pair after pair; the 24-team row reads 24 v 1, 2 v 3, and so
        // on.
        const auto row = FixtureTemplateFor(c.teams)->Row(0);
        EXPECT_EQ(std::vector<uint8_t>(row.begin(), row.end()), c.firstRow) << c.teams;
    }
    // 8 teams: 16 rows, the last two empty; 9 teams: the resting team closes every row.
    const FixtureTemplate* eight = FixtureTemplateFor(8);
    EXPECT_EQ(eight->rows, 16);
    // Row 15 is the second of the two extra rows beyond 14 and holds only zeros.
    for (uint8_t b : eight->Row(15)) {
        EXPECT_EQ(b, 0);
    }
    const FixtureTemplate* nine = FixtureTemplateFor(9);
    EXPECT_EQ(nine->rows, 18);
    for (int row = 0; row < 18; ++row) {
        std::set<int> seen;
        // A 9-team row holds four pairs plus the resting team's byte; nine distinct values mean no
        // byte repeats.
        for (uint8_t b : nine->Row(row)) {
            seen.insert(b);
        }
        EXPECT_EQ(seen.size(), 9u) << "row " << row << ": eight players and the resting team";
    }
}

TEST(FixtureTemplates, FillAlternatesTheTemplateRounds) {
    CDBFixturelist list;
    // 52 rows by 9 columns: three rounds of 17 matchdays use rows 0 to 50, leaving row 51 outside
    // the fill.
    list.Resize(52, 9);
    list.Set(51, 0, 99, 98);  // beyond 3 × 17 rows: left as it is
    ASSERT_TRUE(FillFromTemplate(list, 18, 3));
    const FixtureTemplate* plan = FixtureTemplateFor(18);
    for (int d = 0; d < 17; ++d) {
        for (int k = 0; k < 9; ++k) {
            // Round three repeats round one, while round two (rows 17 to 33) copies the template's
            // second-round rows.
            EXPECT_EQ(list.Get(d, k), list.Get(34 + d, k)) << "rounds 1 and 3 are equal";
            const auto second = plan->Row(17 + d);
            EXPECT_EQ(list.Get(17 + d, k), std::make_pair(second[2 * k], second[2 * k + 1]));
        }
    }
    EXPECT_EQ(list.Get(51, 0), std::make_pair(uint8_t{99}, uint8_t{98}));
    // Thirty teams have no template, so the fill reports failure.
    EXPECT_FALSE(FillFromTemplate(list, 30, 2));

    // Odd templates: the extra byte is not copied.
    CDBFixturelist odd;
    // Eleven teams give 11 matchdays per round and 5 pairs, so 22 rows cover two rounds, and only
    // the 10 pair bytes of each template row are copied.
    odd.Resize(22, 5);
    ASSERT_TRUE(FillFromTemplate(odd, 11, 1));
    // Column 4 is the last of the five pairs and holds the template's pair 6 v 7.
    EXPECT_EQ(odd.Get(0, 4), std::make_pair(uint8_t{6}, uint8_t{7}));
    // With one round requested, row 11, the first row of round two, stays zero.
    EXPECT_EQ(odd.Get(11, 0), std::make_pair(uint8_t{0}, uint8_t{0}));
}

TEST(FixtureList, IgnoresCellsOutsideTheTable) {
    CDBFixturelist list;
    list.Resize(2, 3);
    list.Set(1, 2, 4, 5);
    // Row 2 of two rows, column 3 of three columns and row -1 lie outside the table, so these
    // writes are dropped.
    list.Set(2, 0, 1, 1);
    list.Set(0, 3, 1, 1);
    list.Set(-1, 0, 1, 1);
    EXPECT_EQ(list.Get(1, 2), std::make_pair(uint8_t{4}, uint8_t{5}));
    // Reading outside the table gives (0, 0).
    EXPECT_EQ(list.Get(5, 5), std::make_pair(uint8_t{0}, uint8_t{0}));
    list.Set(0, 0, 1, 2);
    list.ClearRow(1);
    // ClearRow zeroes only its row; row 0's pair survives below.
    EXPECT_EQ(list.Get(1, 2), std::make_pair(uint8_t{0}, uint8_t{0}));
    EXPECT_EQ(list.Get(0, 0), std::make_pair(uint8_t{1}, uint8_t{2}));
    list.Clear();
    EXPECT_EQ(list.Get(0, 0), std::make_pair(uint8_t{0}, uint8_t{0}));
}

}  // namespace
}  // namespace kadrex
