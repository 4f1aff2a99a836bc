/*
 * Supplies two-round fixture templates for 8 to 24 teams and copies them into fixture lists. The
 * 8- and 9-team tables are generated by CFixtureCreator and held in vectors, while the others are
 * fixed arrays viewed as spans. All are built on the first call of FixtureTemplateFor, and
 * FillFromTemplate reads them row by row through FixtureTemplate::Row.
 */
#include "competitions/fixturetemplates.h"

#include <algorithm>
#include <array>
#include <vector>

#include "competitions/fixturecreator.h"
#include "competitions/fixturelist.h"

namespace kadrex {

namespace {

#include "competitions/fixturetemplates_data.inc"

// The 8- and 9-team templates come from the generator itself, in the league's numbering.
std::vector<uint8_t> FromCreator(int teams) {
    CFixtureCreator creator;
    creator.Create(teams, 2);
    const int rowWidth = teams;
    // The 8-team template keeps 16 rows, the last two empty.
    const int rows = std::max(creator.Matchdays(), 16);
    std::vector<uint8_t> bytes(static_cast<size_t>(rows * rowWidth), 0);
    // Generator indexes from 0 become team numbers from 1, and -1 (no team) becomes 0.
    auto number = [](int index) { return static_cast<uint8_t>(index < 0 ? 0 : index + 1); };
    for (int row = 0; row < creator.Matchdays(); ++row) {
        uint8_t* out = bytes.data() + row * rowWidth;
        // Only four pairs are written, filling bytes 0..7; for 9 teams the fifth pair is the rest
        // pairing, which the generator places last.
        for (int k = 0; k < 4; ++k) {
            const auto [home, away] = creator.Cell(row, k);
            out[2 * k] = number(home);
            out[2 * k + 1] = number(away);
        }
        if (teams == 9) {
            const auto [home, away] = creator.Cell(row, 4);
            // The resting team's byte takes whichever side is not -1, because the home/away
            // exchange can put that team on either side.
            out[8] = home >= 0 ? number(home) : number(away);
        }
    }
    return bytes;
}

// Views a fixed kRows × kTeams array as one row-major span, so Row(r) starts at byte r × kTeams.
template <size_t kRows, size_t kTeams>
FixtureTemplate Fixed(const uint8_t (&table)[kRows][kTeams]) {
    return {static_cast<int>(kTeams), static_cast<int>(kRows),
            std::span<const uint8_t>(&table[0][0], kRows * kTeams)};
}

// eight and nine are declared before all, so they are filled before the spans in all point into
// them; the one object lives in a function-local static.
struct Templates {
    Templates()
        : eight(FromCreator(8)),
          nine(FromCreator(9)),
          all{FixtureTemplate{8, static_cast<int>(eight.size() / 8), eight},
              FixtureTemplate{9, static_cast<int>(nine.size() / 9), nine},
              Fixed(kTemplate10),
              Fixed(kTemplate11),
              Fixed(kTemplate12),
              Fixed(kTemplate13),
              Fixed(kTemplate14),
              Fixed(kTemplate15),
              Fixed(kTemplate16),
              Fixed(kTemplate17),
              Fixed(kTemplate18),
              Fixed(kTemplate19),
              Fixed(kTemplate20),
              Fixed(kTemplate21),
              Fixed(kTemplate22),
              Fixed(kTemplate23),
              Fixed(kTemplate24)} {}

    std::vector<uint8_t> eight;
    std::vector<uint8_t> nine;
    std::array<FixtureTemplate, 17> all;
};

}  // namespace

const FixtureTemplate* FixtureTemplateFor(int teams) {
    // Built on the first call; entries are indexed by teams − 8, so index 0 is 8 teams and index
    // 16 is 24.
    static const Templates templates;
    if (teams < 8 || teams > 24) {
        return nullptr;
    }
    return &templates.all[static_cast<size_t>(teams - 8)];
}

bool FillFromTemplate(CDBFixturelist& list, int teams, int rounds) {
    const FixtureTemplate* plan = FixtureTemplateFor(teams);
    if (plan == nullptr) {
        return false;
    }
    // Matchdays per round: N rounded up to even, minus one; both 9 and 10 teams give 9.
    const int perRound = teams + teams % 2 - 1;
    int target = 0;
    for (int round = 0; round < rounds; ++round) {
        // Even round indexes read template rows 0..perRound−1, odd ones rows perRound onward; with
        // 10 teams and 3 rounds, list rows 18..26 repeat template rows 0..8.
        const int source = (round % 2) * perRound;
        for (int d = 0; d < perRound; ++d, ++target) {
            const auto row = plan->Row(source + d);
            // The column limit leaves out the trailing odd byte: for 9 teams columns 0..3 are
            // copied and byte 8 is not. Rows past the list's end are dropped by Set.
            for (int column = 0; column < list.Columns() && 2 * column + 1 < teams; ++column) {
                list.Set(target, column, row[2 * column], row[2 * column + 1]);
            }
        }
    }
    return true;
}

}  // namespace kadrex
