#pragma once
// The round-robin generator: balanced fixture lists for any number of teams and rounds, by
// the circle method with the resting team's pairing always last.

#include <utility>
#include <vector>

namespace kadrex {

class CFixtureCreator {
public:
    // Builds the list for `teams` teams over `rounds` rounds. False for fewer than 3 teams or
    // no round (no table then), or when the first round fails its checks: every pair meets
    // exactly once, and nobody plays more than three home or three away games in a row (the
    // table then holds the rejected list).
    bool Create(int teams, int rounds);

    int Teams() const { return teams_; }
    int Rounds() const { return rounds_; }
    int Matchdays() const { return matchdays_; }
    int Pairs() const { return pairs_; }
    // (home, away) of a pairing as team indexes from 0; -1 is no team (the other one rests).
    std::pair<int, int> Cell(int matchday, int pair) const;

private:
    std::pair<int, int>& At(int matchday, int pair);
    bool EveryPairMeetsOnce() const;
    int LongestRun() const;

    int teams_ = 0;
    int rounds_ = 0;
    int matchdays_ = 0;
    int pairs_ = 0;
    std::vector<std::pair<int, int>> cells_;
};

}  // namespace kadrex
