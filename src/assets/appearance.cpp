/*
 * Builds the value lists of the appearance page, turns height and weight into imperial text, and
 * assembles the kit and view block the 3D preview receives. The numbered lists are first filled as
 * (text, value) pairs and then labelled by NumberedChoices, so equal texts get running numbers in
 * the order they were added.
 */
#include "assets/appearance.h"

#include <map>

#include "assets/kit.h"
#include "assets/kitpagemodel.h"
#include "base/strings.h"
#include "base/uitexts.h"

namespace kadrex {

std::vector<SLookChoice> HairColourChoices() {
    return {{std::string(ui::kHairBrown), 1},
            {std::string(ui::kHairChestnut), 2},
            {std::string(ui::kHairLightChestnut), 3},
            {std::string(ui::kHairBlond), 4},
            {std::string(ui::kHairRed), 5}};
}

std::vector<SLookChoice> HairStyleChoices() {
    std::vector<SLookChoice> entries;
    for (int value = 1; value <= 38; ++value) {
        entries.push_back({std::string(ui::kHairCut), value});
    }
    return NumberedChoices(entries);
}

std::vector<SLookChoice> BeardChoices() {
    return {{std::string(ui::kBeardNone), 1},     {std::string(ui::kBeardChinTuft), 2},
            {std::string(ui::kBeardGoatee), 5},   {std::string(ui::kBeardMoustache), 3},
            {std::string(ui::kBeardUnshaven), 4}, {std::string(ui::kBeardFull), 6}};
}

std::vector<SLookChoice> FaceTypeChoices() {
    std::vector<SLookChoice> entries;
    const auto add = [&](std::string_view text, int first, int last) {
        for (int value = first; value <= last; ++value) {
            entries.push_back({std::string(text), value});
        }
    };
    add(ui::kFaceCaucasian, 1, 7);
    add(ui::kFaceAsian, 8, 13);
    add(ui::kFaceSouthern, 20, 25);
    add(ui::kFaceAfrican, 14, 19);
    // The Caucasian and Southern texts are added twice. NumberedChoices counts per text over the
    // whole list, so this second Caucasian block (values 26-34) is labelled 8 to 16, not 1 to 9.
    add(ui::kFaceCaucasian, 26, 34);
    add(ui::kFaceSouthern, 35, 40);
    return NumberedChoices(entries);
}

std::vector<SLookChoice> NumberedChoices(const std::vector<SLookChoice>& entries) {
    std::map<std::string, int> counts;
    std::vector<SLookChoice> numbered;
    for (const SLookChoice& entry : entries) {
        // operator[] starts an unseen text at 0, so the first entry of each text gets 1.
        const int number = ++counts[entry.text];
        numbered.push_back({FormatText("%s %d", entry.text, number), entry.value});
    }
    return numbered;
}

std::string ImperialHeight(int centimetres) {
    const double h = centimetres;
    // Example, 180 cm: feet = trunc(5.905) = 5, and inches = trunc((180 - 152.4) x 0.3937) =
    // trunc(10.87) = 10, which gives 5' 10''.
    const int feet = static_cast<int>(0.0328084 * h);
    const int inches = static_cast<int>((h - feet * 30.479998) * 0.39370078);
    return FormatText(ui::kHeightImperial, feet, inches);
}

std::string ImperialWeight(int kilograms) {
    const double w = kilograms;
    // Example, 75 kg: stones = trunc(11.81) = 11, and pounds = trunc((75 - 69.83) x 2.2046) =
    // trunc(11.40) = 11, which gives 11st 11lbs. A remainder under one pound drops the pounds
    // part.
    const int stones = static_cast<int>(0.15752994 * w);
    const int pounds = static_cast<int>((w - stones * 6.348) * 2.2046227);
    if (pounds < 1) {
        return FormatText(ui::kWeightImperialStones, stones);
    }
    return FormatText(ui::kWeightImperial, stones, pounds);
}

SKitDescription AppearanceKit(const CKit& clubKit) {
    SKitDescription kit = KitDescription(clubKit, 0);
    kit[11] = 0;
    return kit;
}

SPlayerView AppearanceView(const SLooksView& looks, uint32_t clubKitId) {
    return {looks.faceId,
            looks.hairStyle,
            looks.hairColour,
            looks.beard,
            looks.faceType,
            0,
            180,
            clubKitId == 0 ? -1 : static_cast<int32_t>(clubKitId),
            looks.height,
            looks.weight,
            looks.longSleeves ? 1 : 0};
}

}  // namespace kadrex
