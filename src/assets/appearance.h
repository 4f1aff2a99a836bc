#pragma once
// The player's appearance page without its widgets: the value lists of the looks, the imperial
// display of height and weight, and what the 3D preview is sent for a player.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/rendermanager.h"

namespace kadrex {

class CKit;

// Height and weight as the record and the page keep them.
inline constexpr int kMinHeight = 150;
inline constexpr int kMaxHeight = 220;
inline constexpr int kMinWeight = 50;
inline constexpr int kMaxWeight = 150;

// One entry of a value list: its label (UTF-8) and the value stored.
struct SLookChoice {
    std::string text;
    int value = 0;
};

// The lists in the order their entries are added (the page shows them sorted by label).
// "Couleur cheveux": Bruns 1, Châtains 2, Châtains clairs 3, Blonds 4, Roux 5.
std::vector<SLookChoice> HairColourChoices();
// "Coiffure": "Coupe de cheveux 1" .. "Coupe de cheveux 38", values 1..38.
std::vector<SLookChoice> HairStyleChoices();
// "Type barbe": Aucune 1, Barbiche 2, Bouc 5, Moustache 3, Mal rasée 4, Fournie 6.
std::vector<SLookChoice> BeardChoices();
// "Type visage", 40 entries: Caucasien 1-7 (values 1-7), Asiatique 1-6 (8-13), Méridional 1-6
// (20-25), Africain 1-6 (14-19), Caucasien 8-16 (26-34), Méridional 7-12 (35-40).
std::vector<SLookChoice> FaceTypeChoices();

// Labels "%s %d" for a list of (text, value) entries: the number counts, from 1, the entries
// of the same text up to and including this one, in the order given.
std::vector<SLookChoice> NumberedChoices(const std::vector<SLookChoice>& entries);

// Height in feet and inches, "%i' %i''", each part truncated toward zero:
// feet = trunc(0.0328084 h), inches = trunc((h - feet x 30.479998) x 0.39370078).
std::string ImperialHeight(int centimetres);
// Weight in stones and pounds, "%ist %ilbs", or "%ist" below one pound:
// stones = trunc(0.15752994 w), pounds = trunc((w - stones x 6.348) x 2.2046227).
std::string ImperialWeight(int kilograms);

// The looks the page edits and the preview shows.
struct SLooksView {
    int faceId = 0;  // an entry number of "faceIDs.txt"
    int hairStyle = 1;
    int hairColour = 1;
    int beard = 1;
    int faceType = 1;
    int height = 180;
    int weight = 75;
    bool longSleeves = false;
};

// The kit the preview dresses the player in: the home kit of his club, colours as palette
// indexes, value 11 set to 0 (a player without a club wears a new kit).
SKitDescription AppearanceKit(const CKit& clubKit);
// The player view block: face id, hair style, hair colour, beard, face type, 0, 180, the club's
// club kit id (-1 when it has none), then height, weight and sleeves.
SPlayerView AppearanceView(const SLooksView& looks, uint32_t clubKitId);

}  // namespace kadrex
