#include "assets/kitpagemodel.h"

#include <gtest/gtest.h>

#include "assets/clubcolours.h"
#include "persistence/basetextfile.h"
#include "persistence/teamcolourtextfile.h"

namespace kadrex {
namespace {

TEST(ColourPicker, ClicksChooseTheCellUnderThemAndNothingInTheGaps) {
    struct SCase {
        int x, y;
        std::optional<int> index;
    };
    const SCase cases[] = {
        {28, 10, 0},             // the last pixel counted to column 0
        {29, 10, std::nullopt},  // the gap after column 0
        {30, 10, 1},             // column 1 begins
        {4, 4, 0},               // the origin
        {3, 10, std::nullopt},   // left of the grid
        {10, 3, std::nullopt},   // above it
        {10, 24, 0},             // (24 - 4) mod 22 = 20: still row 0
        {10, 25, std::nullopt},  // 21: the gap below row 0
        {10, 26, 8},             // row 1
        {4 + 7 * 26, 4 + 7 * 22, 63},
        {4 + 8 * 26, 10, std::nullopt},  // right of the grid
        {10, 4 + 8 * 22, std::nullopt},  // below it
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(PickerIndexAt(c.x, c.y), c.index) << c.x << "," << c.y;
    }
    const SPickerCell cell = PickerCellRect(9);
    EXPECT_EQ(cell.x, 30);
    EXPECT_EQ(cell.y, 26);
    EXPECT_EQ(cell.width, 24);
    EXPECT_EQ(cell.height, 20);
}

TEST(KitPage, TypedDesignNumbersKeepToTheSlidersRange) {
    struct SCase {
        const char* text;
        int value;
        std::optional<std::string> replacement;
    };
    const SCase cases[] = {
        {"12", 12, std::nullopt},
        {"0", 1, std::nullopt},
        {"-5", 1, std::nullopt},
        {"", 1, std::nullopt},
        {"abc", 1, std::nullopt},
        {"43", 42, "42"},
        {"99999999999999999999", 42, "42"},
    };
    for (const SCase& c : cases) {
        const SDesignInput input = ParseDesignInput(c.text, kShirtDesignMax);
        EXPECT_EQ(input.value, c.value) << c.text;
        EXPECT_EQ(input.replacement, c.replacement) << c.text;
    }
    EXPECT_EQ(ParseDesignInput("14", DesignMaximum(CKit::kShorts)).replacement, "13");
    EXPECT_EQ(ParseDesignInput("5", DesignMaximum(CKit::kSocks)).value, 4);
}

CKit SampleKit() {
    CKit kit;
    kit.designs = {{{5, 2, 3}, {0, 13, 4}}};
    kit.colours[0][CKit::kShirtColours] = {8, 7, 63};
    kit.colours[0][CKit::kUnusedColours] = {9, 9, 9};
    kit.colours[0][CKit::kShortsColours] = {7, 8, 0};
    kit.colours[0][CKit::kSocksColours] = {8, 7, 5};
    kit.colours[1][CKit::kShirtColours] = {2, 3, 4};
    return kit;
}

TEST(KitPage, SwatchesAndTheDescriptionsTheRendererGets) {
    CKitPageModel page(SampleKit());
    // Sixteen swatches: shirt home, shirt away, shorts home, shorts away, socks home, socks away.
    EXPECT_EQ(page.SwatchColour(0), 8);
    EXPECT_EQ(page.SwatchColour(3), 2);
    EXPECT_EQ(page.SwatchColour(6), 7);
    EXPECT_EQ(page.SwatchColour(12), 8);
    EXPECT_EQ(page.SwatchColour(13), 7);
    const SSwatchPlace last = SwatchPlace(15);
    EXPECT_EQ(last.kit, 1);
    EXPECT_EQ(last.slot, CKit::kSocksColours);
    EXPECT_EQ(last.colour, 1);
    // A design outside the slider's range shows as the nearest it has.
    EXPECT_EQ(page.Design(1, CKit::kShirt), 1);

    const auto [kit, view] = page.BeginPreview();
    const auto argb = [](uint32_t colour) { return static_cast<int32_t>(colour); };
    EXPECT_EQ(kit, (SKitDescription{5, 2, 3, argb(0xFFFF0000), argb(0xFFFFFFFF), argb(0xFF000000),
                                    argb(0xFFFFFFFF), argb(0xFFFF0000), argb(0xFFFF5555),
                                    argb(0xFFFF0000), argb(0xFFFFFFFF), 0, 1, 0, 0}));
    EXPECT_EQ(view, (SPlayerView{1, 1, 1, 1, 1, 0, 180, 0, 0, 0, 0}));
    EXPECT_EQ(KitDescription(SampleKit(), 0)[9], 8);
}

TEST(KitPage, NoChangeSendsNothing) {
    CKitPageModel page(SampleKit());
    page.BeginPreview();
    EXPECT_FALSE(page.PreviewUpdate().has_value());  // the home kit went with the opening

    // A swatch set to the colour it has sends nothing new.
    page.SetSwatchColour(0, page.SwatchColour(0));
    EXPECT_FALSE(page.PreviewUpdate().has_value());
    page.SetDesign(0, CKit::kShirt, 5);
    EXPECT_FALSE(page.PreviewUpdate().has_value());

    // A change of the shown kit goes once; a change of the kit not shown does not.
    page.SetSwatchColour(0, 16);
    const auto update = page.PreviewUpdate();
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(update->first[3], static_cast<int32_t>(0xFFE30404));
    EXPECT_FALSE(page.PreviewUpdate().has_value());
    page.SetSwatchColour(3, 30);
    EXPECT_FALSE(page.PreviewUpdate().has_value());

    // Showing the away kit sends it with variant 4.
    page.SetPreview(EKitPreview::kAway);
    const auto away = page.PreviewUpdate();
    ASSERT_TRUE(away.has_value());
    EXPECT_EQ(away->first[3], static_cast<int32_t>(KitColourToArgb(30)));
    EXPECT_EQ(away->second[KADREX_VIEW_KIT_VARIANT], 4);
    EXPECT_EQ(away->second[KADREX_VIEW_CLUB_KIT], 0);

    // After the preview showed something else, the same kit goes again.
    page.ForgetSent();
    EXPECT_TRUE(page.PreviewUpdate().has_value());
}

TEST(KitPage, ChoosingAClubKitSwitchesThePreview) {
    CKitPageModel page(SampleKit());
    page.BeginPreview();
    EXPECT_FALSE(page.ClubPreviewsOffered());
    page.SetPreview(EKitPreview::kClubAway);  // refused without a club kit
    EXPECT_EQ(page.Preview(), EKitPreview::kHome);

    page.SetClubKit(17);
    EXPECT_TRUE(page.ClubPreviewsOffered());
    EXPECT_EQ(page.Preview(), EKitPreview::kClubHome);
    auto update = page.PreviewUpdate();
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(update->second[KADREX_VIEW_CLUB_KIT], 17);
    EXPECT_EQ(update->second[KADREX_VIEW_KIT_VARIANT], 0);
    page.SetPreview(EKitPreview::kClubAway);
    update = page.PreviewUpdate();
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(update->second[KADREX_VIEW_KIT_VARIANT], 4);
    EXPECT_EQ(update->second[KADREX_VIEW_CLUB_KIT], 17);

    page.SetClubKit(0);
    EXPECT_EQ(page.Preview(), EKitPreview::kHome);
    EXPECT_EQ(page.Result().clubKitId, 0u);
}

TEST(KitPage, TheResultKeepsTheUnusedSlotAndClearsTheThirdSocksColour) {
    CKitPageModel page(SampleKit());
    page.SetDesign(1, CKit::kShorts, 99);
    page.SetSwatchColour(14, 40);
    const CKit result = page.Result();
    EXPECT_EQ(result.designs[1][CKit::kShorts], 13);
    EXPECT_EQ(result.designs[1][CKit::kShirt], 1);  // the slider's value: 0 was shown as 1
    EXPECT_EQ(result.colours[1][CKit::kSocksColours][0], 40);
    EXPECT_EQ(result.colours[0][CKit::kSocksColours][2], 0);
    EXPECT_EQ(result.colours[0][CKit::kUnusedColours], (std::array<uint8_t, 3>{9, 9, 9}));
}

TEST(ClubKitList, EveryEntrySortedByName) {
    CBaseTextFile clubKits(1000, false, 789);
    clubKits.LoadText("3\r\nZebra FC\r\n12\r\nAlpha\r\n4\r\nMid\r\n9\r\n");
    const std::vector<SChoiceLine> lines = ClubKitLines(clubKits);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].value, 0);  // " non disponible" sorts first by its leading blank
    EXPECT_EQ(lines[1].text, "Alpha");
    EXPECT_EQ(lines[1].value, 4);
    EXPECT_EQ(lines[3].value, 12);
}

TEST(ClubColourChoices, AChosenLineGivesTheIdOfTheFirstEntryOfItsColour) {
    CTeamColourTextFile colours(30, true);
    colours.LoadText(
        "4\r\n0\r\nRouge,16711680\r\n5\r\nBlanc,16777215\r\n7\r\nRouge vif,16711680\r\n"
        "9\r\nNoir\r\n");
    const std::vector<SColourLine> lines = ColourLines(colours);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].text, "Rouge vif");
    EXPECT_EQ(lines[2].colour, 0xFF0000u);
    EXPECT_EQ(ColourLineOfId(colours, 7), 2);
    EXPECT_EQ(ColourLineOfId(colours, 8), std::nullopt);
    EXPECT_EQ(ColourIdOfLine(colours, 2), 0);  // equal colours resolve to the first
    EXPECT_EQ(ColourIdOfLine(colours, 1), 5);
    EXPECT_EQ(ColourIdOfLine(colours, 3), 9);
    EXPECT_EQ(ColourIdOfLine(colours, 4), std::nullopt);
}

}  // namespace
}  // namespace kadrex
