// Our own renderer plug-in, loaded as the editor loads it: the kit's colours land where the
// shirt and the shorts are, and every design number draws a frame of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "assets/framebuffer.h"
#include "assets/kit.h"
#include "assets/rendermanager.h"
#include "base/userinterface.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t kBlue = static_cast<int32_t>(0xFF0000C0u);

struct SRgb8 {
    int r, g, b;
};
SRgb8 Channels(uint32_t pixel) {
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}
bool IsRed(uint32_t pixel) {
    const SRgb8 c = Channels(pixel);
    return c.r > 120 && c.g < 40 && c.b < 40;
}
bool IsWhite(uint32_t pixel) {
    const SRgb8 c = Channels(pixel);
    return c.r > 150 && c.g > 150 && c.b > 150 && std::abs(c.r - c.b) < 12;
}

class Renderer : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path file = fs::path(KADREX_BIN_DIR) / KADREX_RENDERER_FILE;
        manager_ = std::make_unique<CRenderManager>(file, ui_);
        ASSERT_TRUE(manager_->IsLoaded()) << file << " did not load";
        frame_.Resize(160, 240);
        manager_->Attach(&frame_);
        manager_->SetBackground(kKitViewBackground);
    }

    static SKitDescription Kit(int shirt, int shorts, int socks) {
        return {shirt, shorts, socks,  kRed, kWhite, kBlue, kWhite, kRed,
                kBlue, kRed,   kWhite, 0,    1,      0,     0};
    }
    static SPlayerView KitView() { return {1, 1, 1, 1, 1, 0, 180, 0, 0, 0, 0}; }

    // The first frame of a kit view showing `kit`.
    std::vector<uint32_t> Frame(const SKitDescription& kit) {
        manager_->BeginKit(kit, KitView());
        manager_->Tick();
        return {frame_.Pixels().begin(), frame_.Pixels().end()};
    }

    // The share of pixels of the box (in the 160 x 240 frame) that pass `test`.
    double Share(int x0, int y0, int x1, int y1, bool (*test)(uint32_t)) const {
        int hits = 0;
        int all = 0;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                hits += test(frame_.At(x, y)) ? 1 : 0;
                ++all;
            }
        }
        return static_cast<double>(hits) / all;
    }

    CScriptedUserInterface ui_;
    CFramebuffer frame_;
    std::unique_ptr<CRenderManager> manager_;
};

TEST_F(Renderer, ARedShirtAndWhiteShortsShowWhereTheyAreWorn) {
    // Shirt design 1 (plain) in red, shorts design 1 (plain) in white.
    Frame(Kit(1, 1, 1));
    // At this size a centimetre is a pixel and the feet stand 8 pixels above the bottom: the
    // torso is around 100 to 140 cm, the shorts around 72 to 84 cm.
    EXPECT_GT(Share(72, 232 - 140, 88, 232 - 100, IsRed), 0.9);
    EXPECT_GT(Share(74, 232 - 84, 86, 232 - 74, IsWhite), 0.9);
    // The corners show the background.
    EXPECT_EQ(frame_.At(0, 0), 0xFFC0C0C0u);
    EXPECT_EQ(frame_.At(159, 0), 0xFFC0C0C0u);
}

TEST_F(Renderer, EachDesignNumberDrawsAFrameOfItsOwn) {
    struct SCase {
        const char* what;
        int count;
        SKitDescription (*kit)(int design);
    };
    const SCase cases[] = {
        {"shirt", kShirtDesignMax, [](int d) { return Kit(d, 1, 1); }},
        {"shorts", kShortsDesignMax, [](int d) { return Kit(1, d, 1); }},
        {"socks", kSocksDesignMax, [](int d) { return Kit(1, 1, d); }},
    };
    for (const SCase& c : cases) {
        std::set<std::vector<uint32_t>> frames;
        for (int design = 1; design <= c.count; ++design) {
            frames.insert(Frame(c.kit(design)));
        }
        EXPECT_EQ(frames.size(), static_cast<size_t>(c.count)) << c.what;
    }
}

