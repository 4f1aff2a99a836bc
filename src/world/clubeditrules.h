#pragma once
// The rules by which the club editor shows club fields in its controls and turns what the
// user entered back into field values: the capital spin, the map position in hemisphere,
// degrees and minutes, and the check of a title list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kadrex {

// The capital spin: steps of 100,000, position 200 is 0 (the lowest capital a club may have is
// -20,000,000 at position 0). The highest position gives 100,000,000.
inline constexpr int kCapitalZeroPosition = 200;
inline constexpr int kCapitalMaxPosition = 1200;
int32_t CapitalAtPosition(int position);
// The position showing `capital`, rounded down to a step and kept within the spin's range.
int CapitalPosition(int32_t capital);

// A latitude or longitude as the editor shows it. The second hemisphere (south, west) is the
// negative side of the stored value.
struct SMapPosition {
    bool secondHemisphere = false;
    int degrees = 0;
    int minutes = 0;

    friend bool operator==(const SMapPosition&, const SMapPosition&) = default;
};
SMapPosition SplitMapPosition(int32_t value);
// The stored value, limited as the record allows: degrees 0..90 (latitude) or 0..180
// (longitude), minutes 0..59 and 0 at the highest degree; 180 degrees west become 179.
int32_t JoinMapPosition(const SMapPosition& position, bool longitude);

// A title list keeps what the user typed, but the game reads its years only up to the first
// part that is not a year from 1800 on. When the list holds such a part, the years the game
// will read, joined by ", " (empty when none); nothing when every part is a year.
std::optional<std::string> TitleYearsRead(std::string_view titles);

}  // namespace kadrex
