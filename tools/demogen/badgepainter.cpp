/*
 * Paints a club badge into a BGRA pixel buffer and encodes it as a TGA file image. PaintBadge
 * walks every pixel at its centre in 0..1 coordinates; per row, ShieldHalfWidth gives the shield's
 * outer edge and an edge inset by the outline width, which decide between transparent, outline
 * colour and fill. Secondary then chooses between the design's two colours for the fill, and
 * EncodeTga32 packs the finished buffer into run-length packets. ColourOfCode and
 * PatternBadgeColours turn colour codes in file names into colours and take no part in painting.
 */
#include "badgepainter.h"

#include <algorithm>
#include <cmath>

namespace kadrex::demogen {

namespace {

constexpr SRgb kOutline{24, 24, 28};

// Half the width of the shield at height v (0 at the top, 1 at the bottom), shrunk by `inset`;
// negative outside the shield's height.
double ShieldHalfWidth(double v, double inset) {
    // The sides run straight down to v = 0.5, then curve in along an ellipse to a point at the
    // bottom; for example with no inset, v = 0.72 gives t = 0.22 / 0.44 = 0.5 and a half width of
    // 0.40 * sqrt(0.75), about 0.346.
    const double top = 0.06 + inset;
    const double shoulder = 0.50;
    // The bottom rises 1.4 times the inset while the sides move in once, so the outline is thicker
    // at the point.
    const double bottom = 0.94 - inset * 1.4;
    const double half = 0.40 - inset;
    if (v < top || v > bottom) {
        return -1.0;
    }
    if (v <= shoulder) {
        return half;
    }
    const double t = (v - shoulder) / (bottom - shoulder);
    // The max keeps the root's argument from going below zero.
    return half * std::sqrt(std::max(0.0, 1.0 - t * t));
}

// True where the pattern shows the secondary colour at (u, v), both 0..1.
bool Secondary(EBadgePattern pattern, double u, double v) {
    switch (pattern) {
        case EBadgePattern::kHalves:
            return u >= 0.5;
        case EBadgePattern::kStripes:
            // Seven vertical bands across the width, odd ones secondary: u = 0.2 gives band 1, so
            // secondary.
            return static_cast<int>(u * 7.0) % 2 == 1;
        case EBadgePattern::kBand:
            return v > 0.36 && v < 0.58;
        case EBadgePattern::kSash:
            return std::abs((u - 0.5) - (v - 0.5)) < 0.11;
        case EBadgePattern::kQuarters:
            return (u < 0.5) != (v < 0.45);
        case EBadgePattern::kCross:
            return std::abs(u - 0.5) < 0.08 || std::abs(v - 0.42) < 0.08;
        case EBadgePattern::kChevron:
            // v grows downward, so the band sits at 0.30..0.50 in the middle and 0.75..0.95 at the
            // edges, a chevron pointing up.
            return v > 0.30 + std::abs(u - 0.5) * 0.9 && v < 0.50 + std::abs(u - 0.5) * 0.9;
        case EBadgePattern::kHoops:
            return static_cast<int>(v * 8.0) % 2 == 1;
    }
    // Reached only for values outside the enumerators.
    return false;
}

// Writes the low `bytes` bytes low byte first; width 64 in two bytes gives 0x40, 0x00.
void Append32(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

// Codes must match exactly, in lower case; anything else, the empty string included, falls through
// to grey.
SRgb ColourOfCode(std::string_view code) {
    if (code == "bl")
        return {0, 70, 190};
    if (code == "sw")
        return {20, 20, 20};
    if (code == "gr")
        return {10, 140, 50};
    if (code == "ro")
        return {215, 25, 30};
    if (code == "ws")
        return {250, 250, 250};
    if (code == "ge")
        return {250, 210, 0};
    if (code == "dro")
        return {125, 10, 35};
    if (code == "hbl")
        return {110, 180, 235};
    if (code == "or")
        return {245, 130, 0};
    if (code == "li")
        return {110, 40, 150};
    return {128, 128, 128};
}

// Only the text before the first dot counts, and without a dot the whole name; the part after the
// first underscore is one code, so "ro_ws_x" gives red and grey.
std::array<SRgb, 2> PatternBadgeColours(std::string_view file) {
    const size_t dot = file.find('.');
    const std::string_view stem = file.substr(0, dot);
    const size_t underscore = stem.find('_');
    if (underscore == std::string_view::npos) {
        return {ColourOfCode(stem), ColourOfCode(stem)};
    }
    return {ColourOfCode(stem.substr(0, underscore)), ColourOfCode(stem.substr(underscore + 1))};
}

std::vector<uint8_t> PaintBadge(const SBadgeDesign& design, int size) {
    // Zeroed, so every pixel skipped below stays fully transparent.
    std::vector<uint8_t> bgra(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
    // The outline is 4.5% of the badge, but at least 1.5 pixels: size 16 gives 1.5 / 16, about
    // 0.094.
    const double outline = std::max(0.045, 1.5 / size);
    for (int row = 0; row < size; ++row) {
        // TGA rows go bottom-up: row 0 is the bottom of the picture.
        const double v = 1.0 - (row + 0.5) / size;
        const double outer = ShieldHalfWidth(v, 0.0);
        const double inner = ShieldHalfWidth(v, outline);
        for (int column = 0; column < size; ++column) {
            const double u = (column + 0.5) / size;
            const double dx = std::abs(u - 0.5);
            if (outer < 0.0 || dx > outer) {
                continue;  // transparent
            }
            SRgb colour = kOutline;
            // Pixels between the inset edge and the outer edge take the outline colour, as do
            // whole rows where the inset edge does not exist.
            if (inner >= 0.0 && dx <= inner) {
                colour = Secondary(design.pattern, u, v) ? design.secondary : design.primary;
            }
            // Stored blue, green, red, alpha, the byte order of a 32-bit TGA pixel.
            uint8_t* pixel = &bgra[(static_cast<size_t>(row) * size + column) * 4];
            pixel[0] = colour.b;
            pixel[1] = colour.g;
            pixel[2] = colour.r;
            pixel[3] = 255;
        }
    }
    return EncodeTga32(bgra, size, size);
}

std::vector<uint8_t> EncodeTga32(const std::vector<uint8_t>& bgra, int width, int height) {
    std::vector<uint8_t> out;
    out.reserve(18 + bgra.size() / 8);
    out.push_back(0);             // no image id
    out.push_back(0);             // no colour map
    out.push_back(10);            // run-length encoded true colour
    out.insert(out.end(), 5, 0);  // colour map description
    Append32(out, 0, 2);          // x origin
    Append32(out, 0, 2);          // y origin
    Append32(out, static_cast<uint32_t>(width), 2);
    Append32(out, static_cast<uint32_t>(height), 2);
    out.push_back(32);  // bits per pixel
    out.push_back(8);   // 8 alpha bits, rows bottom-up

    const auto pixel = [&](int row, int column) {
        return &bgra[(static_cast<size_t>(row) * width + column) * 4];
    };
    const auto same = [&](int row, int a, int b) {
        return std::equal(pixel(row, a), pixel(row, a) + 4, pixel(row, b));
    };
    for (int row = 0; row < height; ++row) {
        int column = 0;
        while (column < width) {
            int run = 1;
            // A packet holds at most 128 pixels, since its count is stored as run - 1 in seven
            // bits.
            while (column + run < width && run < 128 && same(row, column, column + run)) {
                ++run;
            }
            if (run >= 2) {
                // A run packet sets the high bit and gives its pixel once: five equal pixels give
                // 0x84 and four bytes.
                out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
                out.insert(out.end(), pixel(row, column), pixel(row, column) + 4);
                column += run;
                continue;
            }
            // A raw packet up to the next run of two equal pixels.
            int raw = 1;
            // Stops before a pair of equal pixels so the pair can open a run packet: for A B C C
            // the raw packet holds A and B (count byte 0x01), then C C follows as a run.
            while (column + raw < width && raw < 128 &&
                   !(column + raw + 1 < width && same(row, column + raw, column + raw + 1))) {
                ++raw;
            }
            out.push_back(static_cast<uint8_t>(raw - 1));
            out.insert(out.end(), pixel(row, column), pixel(row, column) + 4 * raw);
            column += raw;
        }
    }
    return out;
}

}  // namespace kadrex::demogen