TEST_F(Renderer, PaletteIndexesOfTheAppearanceViewDrawAsTheirColours) {
    // Palette 8 is FF0000, 7 FFFFFF; the same kit given as colours draws the same frame.
    SKitDescription indexes = {5, 2, 2, 8, 7, 8, 7, 8, 8, 8, 7, 0, 1, 0, 0};
    SKitDescription colours = indexes;
    for (size_t i = 3; i <= 10; ++i) {
        colours[i] = static_cast<int32_t>(KitColourToArgb(indexes[i]));
    }
    const SPlayerView view{0, 5, 2, 1, 3, 0, 180, -1, 180, 75, 0};
    manager_->BeginKit(colours, view);
    manager_->Tick();
    const std::vector<uint32_t> asColours(frame_.Pixels().begin(), frame_.Pixels().end());
    manager_->BeginKit(colours, view);  // the same first frame again
    manager_->SetPlayer(indexes, view);
    manager_->Tick();
    EXPECT_EQ(std::vector<uint32_t>(frame_.Pixels().begin(), frame_.Pixels().end()), asColours);
}

TEST_F(Renderer, LooksChangeTheFigure) {
    const auto figurePixels = [&](const SPlayerView& view) {
        manager_->BeginKit(Kit(1, 1, 1), view);
        manager_->Tick();
        int count = 0;
        int top = frame_.Height();
        for (int y = 0; y < frame_.Height(); ++y) {
            for (int x = 0; x < frame_.Width(); ++x) {
                // Neither background nor its shadow.
                const SRgb8 c = Channels(frame_.At(x, y));
                if (!(c.r == c.g && c.g == c.b && c.r >= 0x86 && c.r <= 0xC0)) {
                    ++count;
                    top = std::min(top, y);
                }
            }
        }
        return std::pair{count, top};
    };
    const SPlayerView usual{0, 1, 1, 1, 1, 0, 180, -1, 180, 75, 0};
    SPlayerView heavy = usual;
    heavy[KADREX_VIEW_WEIGHT] = 130;
    SPlayerView tall = usual;
    tall[KADREX_VIEW_HEIGHT] = 215;
    const auto [usualCount, usualTop] = figurePixels(usual);
    EXPECT_GT(figurePixels(heavy).first, usualCount * 11 / 10);
    EXPECT_LT(figurePixels(tall).second, usualTop - 20);

    // Skin, hair and beard each change what is drawn.
    const auto frameOf = [&](const SPlayerView& view) {
        manager_->BeginKit(Kit(1, 1, 1), view);
        manager_->Tick();
        return std::vector<uint32_t>(frame_.Pixels().begin(), frame_.Pixels().end());
    };
    const std::vector<uint32_t> usualFrame = frameOf(usual);
    for (const int index : {KADREX_VIEW_HAIR_STYLE, KADREX_VIEW_HAIR_COLOUR, KADREX_VIEW_BEARD_TYPE,
                            KADREX_VIEW_FACE_TYPE}) {
        SPlayerView changed = usual;
        changed[static_cast<size_t>(index)] = 15;
        if (index == KADREX_VIEW_HAIR_COLOUR || index == KADREX_VIEW_BEARD_TYPE) {
            changed[static_cast<size_t>(index)] = 4;  // blond; unshaven
        }
        EXPECT_NE(frameOf(changed), usualFrame) << "view value " << index;
    }
}

TEST(RendererPalette, ThePluginHeaderCarriesTheKitPalette) {
    for (int i = 0; i < kKitPaletteSize; ++i) {
        EXPECT_EQ(kKadrexKitPalette[i], kKitPalette[static_cast<size_t>(i)]) << i;
    }
}

}  // namespace
}  // namespace kadrex
