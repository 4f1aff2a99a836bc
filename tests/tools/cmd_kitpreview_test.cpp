// kadrex-tool's "kit-preview", run as the user runs it: the club's shirt colour is plainly
// visible in the PNG it writes.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/progress.h"
#include "base/userinterface.h"
#include "databaseio/database.h"
#include "support/completeworld.h"
#include "support/kadrextool.h"
#include "support/tempdir.h"
#include "world/club.h"
#include "world/country.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Pixels stored row by row, three bytes each (R, G, B), with no padding between rows.
struct SPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    uint32_t At(int x, int y) const {
        // Byte offset of pixel (x, y): e.g. (1, 0) in a 320-wide picture starts at byte 3, and (0,
        // 1) at byte 960.
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        // Packed as 0xRRGGBB, so a red pixel reads 0xFF0000.
        return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
    }
};

std::optional<SPicture> ReadPng(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // libpng's simplified reader: the header is read first, and nullopt means the file could not
    // be opened or is no PNG.
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        return std::nullopt;
    }
    // Set after the header is read so that libpng converts any stored format to 8-bit RGB, which
    // At expects.
    image.format = PNG_FORMAT_RGB;
    SPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows are packed, matching the layout At assumes.
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        return std::nullopt;
    }
    return picture;
}

class KitPreview : public test::KadrexToolTest {
protected:
    KitPreview() : KadrexToolTest("kit-preview") {}

    // A complete world saved into db, with club 14:1's kit set so that shirt colours are known.
    void SetUp() override {
        KadrexToolTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Club 14:1 plays in red shirts (palette 8) at home and blue ones (palette 42) away.
        auto world = test::MakeCompleteWorld();
        CClub* club =
            world->Country(test::kHomeCountry).FindClub(MakeClubId(test::kHomeCountry, 1));
        ASSERT_NE(club, nullptr);
        club->kit.designs = {{{1, 1, 1}, {1, 1, 1}}};
        // Home shirt colours use palette entry 8 and home shorts entry 7; the away kit's shirt
        // uses entry 42.
        club->kit.colours[0][CKit::kShirtColours] = {8, 8, 8};
        club->kit.colours[0][CKit::kShortsColours] = {7, 7, 7};
        club->kit.colours[1][CKit::kShirtColours] = {42, 42, 42};
        world->folder = dir_ / "db";
        fs::create_directories(world->folder);
        CNullProgress progress;
        ASSERT_TRUE(Save(*world, progress));
    }

    // The torso's colour in a picture of the kit page's proportions.
    static uint32_t Torso(const SPicture& picture) {
        // The kit page is laid out at 110×240 and scaled to fit; the sample point is centred, 128
        // scaled units above the bottom. At 320×480: scale = min(2, 2.91) = 2, so x = 160, y = 480
        // − 16 − 240 = 224.
        const double scale = std::min(picture.height / 240.0, picture.width / 110.0);
        return picture.At(picture.width / 2,
                          static_cast<int>(picture.height - 8 * scale - 120 * scale));
    }
};

TEST_F(KitPreview, WritesAPngInWhichTheShirtColourShows) {
    // 320×480 is the default size when --size is not given.
    ASSERT_EQ(Run("db --club 14:1 home.png"), 0) << err_;
    const auto home = ReadPng(dir_ / "home.png");
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(home->width, 320);
    EXPECT_EQ(home->height, 480);
    uint32_t torso = Torso(*home);
    // The red check: strong red (above 150), little green (below 40).
    EXPECT_GT(torso >> 16, 150u) << std::hex << torso;
    EXPECT_LT((torso >> 8) & 0xFF, 40u) << std::hex << torso;
    // The corner shows the background grey.
    EXPECT_EQ(home->At(0, 0), 0xC0C0C0u);

    // At 160×240 the scale is min(1, 1.45) = 1, so the sample point is (80, 112).
    ASSERT_EQ(Run("db --club 14:1 --kit away --size 160x240 away.png"), 0) << err_;
    const auto away = ReadPng(dir_ / "away.png");
    ASSERT_TRUE(away.has_value());
    EXPECT_EQ(away->width, 160);
    torso = Torso(*away);
    // Blue more than twice the red shows the away shirt.
    EXPECT_GT(torso & 0xFF, 2 * (torso >> 16)) << std::hex << torso;
}

TEST_F(KitPreview, RefusesBadArgumentsAndMissingClubs) {
    // Exit 2 for arguments that cannot be used, 1 for failures met while running: unknown club, no
    // database, unwritable output.
    const std::pair<const char*, int> cases[] = {
        {"db out.png", 2},                             // no club
        {"db --club 14 out.png", 2},                   // no local number
        {"db --club 300:1 out.png", 2},                // no such country
        {"db --club 14:1 --kit third out.png", 2},     // no such kit
        {"db --club 14:1 --size 10x10 out.png", 2},    // too small
        {"db --club 14:1 --size 320 out.png", 2},      // no height
        {"db --club 14:1", 2},                         // no output
        {"db --club 14:999 out.png", 1},               // no such club
        {"nowhere --club 14:1 out.png", 1},            // no database
        {"db --club 14:1 missing/folder/out.png", 1},  // cannot write
    };
    for (const auto& [arguments, code] : cases) {
        EXPECT_EQ(Run(arguments), code) << arguments << "\n" << err_;
    }
    // No run may leave an output file behind.
    EXPECT_FALSE(fs::exists(dir_ / "out.png"));
}

}  // namespace
}  // namespace kadrex
