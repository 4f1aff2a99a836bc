/*
 * Builds a round-robin schedule as a matchday-by-pair table of (home, away) team indexes by the
 * circle method. Create rotates the first round's pairings and moves any rest pairing last. It
 * then alternates home and away, checks the round with EveryPairMeetsOnce and LongestRun, and only
 * then mirrors it into later rounds. Both checks read through Cell and need the sizes that Create
 * sets.
 */
#include "competitions/fixturecreator.h"

#include <algorithm>

namespace kadrex {

// Unchecked: matchday and pair must lie inside the table.
std::pair<int, int>& CFixtureCreator::At(int matchday, int pair) {
    return cells_[static_cast<size_t>(matchday * pairs_ + pair)];
}

std::pair<int, int> CFixtureCreator::Cell(int matchday, int pair) const {
    if (matchday < 0 || matchday >= matchdays_ || pair < 0 || pair >= pairs_) {
        return {-1, -1};
    }
    return cells_[static_cast<size_t>(matchday * pairs_ + pair)];
}

bool CFixtureCreator::Create(int teams, int rounds) {
    if (teams < 3 || rounds < 1) {
        return false;
    }
    // An odd count gets a -1 slot: 5 teams give even 6, 5 matchdays per round and 3 pairs.
    const int even = teams + teams % 2;
    const int perRound = even - 1;
    teams_ = teams;
    rounds_ = rounds;
    matchdays_ = perRound * rounds;
    pairs_ = even / 2;
    // Zero-filling keeps team 0 as pair 0's home, since that slot is never written after row 0.
    cells_.assign(static_cast<size_t>(matchdays_ * pairs_), {0, 0});

    for (int k = 0; k < pairs_; ++k) {
        // Row 0 pairs neighbours; with 5 teams it is (0,1), (2,3), (4,-1).
        At(0, k) = {2 * k, 2 * k + 1 >= teams ? -1 : 2 * k + 1};
    }
    // Team 0 stays at home in pair 0; everybody else moves one place round the circle.
    for (int row = 1; row < perRound; ++row) {
        const int last = pairs_ - 1;
        // Homes shift one pair left and aways one pair right, with the ends wrapping: 4 teams turn
        // (0,1),(2,3) into (0,2),(3,1).
        At(row, 0).second = pairs_ > 1 ? At(row - 1, 1).first : -1;
        if (last > 0) {
            At(row, last).first = At(row - 1, last).second;
        }
        for (int k = 1; k < last; ++k) {
            At(row, k).first = At(row - 1, k + 1).first;
        }
        for (int k = 1; k <= last; ++k) {
            At(row, k).second = At(row - 1, k - 1).second;
        }
    }
    if (teams % 2 != 0) {
        for (int row = 0; row < perRound; ++row) {
            for (int k = 0; k < pairs_; ++k) {
                if (At(row, k).first == -1 || At(row, k).second == -1) {
                    // On each matchday the first pairing holding -1 is swapped into the last pair.
                    std::swap(At(row, k), At(row, pairs_ - 1));
                    break;
                }
            }
        }
    }
    // Exchanging sides on matchdays 0, 2, 4... makes teams alternate: with 4 teams row 0 becomes
    // (1,0),(3,2).
    for (int row = 0; row < perRound; row += 2) {
        for (int k = 0; k < pairs_; ++k) {
            std::swap(At(row, k).first, At(row, k).second);
        }
    }
    // Both checks read only the first round's matchdays, derived as matchdays_ / rounds_.
    if (!EveryPairMeetsOnce() || LongestRun() > 3) {
        return false;
    }
    for (int round = 1; round < rounds; ++round) {
        for (int d = 0; d < perRound; ++d) {
            for (int k = 0; k < pairs_; ++k) {
                // Each later round is the one before it with sides exchanged, so odd and even
                // rounds alternate between the first round and its mirror.
                const auto [home, away] = At((round - 1) * perRound + d, k);
                At(round * perRound + d, k) = {away, home};
            }
        }
    }
    return true;
}

bool CFixtureCreator::EveryPairMeetsOnce() const {
    const auto n = static_cast<size_t>(teams_);
    std::vector<int> meetings(n * n, 0);
    const int perRound = matchdays_ / rounds_;
    for (int row = 0; row < perRound; ++row) {
        for (int k = 0; k < pairs_; ++k) {
            const auto [home, away] = Cell(row, k);
            // Cells with -1 or an index outside the teams are skipped, so a rest counts as no
            // meeting.
            if (home < 0 || away < 0 || home >= teams_ || away >= teams_) {
                continue;
            }
            ++meetings[static_cast<size_t>(home) * n + static_cast<size_t>(away)];
            ++meetings[static_cast<size_t>(away) * n + static_cast<size_t>(home)];
        }
    }
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = 0; b < n; ++b) {
            // A pair that met zero times or twice, or a team meeting itself, fails the check.
            if (meetings[a * n + b] != (a == b ? 0 : 1)) {
                return false;
            }
        }
    }
    return true;
}

int CFixtureCreator::LongestRun() const {
    const int perRound = matchdays_ / rounds_;
    int longest = 0;
    for (int team = 0; team < teams_; ++team) {
        int home = 0;
        int away = 0;
        for (int row = 0; row < perRound; ++row) {
            for (int k = 0; k < pairs_; ++k) {
                const auto [h, a] = Cell(row, k);
                // A rest pairing also counts, as home or away by the team's side in it; each
                // appearance resets the opposite counter.
                if (h == team) {
                    ++home, away = 0;
                } else if (a == team) {
                    ++away, home = 0;
                } else {
                    continue;
                }
                longest = std::max({longest, home, away});
            }
        }
    }
    return longest;
}

}  // namespace kadrex
