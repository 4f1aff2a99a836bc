/*
 * Converts between club fields and the editor's controls. A capital maps to a spin position in
 * steps of CClub::kCapitalStep counted from kCapitalZeroPosition. A stored map position splits
 * into hemisphere, degrees and minutes, and joining goes back through CClub::LimitMapPosition, so
 * entered values keep the record's limits. A title list is checked against the years
 * CClub::TitleYears will actually take from it.
 */
#include "world/clubeditrules.h"

#include <algorithm>
#include <cstdlib>

#include "world/club.h"

namespace kadrex {

int32_t CapitalAtPosition(int position) {
    position = std::clamp(position, 0, kCapitalMaxPosition);
    return (position - kCapitalZeroPosition) * CClub::kCapitalStep;
}

int CapitalPosition(int32_t capital) {
    // Rounded towards the lower step, negative values included.
    const int64_t steps =
        capital >= 0 ? capital / CClub::kCapitalStep
                     : -((-int64_t{capital} + CClub::kCapitalStep - 1) / CClub::kCapitalStep);
    // Example: -150,000 gives -(150,000 + 99,999) / 100,000 = -2 steps, so position 198, which
    // shows -200,000; 250,000 gives 2 steps, so position 202.
    return static_cast<int>(
        std::clamp<int64_t>(steps + kCapitalZeroPosition, 0, kCapitalMaxPosition));
}

SMapPosition SplitMapPosition(int32_t value) {
    // Widened to 64 bits so the magnitude of any int32 fits. Degrees are the bits above 16,
    // minutes the lower 16, and the sign is the hemisphere: -(3 * 65536 + 15) splits into second
    // hemisphere, 3 degrees, 15 minutes.
    const int64_t magnitude = std::abs(int64_t{value});
    return {value < 0, static_cast<int>(magnitude >> 16), static_cast<int>(magnitude & 0xFFFF)};
}

int32_t JoinMapPosition(const SMapPosition& position, bool longitude) {
    const int maxDegrees = longitude ? 180 : 90;
    const int64_t degrees = std::clamp(position.degrees, 0, maxDegrees);
    const int64_t minutes = std::clamp(position.minutes, 0, 59);
    const auto magnitude = static_cast<int32_t>((degrees << 16) | minutes);
    return CClub::LimitMapPosition(position.secondHemisphere ? -magnitude : magnitude, maxDegrees,
                                   longitude);
}

std::optional<std::string> TitleYearsRead(std::string_view titles) {
    size_t parts = 0;
    for (size_t start = 0; start <= titles.size();) {
        const size_t comma = std::min(titles.find(',', start), titles.size());
        if (titles.substr(start, comma - start).find_first_not_of(" \t") != std::string::npos) {
            ++parts;
        }
        start = comma + 1;
    }
    const std::vector<uint16_t> years = CClub::TitleYears(titles);
    // Example: "1950,1951,x,1960" has 4 non-blank parts but gives only 2 years, so "1950, 1951" is
    // returned; a list longer than the record keeps is reported too.
    if (years.size() >= parts && titles.size() <= CClub::kMaxTitleLength) {
        return std::nullopt;
    }
    std::string read;
    for (uint16_t year : years) {
        read += (read.empty() ? "" : ", ") + std::to_string(year);
    }
    return read;
}

}  // namespace kadrex
