#pragma once
// The two-round fixture templates for leagues of 8 to 24 teams, and filling a league's fixture
// list from them.

#include <cstdint>
#include <span>

namespace kadrex {

class CDBFixturelist;

struct FixtureTemplate {
    int teams = 0;  // N
    int rows = 0;   // stored rows: 2 × (N' - 1), 16 for the 8-team template
    // Row by row, N bytes each: (home, away) team numbers from 1, and for odd N one more byte
    // (the resting team for 9 teams, 0 for the others).
    std::span<const uint8_t> bytes;

    std::span<const uint8_t> Row(int row) const {
        return bytes.subspan(static_cast<size_t>(row) * static_cast<size_t>(teams),
                             static_cast<size_t>(teams));
    }
};

// The template for N teams, or nullptr outside 8..24.
const FixtureTemplate* FixtureTemplateFor(int teams);

// Fills `list` from the template of N teams for R rounds: odd rounds (from the first) take the
// template's first round, even ones its second. Rows beyond R × (N' - 1) stay as they are.
// False when there is no template for N.
bool FillFromTemplate(CDBFixturelist& list, int teams, int rounds);

}  // namespace kadrex
