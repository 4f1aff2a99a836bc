#pragma once
// What the preview shows: the kit's designs and colours and the player's looks, taken from the
// plug-in calls, and the colour of each point of the figure's surface.

#include <array>
#include <cstdint>

namespace kadrex::renderer {

// Colours are 0xRRGGBB.
struct SKitLook {
    int shirt = 1;   // 1..42
    int shorts = 1;  // 1..13
    int socks = 1;   // 1..4
    std::array<uint32_t, 3> shirtColours{0xFF0000, 0xFFFFFF, 0x000000};
    std::array<uint32_t, 3> shortsColours{0xFFFFFF, 0xFF0000, 0x000000};
    std::array<uint32_t, 2> socksColours{0xFF0000, 0xFFFFFF};
};

struct SPlayerLook {
    int faceType = 1;    // 1..40
    int hairStyle = 1;   // 1..38
    int hairColour = 1;  // 1..5
    int beard = 1;       // 1..6
    int height = 180;    // cm, 150..220
    int weight = 75;     // kg, 50..150
    bool longSleeves = false;

    friend bool operator==(const SPlayerLook&, const SPlayerLook&) = default;
};

// The parts of the figure; each is coloured by its own rule.
enum class EPart : uint8_t {
    kShirt,   // the body of the shirt: u around (0.5 at the front), v from hem 0 to collar 1
    kSleeve,  // a sleeve: u around the arm, v from the shoulder 0 to the cuff 1
    kShorts,  // v from the legs' hems 0 to the waistband 1
    kSocks,   // v from the ankle 0 to the top 1
    kShoes,
    kSkin,
    kHead,  // u around (0.5 at the face), v from the chin 0 to the crown 1
    kHair,  // long hair hanging behind the head
};

// How a hair style covers the head.
struct SHairStyle {
    enum EKind : uint8_t { kNormal, kBald, kShaved, kMohawk, kCurly, kLong };
    EKind kind = kNormal;
    float front = 0.74f;   // hairline at the forehead (head v)
    float back = 0.38f;    // hairline at the back of the head
    float volume = 0.06f;  // how far the hair stands out, as a share of the head's radius
};

SHairStyle HairStyleOf(int style);
uint32_t SkinColour(int faceType);
uint32_t HairColour(int hairColour);

// The colour of a point of a part, before shading. `side` is the point's distance from the
// figure's middle as a share of the torso's half width (-1 and 1 at the torso's edges); halves,
// quarters and sashes are measured along it.
uint32_t PartColour(EPart part, float u, float v, float side, const SKitLook& kit,
                    const SPlayerLook& player);

}  // namespace kadrex::renderer
