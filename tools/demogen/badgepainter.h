#pragma once
// Simple badge pictures for the demo program folder: a shield in two colours with a pattern
// (halves, stripes, a sash, ...) and a dark outline, written as run-length encoded 32-bit TGA
// images (image type 10, alpha 0 outside the shield) that the program's TGA decoder reads.
// Each size is drawn at its own resolution, so the four sizes of a badge show one emblem.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kadrex::demogen {

struct SRgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const SRgb&, const SRgb&) = default;
};

// The patterns a badge may show inside its shield.
enum class EBadgePattern : int {
    kHalves = 0,  // left primary, right secondary: the pattern badges
    kStripes,
    kBand,
    kSash,
    kQuarters,
    kCross,
    kChevron,
    kHoops,
};
inline constexpr int kBadgePatternCount = 8;

struct SBadgeDesign {
    SRgb primary;
    SRgb secondary;
    EBadgePattern pattern = EBadgePattern::kHalves;
};

// The badge as a TGA file image of size x size pixels.
std::vector<uint8_t> PaintBadge(const SBadgeDesign& design, int size);

// The two colours of a pattern badge file name such as "ro_ws.tga" (red and white): the codes
// bl, sw, gr, ro, ws, ge, dro, hbl, or, li. Unknown codes give grey.
std::array<SRgb, 2> PatternBadgeColours(std::string_view file);
// The colour of one such code.
SRgb ColourOfCode(std::string_view code);

// Run-length encodes 32-bit BGRA pixels (`width` x `height`, rows bottom-up) as a TGA file of
// image type 10. Runs never cross a row.
std::vector<uint8_t> EncodeTga32(const std::vector<uint8_t>& bgra, int width, int height);

}  // namespace kadrex::demogen
