#include "looks.h"

#include <algorithm>
#include <cmath>

#include "vecmath.h"

namespace kadrex::renderer {

namespace {

// The patterns of a shirt's body. The second colour draws the pattern, the third its trims
// and thin lines.
enum class EBody : uint8_t {
    kPlain,
    kStripes,
    kThinStripes,
    kPinstripes,
    kHoops,
    kThinHoops,
    kHalves,
    kQuarters,
    kSash,
    kSashReverse,
    kChestBand,
    kChevron,
    kCentreStripe,
    kYoke,
    kLowerHalf,
    kSidePanels,
    kChecks,
    kDiagonalStripes,
    kStripesTrimmed,
    kHoopsTrimmed,
    kTwoChestBands,
    kTricolour,
    kTricolourHoops,
    kShoulderStripes,
};

// What the sleeves show: the body's pattern where it runs on (stripes, hoops, halves, ...,
// else the first colour), or one colour.
enum class ESleeve : uint8_t { kSame, kFirst, kSecond, kThird };

struct SShirtDesign {
    EBody body;
    ESleeve sleeves;
    bool trim;  // collar, cuffs and hem in the third colour
};

// Shirt designs 1..42.
constexpr std::array<SShirtDesign, 42> kShirtDesigns = {{
    {EBody::kPlain, ESleeve::kSame, false},            // 1
    {EBody::kPlain, ESleeve::kSecond, false},          // 2
    {EBody::kPlain, ESleeve::kSame, true},             // 3
    {EBody::kPlain, ESleeve::kSecond, true},           // 4
    {EBody::kStripes, ESleeve::kSame, false},          // 5
    {EBody::kStripes, ESleeve::kFirst, false},         // 6
    {EBody::kStripes, ESleeve::kSecond, false},        // 7
    {EBody::kThinStripes, ESleeve::kSame, false},      // 8
    {EBody::kThinStripes, ESleeve::kSecond, false},    // 9
    {EBody::kPinstripes, ESleeve::kSame, false},       // 10
    {EBody::kPinstripes, ESleeve::kFirst, true},       // 11
    {EBody::kHoops, ESleeve::kSame, false},            // 12
    {EBody::kHoops, ESleeve::kFirst, false},           // 13
    {EBody::kThinHoops, ESleeve::kSame, false},        // 14
    {EBody::kHalves, ESleeve::kSame, false},           // 15
    {EBody::kHalves, ESleeve::kThird, false},          // 16
    {EBody::kQuarters, ESleeve::kSame, false},         // 17
    {EBody::kSash, ESleeve::kSame, false},             // 18
    {EBody::kSashReverse, ESleeve::kSame, false},      // 19
    {EBody::kSash, ESleeve::kSame, true},              // 20
    {EBody::kChestBand, ESleeve::kSame, false},        // 21
    {EBody::kChestBand, ESleeve::kSecond, false},      // 22
    {EBody::kChevron, ESleeve::kSame, false},          // 23
    {EBody::kChevron, ESleeve::kSame, true},           // 24
    {EBody::kCentreStripe, ESleeve::kSame, false},     // 25
    {EBody::kCentreStripe, ESleeve::kSecond, false},   // 26
    {EBody::kYoke, ESleeve::kSame, false},             // 27
    {EBody::kYoke, ESleeve::kSecond, false},           // 28
    {EBody::kLowerHalf, ESleeve::kSame, false},        // 29
    {EBody::kSidePanels, ESleeve::kSame, false},       // 30
    {EBody::kSidePanels, ESleeve::kSecond, false},     // 31
    {EBody::kChecks, ESleeve::kSame, false},           // 32
    {EBody::kDiagonalStripes, ESleeve::kSame, false},  // 33
    {EBody::kStripesTrimmed, ESleeve::kSame, false},   // 34
    {EBody::kHoopsTrimmed, ESleeve::kSame, false},     // 35
    {EBody::kTwoChestBands, ESleeve::kSame, false},    // 36
    {EBody::kTricolour, ESleeve::kSame, false},        // 37
    {EBody::kTricolourHoops, ESleeve::kSame, false},   // 38
    {EBody::kShoulderStripes, ESleeve::kSame, false},  // 39
    {EBody::kPlain, ESleeve::kThird, false},           // 40
    {EBody::kHoops, ESleeve::kSecond, true},           // 41
    {EBody::kQuarters, ESleeve::kSame, true},          // 42
}};

// Hair styles 1..38.
constexpr std::array<SHairStyle, 38> kHairStyles = {{
    {SHairStyle::kNormal, 0.74f, 0.38f, 0.06f},  // 1 short
    {SHairStyle::kNormal, 0.76f, 0.42f, 0.03f},  // 2 crop
    {SHairStyle::kShaved, 0.75f, 0.40f, 0.0f},   // 3 shaved
    {SHairStyle::kBald, 1.0f, 1.0f, 0.0f},       // 4 bald
    {SHairStyle::kNormal, 0.70f, 0.30f, 0.10f},  // 5 full
    {SHairStyle::kNormal, 0.82f, 0.40f, 0.05f},  // 6 receding
    {SHairStyle::kNormal, 0.90f, 0.45f, 0.03f},  // 7 thinning
    {SHairStyle::kMohawk, 0.72f, 0.30f, 0.14f},  // 8 mohawk
    {SHairStyle::kCurly, 0.72f, 0.34f, 0.10f},   // 9 curls
    {SHairStyle::kCurly, 0.70f, 0.30f, 0.30f},   // 10 afro
    {SHairStyle::kLong, 0.72f, 0.22f, 0.08f},    // 11 long
    {SHairStyle::kLong, 0.66f, 0.20f, 0.10f},    // 12 long with a fringe
    {SHairStyle::kNormal, 0.66f, 0.30f, 0.08f},  // 13 fringe
    {SHairStyle::kNormal, 0.64f, 0.26f, 0.12f},  // 14 mop
    {SHairStyle::kNormal, 0.74f, 0.36f, 0.16f},  // 15 quiff
    {SHairStyle::kShaved, 0.80f, 0.44f, 0.0f},   // 16 shaved, receding
    {SHairStyle::kMohawk, 0.74f, 0.40f, 0.06f},  // 17 short mohawk
    {SHairStyle::kCurly, 0.76f, 0.40f, 0.05f},   // 18 short curls
    {SHairStyle::kLong, 0.74f, 0.26f, 0.05f},    // 19 slicked back
    {SHairStyle::kNormal, 0.72f, 0.34f, 0.20f},  // 20 spiky
    {SHairStyle::kNormal, 0.78f, 0.36f, 0.08f},  // 21 side parting
    {SHairStyle::kNormal, 0.70f, 0.28f, 0.05f},  // 22 flat
    {SHairStyle::kCurly, 0.68f, 0.24f, 0.20f},   // 23 big curls
    {SHairStyle::kLong, 0.70f, 0.18f, 0.14f},    // 24 mane
    {SHairStyle::kShaved, 0.72f, 0.34f, 0.0f},   // 25 buzz cut
    {SHairStyle::kBald, 1.0f, 1.0f, 0.0f},       // 26 shaved head
    {SHairStyle::kNormal, 0.86f, 0.30f, 0.04f},  // 27 high forehead
    {SHairStyle::kNormal, 0.74f, 0.50f, 0.06f},  // 28 high at the back
    {SHairStyle::kMohawk, 0.70f, 0.26f, 0.24f},  // 29 tall mohawk
    {SHairStyle::kCurly, 0.80f, 0.44f, 0.08f},   // 30 curls, receding
    {SHairStyle::kLong, 0.78f, 0.24f, 0.06f},    // 31 long, receding
    {SHairStyle::kNormal, 0.62f, 0.32f, 0.06f},  // 32 low fringe
    {SHairStyle::kNormal, 0.74f, 0.32f, 0.26f},  // 33 bouffant
    {SHairStyle::kShaved, 0.86f, 0.46f, 0.0f},   // 34 stubble on a high forehead
    {SHairStyle::kCurly, 0.72f, 0.30f, 0.14f},   // 35 curly top
    {SHairStyle::kLong, 0.68f, 0.16f, 0.18f},    // 36 long and full
    {SHairStyle::kNormal, 0.80f, 0.26f, 0.10f},  // 37 swept back
    {SHairStyle::kMohawk, 0.76f, 0.44f, 0.10f},  // 38 crest
}};

float Fraction(float value) {
    return value - std::floor(value);
}

// Front (1) to back (0) of a point at u around its part (0.5 is the front).
float Frontness(float u) {
    return 0.5f + 0.5f * std::cos((u - 0.5f) * 2.0f * kPi);
}

uint32_t Blend(uint32_t a, uint32_t b, float share) {
    const auto channel = [&](int shift) {
        const float x = static_cast<float>((a >> shift) & 0xFF);
        const float y = static_cast<float>((b >> shift) & 0xFF);
        return static_cast<uint32_t>(x + (y - x) * share + 0.5f) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// The body pattern at (u, v, side): 0 first colour, 1 second, 2 third.
int BodyPattern(EBody body, float u, float v, float side) {
    const float front = std::fabs(u - 0.5f);  // 0 at the front's middle
    switch (body) {
        case EBody::kPlain:
            return 0;
        case EBody::kStripes:
            return Fraction(u * 10.0f) < 0.5f ? 1 : 0;
        case EBody::kThinStripes:
            return Fraction(u * 20.0f) < 0.4f ? 1 : 0;
        case EBody::kPinstripes:
            return Fraction(u * 18.0f) < 0.14f ? 1 : 0;
        case EBody::kHoops:
            return Fraction(v * 5.0f) < 0.5f ? 1 : 0;
        case EBody::kThinHoops:
            return Fraction(v * 10.0f) < 0.35f ? 1 : 0;
        case EBody::kHalves:
            return side < 0.0f ? 1 : 0;
        case EBody::kQuarters:
            return (side < 0.0f) != (v > 0.5f) ? 1 : 0;
        case EBody::kSash:
            return std::fabs(v - (0.5f + 0.45f * side)) < 0.13f ? 1 : 0;
        case EBody::kSashReverse:
            return std::fabs(v - (0.5f - 0.45f * side)) < 0.13f ? 1 : 0;
        case EBody::kChestBand:
            return v > 0.58f && v < 0.76f ? 1 : 0;
        case EBody::kChevron:
            return std::fabs(v - (0.82f - std::fabs(side) * 0.5f)) < 0.08f ? 1 : 0;
        case EBody::kCentreStripe:
            return std::fabs(side) < 0.14f ? 1 : 0;
        case EBody::kYoke:
            return v > 0.74f ? 1 : 0;
        case EBody::kLowerHalf:
            return v < 0.45f ? 1 : 0;
        case EBody::kSidePanels:
            return std::fabs(front - 0.25f) < 0.07f ? 1 : 0;
        case EBody::kChecks:
            return (static_cast<int>(u * 12.0f) + static_cast<int>(v * 6.0f)) % 2 != 0 ? 1 : 0;
        case EBody::kDiagonalStripes:
            return Fraction(u * 8.0f + v * 3.0f) < 0.5f ? 1 : 0;
        case EBody::kStripesTrimmed: {
            const float f = Fraction(u * 10.0f);
            return f < 0.06f || (f > 0.44f && f < 0.5f) ? 2 : (f < 0.5f ? 1 : 0);
        }
        case EBody::kHoopsTrimmed: {
            const float f = Fraction(v * 5.0f);
            return f < 0.08f ? 2 : (f < 0.5f ? 1 : 0);
        }
        case EBody::kTwoChestBands:
            return v > 0.62f && v < 0.7f ? 1 : (v > 0.7f && v < 0.78f ? 2 : 0);
        case EBody::kTricolour:
            return side < -0.33f ? 1 : (side > 0.33f ? 2 : 0);
        case EBody::kTricolourHoops:
            return static_cast<int>(Fraction(v * 2.0f) * 3.0f) % 3;
        case EBody::kShoulderStripes:
            return v > 0.8f && Fraction(side * 6.0f) < 0.3f && std::fabs(side) > 0.5f ? 1 : 0;
    }
    return 0;
}

// Whether a sleeve continues the body's pattern (worked out on the sleeve's own u and v for
// patterns that run around, by its side for those split left and right).
bool PatternRunsOnSleeves(EBody body) {
    switch (body) {
        case EBody::kStripes:
        case EBody::kThinStripes:
        case EBody::kPinstripes:
        case EBody::kHoops:
        case EBody::kThinHoops:
        case EBody::kHalves:
        case EBody::kQuarters:
        case EBody::kChecks:
        case EBody::kDiagonalStripes:
        case EBody::kStripesTrimmed:
        case EBody::kHoopsTrimmed:
        case EBody::kTricolour:
            return true;
        default:
            return false;
    }
}

uint32_t ShirtColour(EPart part, float u, float v, float side, const SKitLook& kit) {
    const SShirtDesign& design =
        kShirtDesigns[static_cast<size_t>(std::clamp(kit.shirt, 1, 42) - 1)];
    int colour = 0;
    if (part == EPart::kShirt) {
        if (design.trim && (v > 0.94f || v < 0.04f)) {
            colour = 2;
        } else {
            colour = BodyPattern(design.body, u, v, side);
        }
    } else {
        if (design.trim && v > 0.86f) {
            colour = 2;
        } else {
            switch (design.sleeves) {
                case ESleeve::kSame:
                    if (PatternRunsOnSleeves(design.body)) {
                        // Hoops run down the sleeve; the quarters take the shirt's upper half.
                        const float sleeveV =
                            design.body == EBody::kQuarters ? 0.75f : 1.0f - v * 0.5f;
                        colour = BodyPattern(design.body, u, sleeveV, side);
                    }
                    break;
                case ESleeve::kFirst:
                    break;
                case ESleeve::kSecond:
                    colour = 1;
                    break;
                case ESleeve::kThird:
                    colour = 2;
                    break;
            }
        }
    }
    return kit.shirtColours[static_cast<size_t>(colour)];
}

uint32_t ShortsColour(float u, float v, float side, const SKitLook& kit) {
    // v below 0.45 is a leg, above it the hips.
    const bool leg = v < 0.45f;
    const float front = std::fabs(u - 0.5f);
    const bool outerSide = std::fabs(front - 0.25f) < 0.045f;
    int colour = 0;
    switch (std::clamp(kit.shorts, 1, 13)) {
        case 1:
            break;
        case 2:  // a stripe down each side
            colour = outerSide ? 1 : 0;
            break;
        case 3:  // two stripes down each side
            colour =
                std::fabs(front - 0.21f) < 0.03f ? 1 : (std::fabs(front - 0.29f) < 0.03f ? 2 : 0);
            break;
        case 4:  // hems
            colour = v < 0.06f ? 1 : 0;
            break;
        case 5:  // waistband, just below the shirt's hem
            colour = v > 0.74f ? 1 : 0;
            break;
        case 6:  // halves
            colour = side < 0.0f ? 1 : 0;
            break;
        case 7:  // a panel at the front of the hips
            colour = !leg && front < 0.12f ? 1 : 0;
            break;
        case 8:  // wide side panels
            colour = std::fabs(front - 0.25f) < 0.11f ? 1 : 0;
            break;
        case 9:  // hems and waistband in the third colour
            colour = v < 0.06f || v > 0.74f ? 2 : 0;
            break;
        case 10:  // stripes
            colour = Fraction(u * 10.0f) < 0.5f ? 1 : 0;
            break;
        case 11:  // hoops
            colour = Fraction(v * 6.0f) < 0.5f ? 1 : 0;
            break;
        case 12:  // quarters
            colour = (side < 0.0f) != leg ? 1 : 0;
            break;
        case 13:  // legs in the second colour, a stripe of the third down the sides
            colour = outerSide ? 2 : (leg ? 1 : 0);
            break;
    }
    return kit.shortsColours[static_cast<size_t>(colour)];
}

uint32_t SocksColour(float v, const SKitLook& kit) {
    int colour = 0;
    switch (std::clamp(kit.socks, 1, 4)) {
        case 1:
            break;
        case 2:  // hoops
            colour = Fraction(v * 5.0f) < 0.5f ? 1 : 0;
            break;
        case 3:  // a band at the top
            colour = v > 0.8f ? 1 : 0;
            break;
        case 4:  // two thin bands below the top
            colour = (v > 0.66f && v < 0.73f) || (v > 0.8f && v < 0.87f) ? 1 : 0;
            break;
    }
    return kit.socksColours[static_cast<size_t>(colour)];
}

uint32_t HeadColour(float u, float v, const SPlayerLook& player) {
    const uint32_t skin = SkinColour(player.faceType);
    const uint32_t hair = HairColour(player.hairColour);
    const SHairStyle style = HairStyleOf(player.hairStyle);
    const float frontness = Frontness(u);
    const float across = std::sin((u - 0.5f) * 2.0f * kPi);  // -1 right .. 1 left of the face

    // The hair: above a hairline that runs from the forehead down to the back of the head.
    const float hairline = style.back + (style.front - style.back) * frontness;
    if (style.kind != SHairStyle::kBald && v > hairline) {
        if (style.kind == SHairStyle::kMohawk && std::fabs(across) > 0.22f) {
            return Blend(skin, hair, 0.25f);
        }
        if (style.kind == SHairStyle::kShaved) {
            return Blend(skin, hair, 0.5f);
        }
        if (style.kind == SHairStyle::kCurly && Fraction(u * 24.0f) < 0.3f &&
            Fraction(v * 14.0f) < 0.4f) {
            return Blend(hair, 0x000000, 0.3f);
        }
        return hair;
    }

    if (frontness > 0.8f) {
        // Eyes, eyebrows and mouth.
        if (v > 0.52f && v < 0.57f && std::fabs(std::fabs(across) - 0.34f) < 0.08f) {
            return 0x2A2420;
        }
        if (v > 0.6f && v < 0.63f && std::fabs(std::fabs(across) - 0.34f) < 0.12f) {
            return Blend(hair, 0x000000, 0.2f);
        }
        if (v > 0.285f && v < 0.315f && std::fabs(across) < 0.17f) {
            return Blend(skin, 0x7A2E2A, 0.55f);
        }
    }

    // The beard, on the lower face.
    const float a = std::fabs(across);
    const bool moustache = v > 0.33f && v < 0.38f && a < 0.3f && frontness > 0.8f;
    const bool chin = v < 0.24f && a < 0.3f && frontness > 0.6f;
    switch (std::clamp(player.beard, 1, 6)) {
        case 2:  // a tuft on the chin
            if (v < 0.2f && a < 0.18f && frontness > 0.7f) {
                return hair;
            }
            break;
        case 3:
            if (moustache) {
                return hair;
            }
            break;
        case 4:  // unshaven
            if (v < 0.42f && frontness > 0.45f && !(v > 0.285f && v < 0.315f && a < 0.17f)) {
                return Blend(skin, hair, 0.4f);
            }
            break;
        case 5:  // goatee
            if (moustache || chin) {
                return hair;
            }
            break;
        case 6:  // full beard
            if (v < 0.42f && frontness > 0.4f && !(v > 0.285f && v < 0.315f && a < 0.17f)) {
                return hair;
            }
            break;
        default:
            break;
    }
    return skin;
}

}  // namespace

SHairStyle HairStyleOf(int style) {
    return kHairStyles[static_cast<size_t>(std::clamp(style, 1, 38) - 1)];
}

uint32_t SkinColour(int faceType) {
    uint32_t base = 0xECC3A0;  // European
    if (faceType >= 8 && faceType <= 13) {
        base = 0xE8C496;  // Asian
    } else if (faceType >= 14 && faceType <= 19) {
        base = 0x7A5038;  // African
    } else if ((faceType >= 20 && faceType <= 25) || faceType >= 35) {
        base = 0xC8966E;  // southern
    }
    // Each face type of a group is a shade lighter or darker.
    const float shade = 1.0f + 0.035f * static_cast<float>((std::max(faceType, 1) % 5) - 2);
    const auto channel = [&](int shift) {
        const float c = static_cast<float>((base >> shift) & 0xFF) * shade;
        return static_cast<uint32_t>(std::clamp(c, 0.0f, 255.0f)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

uint32_t HairColour(int hairColour) {
    switch (hairColour) {
        case 1:
            return 0x2D1E14;  // dark brown
        case 2:
            return 0x5A3C23;  // brown
        case 3:
            return 0x8C643C;  // light brown
        case 4:
            return 0xE1C378;  // blond
        case 5:
            return 0xAA4B1E;  // red
        default:
            return 0x1E1914;
    }
}

uint32_t PartColour(EPart part, float u, float v, float side, const SKitLook& kit,
                    const SPlayerLook& player) {
    switch (part) {
        case EPart::kShirt:
        case EPart::kSleeve:
            return ShirtColour(part, u, v, side, kit);
        case EPart::kShorts:
            return ShortsColour(u, v, side, kit);
        case EPart::kSocks:
            return SocksColour(v, kit);
        case EPart::kShoes:
            return v > 0.45f && v < 0.55f ? 0xE0E0E0 : 0x181818;
        case EPart::kSkin:
            return SkinColour(player.faceType);
        case EPart::kHead:
            return HeadColour(u, v, player);
        case EPart::kHair:
            return HairColour(player.hairColour);
    }
    return 0;
}

}  // namespace kadrex::renderer
