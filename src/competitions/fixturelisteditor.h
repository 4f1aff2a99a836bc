#pragma once
// The fixture-list view's work ("Calendrier des rencontres"): the pairings of one league,
// matchday by matchday, edited on a copy that the view hands back as a whole on OK.
//
// Teams are numbered from 1 in the league's team list; 0 is an empty place.

#include <cstdint>
#include <utility>
#include <vector>

#include "competitions/fixturelist.h"

namespace kadrex {

class CDBLeague;

class CFixtureListEditor {
public:
    // A copy of the league's fixture list, its team count, size and rounds.
    explicit CFixtureListEditor(const CDBLeague& league);

    const CDBFixturelist& List() const { return list_; }
    int Matchdays() const { return list_.Rows(); }
    int Pairings() const { return list_.Columns(); }
    int TeamCount() const { return teams_; }

    // The chosen matchday (row from 0); kept inside the list.
    int Matchday() const { return row_; }
    void SetMatchday(int row);

    // (home, away) of a pairing of the chosen matchday.
    std::pair<uint8_t, uint8_t> Pairing(int column) const { return list_.Get(row_, column); }
    // The league's teams (1 .. team count) with no place on the chosen matchday, in order.
    std::vector<int> FreeTeams() const;
    // Puts a free team into the first pairing whose home is empty (as home), or else into the
    // first whose away is empty (as away). False, changing nothing, when the team is not a
    // free team of the league or the matchday has no empty place.
    bool PlaceTeam(int team);
    // Empties the home (or away) place of a pairing of the chosen matchday.
    void ClearPlace(int column, bool away);
    // "Effacer journée" and "Effacer toutes les journées".
    void ClearMatchday();
    void ClearAll();
    // "Calendrier généré par l'ordinateur": the list filled from the fixture template of the
    // league's size for its rounds. False (nothing changes) when there is no template for
    // that size.
    bool Generate();
    // "Match aller comme match retour": for r = 0 .. rows / 2 - 1, row r + rows / 2 becomes
    // row r with home and away exchanged.
    void MirrorFirstHalf();

private:
    CDBFixturelist list_;
    int teams_;
    int size_;
    int rounds_;
    int row_ = 0;
};

}  // namespace kadrex
