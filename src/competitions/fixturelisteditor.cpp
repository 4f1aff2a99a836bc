/*
 * Edits a league's fixture list held in list_, always on the matchday row_ that SetMatchday
 * chooses. FreeTeams decides which teams PlaceTeam may put down, and Generate fills the list from
 * the template of the league's size. The other methods clear or mirror cells through the list's
 * bounds-checked Get and Set.
 */
#include "competitions/fixturelisteditor.h"

#include <algorithm>

#include "competitions/dbleague.h"
#include "competitions/fixturetemplates.h"

namespace kadrex {

CFixtureListEditor::CFixtureListEditor(const CDBLeague& league)
    : list_(league.fixtures),
      teams_(league.TeamCount()),
      size_(static_cast<int>(league.maxTeams)),
      rounds_(league.rounds) {}

void CFixtureListEditor::SetMatchday(int row) {
    // The upper bound is kept at 0 or more, so an empty list gives row 0 and clamp never gets a
    // reversed range.
    row_ = std::clamp(row, 0, std::max(list_.Rows() - 1, 0));
}

std::vector<int> CFixtureListEditor::FreeTeams() const {
    // Indexed by team number with slot 0 unused; numbers outside 1..teams_ found in the row are
    // ignored.
    std::vector<bool> placed(static_cast<size_t>(std::max(teams_, 0)) + 1, false);
    for (int column = 0; column < list_.Columns(); ++column) {
        const auto [home, away] = list_.Get(row_, column);
        for (const int team : {int{home}, int{away}}) {
            if (team >= 1 && team <= teams_) {
                placed[static_cast<size_t>(team)] = true;
            }
        }
    }
    std::vector<int> free;
    for (int team = 1; team <= teams_; ++team) {
        if (!placed[static_cast<size_t>(team)]) {
            free.push_back(team);
        }
    }
    return free;
}

bool CFixtureListEditor::PlaceTeam(int team) {
    const std::vector<int> free = FreeTeams();
    // Checking against FreeTeams also rejects 0, numbers above the team count and teams already on
    // the matchday.
    if (std::find(free.begin(), free.end(), team) == free.end()) {
        return false;
    }
    const auto number = static_cast<uint8_t>(team);
    // Home places are filled before any away place: with pairings (3, 0) and (0, 0), team 5 goes
    // to the second pairing as (5, 0), not away in the first.
    for (int column = 0; column < list_.Columns(); ++column) {
        if (const auto [home, away] = list_.Get(row_, column); home == 0) {
            list_.Set(row_, column, number, away);
            return true;
        }
    }
    for (int column = 0; column < list_.Columns(); ++column) {
        if (const auto [home, away] = list_.Get(row_, column); away == 0) {
            list_.Set(row_, column, home, number);
            return true;
        }
    }
    return false;
}

void CFixtureListEditor::ClearPlace(int column, bool away) {
    const auto [home, guest] = list_.Get(row_, column);
    // The other side of the pairing is kept; for a column outside the list the read gives (0, 0)
    // and the write is ignored.
    list_.Set(row_, column, away ? home : uint8_t{0}, away ? uint8_t{0} : guest);
}

void CFixtureListEditor::ClearMatchday() {
    list_.ClearRow(row_);
}

void CFixtureListEditor::ClearAll() {
    list_.Clear();
}

bool CFixtureListEditor::Generate() {
    // Filling a copy and moving it in leaves list_ untouched when there is no template; cells the
    // template does not reach keep their old values.
    CDBFixturelist filled = list_;
    if (!FillFromTemplate(filled, size_, rounds_)) {
        return false;
    }
    list_ = std::move(filled);
    return true;
}

void CFixtureListEditor::MirrorFirstHalf() {
    // With an odd row count the last row is not touched: 7 rows give half 3, rows 0..2 go mirrored
    // into 3..5 and row 6 stays.
    const int half = list_.Rows() / 2;
    for (int row = 0; row < half; ++row) {
        for (int column = 0; column < list_.Columns(); ++column) {
            const auto [home, away] = list_.Get(row, column);
            list_.Set(row + half, column, away, home);
        }
    }
}

}  // namespace kadrex
