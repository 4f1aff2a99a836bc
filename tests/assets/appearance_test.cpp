/*
 * Checks the appearance helpers: centimetres and kilograms turned into imperial text with their
 * remainders truncated, choice lists whose repeated labels are numbered per label while their
 * values keep an order of their own, and a club's home kit and a player's looks turned into the
 * preview's description and view. The description and view are each compared as a whole struct.
 */
#include "assets/appearance.h"

#include <gtest/gtest.h>

#include "assets/kit.h"

namespace kadrex {
namespace {

// 180 cm is about 70.9 inches, shown as 5' 10'' rather than rounded up; 63 kg is about 138.9 lb, 9
// st 12.9 lb, shown as 9st 12lbs; 70 kg leaves no whole pound, so only 11st.
TEST(Appearance, ImperialHeightAndWeightAreTruncated) {
    const std::pair<int, const char*> heights[] = {
        {180, "5' 10''"}, {183, "6' 0''"}, {150, "4' 11''"}, {220, "7' 2''"}};
    for (const auto& [cm, text] : heights) {
        EXPECT_EQ(ImperialHeight(cm), text) << cm;
    }
    const std::pair<int, const char*> weights[] = {
        {75, "11st 11lbs"}, {63, "9st 12lbs"}, {70, "11st"}, {50, "7st 12lbs"}};
    for (const auto& [kg, text] : weights) {
        EXPECT_EQ(ImperialWeight(kg), text) << kg;
    }
}

TEST(Appearance, ListsNumberRepeatedLabelsInTheOrderTheyAreAdded) {
    const std::vector<SLookChoice> faces = FaceTypeChoices();
    ASSERT_EQ(faces.size(), 40u);
    EXPECT_EQ(faces[0].text, "Caucasien 1");
    EXPECT_EQ(faces[7].text, "Asiatique 1");
    EXPECT_EQ(faces[7].value, 8);
    EXPECT_EQ(faces[13].text, "Méridional 1");
    EXPECT_EQ(faces[13].value, 20);
    EXPECT_EQ(faces[19].text, "Africain 1");
    EXPECT_EQ(faces[19].value, 14);
    EXPECT_EQ(faces[25].text, "Caucasien 8");
    EXPECT_EQ(faces[25].value, 26);
    // The second block of "Méridional" continues at 7.
    EXPECT_EQ(faces[34].text, "Méridional 7");
    EXPECT_EQ(faces[34].value, 35);
    EXPECT_EQ(faces[39].text, "Méridional 12");
    EXPECT_EQ(faces[39].value, 40);

    const std::vector<SLookChoice> styles = HairStyleChoices();
    ASSERT_EQ(styles.size(), 38u);
    EXPECT_EQ(styles[37].text, "Coupe de cheveux 38");
    EXPECT_EQ(styles[37].value, 38);

    const std::vector<SLookChoice> beards = BeardChoices();
    ASSERT_EQ(beards.size(), 6u);
    EXPECT_EQ(beards[2].text, "Bouc");
    EXPECT_EQ(beards[2].value, 5);
    EXPECT_EQ(HairColourChoices()[2].text, "Châtains clairs");
}

TEST(Appearance, ThePreviewGetsTheClubsHomeKitAsPaletteIndexes) {
    CKit kit;
    kit.designs[0] = {7, 3, 2};
    kit.colours[0][CKit::kShirtColours] = {8, 7, 1};
    kit.colours[0][CKit::kSocksColours] = {4, 5, 6};
    const SKitDescription description = AppearanceKit(kit);
    EXPECT_EQ(description, (SKitDescription{7, 3, 2, 8, 7, 1, 0, 0, 0, 4, 5, 0, 1, 0, 0}));

    SLooksView looks;
    looks.faceId = 1234;
    looks.hairStyle = 12;
    looks.hairColour = 4;
    looks.beard = 6;
    looks.faceType = 35;
    looks.height = 191;
    looks.weight = 88;
    looks.longSleeves = true;
    EXPECT_EQ(AppearanceView(looks, 0), (SPlayerView{1234, 12, 4, 6, 35, 0, 180, -1, 191, 88, 1}));
    // The second argument lands in the club-kit slot of the view.
    EXPECT_EQ(AppearanceView(looks, 55)[KADREX_VIEW_CLUB_KIT], 55);
}

}  // namespace
}  // namespace kadrex
