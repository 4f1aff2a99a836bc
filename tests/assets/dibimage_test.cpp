/*
 * Builds BMP byte images in memory and checks that CDibImage::FromBmp reads 24-bit uncompressed
 * layouts and returns no image for malformed or unsupported ones. Each MakeBmp pixel encodes its
 * own coordinates, so ExpectPattern can check every pixel after a read, and a row-order or channel
 * mix-up shows. Other tests round-trip a TgaToDib block through FromBmp and ToBmp, and load a BMP
 * from a temporary file.
 */
#include "assets/dibimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

#include "persistence/endian.h"
#include "platform/tempfile.h"

namespace kadrex {
namespace {

using Bytes = std::vector<uint8_t>;

// Settings for MakeBmp. The defaults give a 2 × 2, 24-bit, uncompressed, bottom-up image with a
// 40-byte info header; the refusal tests break one field at a time.
struct SBmpShape {
    int32_t width = 2;
    int32_t height = 2;  // negative: rows stored top-down
    uint32_t infoBytes = 40;
    uint16_t bitsPerPixel = 24;
    uint32_t compression = 0;
    bool padLastRow = true;
};

// A BMP of the given shape whose pixel (x, y from the top) is (x, y, 0x80 + x + y).
Bytes MakeBmp(const SBmpShape& s) {
    // The row count is the height's magnitude, so -2 and 2 both give two rows, and a height of 0
    // gives none.
    const uint32_t rows = static_cast<uint32_t>(s.height < 0 ? -s.height : s.height);
    const size_t stride = DibStride(static_cast<size_t>(s.width > 0 ? s.width : 0));
    // Room for the fields written below even when the declared info header is shorter.
    const uint32_t headerBytes = 14 + std::max<uint32_t>(s.infoBytes, 40);
    Bytes bmp(headerBytes, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    // Pixels start right after the headers: 54 for a 40-byte info header, 138 for a 124-byte one.
    StoreLE32(bmp.data() + 10, headerBytes);
    StoreLE32(bmp.data() + 14, s.infoBytes);
    StoreLE32(bmp.data() + 18, static_cast<uint32_t>(s.width));
    StoreLE32(bmp.data() + 22, static_cast<uint32_t>(s.height));
    StoreLE16(bmp.data() + 26, 1);
    StoreLE16(bmp.data() + 28, s.bitsPerPixel);
    StoreLE32(bmp.data() + 30, s.compression);
    for (uint32_t stored = 0; stored < rows; ++stored) {
        // stored counts rows in file order. Bottom-up files store the last image row first, so
        // with 3 rows stored row 0 holds y = 2.
        const uint32_t y = s.height < 0 ? stored : rows - 1 - stored;
        Bytes row(stride, 0);
        for (int32_t x = 0; x < s.width; ++x) {
            // Bytes follow BMP's blue, green, red order: blue 0x80 + x + y, green y, red x.
            row[3 * x] = static_cast<uint8_t>(0x80 + x + y);
            row[3 * x + 1] = static_cast<uint8_t>(y);
            row[3 * x + 2] = static_cast<uint8_t>(x);
        }
        // Without padding the final row ends the file exactly after its last pixel.
        if (stored == rows - 1 && !s.padLastRow) {
            row.resize(3 * static_cast<size_t>(s.width));
        }
        bmp.insert(bmp.end(), row.begin(), row.end());
    }
    // The file size is written last because it counts the rows just appended.
    StoreLE32(bmp.data() + 2, static_cast<uint32_t>(bmp.size()));
    return bmp;
}

void ExpectPattern(const CDibImage& image, int width, int height) {
    ASSERT_EQ(image.Width(), width);
    ASSERT_EQ(image.Height(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const SRgb expected{static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                static_cast<uint8_t>(0x80 + x + y)};
            EXPECT_EQ(image.PixelAt(x, y), expected) << x << "," << y;
        }
    }
}

TEST(DibImage, ReadsTwentyFourBitBmpLayouts) {
    struct Case {
        const char* what;
        SBmpShape shape;
    };
    const Case cases[] = {
        {"bottom-up", {.width = 3, .height = 2}},
        {"top-down", {.width = 3, .height = -2}},
        {"version 5 info header", {.width = 2, .height = 3, .infoBytes = 124}},
        {"last row without padding", {.width = 1, .height = 3, .padLastRow = false}},
        {"one pixel", {.width = 1, .height = 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<CDibImage> image = CDibImage::FromBmp(MakeBmp(c.shape));
        ASSERT_TRUE(image);
        ExpectPattern(*image, c.shape.width, c.shape.height < 0 ? -c.shape.height : c.shape.height);
        // Padding is zero in memory, whatever the file had.
        EXPECT_EQ(image->Pixels().size(), DibStride(c.shape.width) * image->Height());
    }
}

TEST(DibImage, RefusesWhatItCannotRead) {
    struct Case {
        const char* what;
        Bytes bmp;
    };
    Bytes wrongMagic = MakeBmp({});
    wrongMagic[1] = 'A';
    Bytes headerOnly = MakeBmp({});
    // The default header is 54 bytes (14 + 40), so 53 bytes end inside the info header.
    headerOnly.resize(53);
    Bytes pixelsPastEnd = MakeBmp({});
    // Three fewer bytes than MakeBmp wrote, so the declared rows no longer fit in the file.
    pixelsPastEnd.pop_back();
    pixelsPastEnd.pop_back();
    pixelsPastEnd.pop_back();
    Bytes offsetPastEnd = MakeBmp({});
    StoreLE32(offsetPastEnd.data() + 10, 0xFFFFFFF0u);
    Bytes infoPastEnd = MakeBmp({.width = 1, .height = 1});
    StoreLE32(infoPastEnd.data() + 14, 0xFFFFFFFFu);
    const Case cases[] = {
        {"empty", {}},
        {"cut inside the info header", headerOnly},
        {"wrong magic", wrongMagic},
        {"core header", MakeBmp({.infoBytes = 12})},
        {"8 bits per pixel", MakeBmp({.bitsPerPixel = 8})},
        {"32 bits per pixel", MakeBmp({.bitsPerPixel = 32})},
        {"run-length compressed", MakeBmp({.compression = 1})},
        {"width 0", MakeBmp({.width = 0})},
        {"negative width", MakeBmp({.width = -2})},
        {"height 0", MakeBmp({.height = 0})},
        {"pixels past the end", pixelsPastEnd},
        {"pixel offset past the end", offsetPastEnd},
        {"info header past the end", infoPastEnd},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(CDibImage::FromBmp(c.bmp)) << c.what;
    }
    // This is the one int32 height whose negation does not fit back in int32.
    Bytes huge = MakeBmp({.width = 1, .height = 1});
    StoreLE32(huge.data() + 22, 0x80000000u);  // the most negative height
    EXPECT_FALSE(CDibImage::FromBmp(huge));
    // 0x7FFFFFFF squared is about 4.6e18 pixels.
    StoreLE32(huge.data() + 18, 0x7FFFFFFFu);
    StoreLE32(huge.data() + 22, 0x7FFFFFFFu);
    EXPECT_FALSE(CDibImage::FromBmp(huge));
    // The second argument bounds the image. A 4 × 4 image has 12-byte rows, 48 pixel bytes in all,
    // so a bound of 48 admits it and 47 refuses it.
    EXPECT_FALSE(CDibImage::FromBmp(MakeBmp({.width = 4, .height = 4}), 47));
    EXPECT_TRUE(CDibImage::FromBmp(MakeBmp({.width = 4, .height = 4}), 48));
}

TEST(DibImage, WritesBackTheBlockTgaToDibMade) {
    // A 3 x 2 24-bit TGA: the block read back and written again is the same bytes.
    Bytes tga(18, 0);
    // TGA header: image type 2 (uncompressed true-colour), width 3 at offset 12, height 2 at
    // offset 14, 24 bits per pixel at offset 16.
    tga[2] = 2;
    tga[12] = 3;
    tga[14] = 2;
    tga[16] = 24;
    // 3 × 2 pixels × 3 bytes = 18 pixel bytes. They are distinct multiples of 13 (0 to 221), so
    // any misplaced byte changes the output.
    for (uint8_t i = 0; i < 18; ++i) {
        tga.push_back(static_cast<uint8_t>(i * 13));
    }
    const std::optional<Bytes> dib = TgaToDib(tga);
    ASSERT_TRUE(dib);
    const std::optional<CDibImage> image = CDibImage::FromBmp(*dib);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->ToBmp(), *dib);
}

TEST(DibImage, LoadsABmpFile) {
    platform::CTempFile file;
    ASSERT_TRUE(file.Create());
    const Bytes bmp = MakeBmp({.width = 5, .height = 4});
    {
        std::ofstream out(file.Path(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bmp.data()),
                  static_cast<std::streamsize>(bmp.size()));
    }
    const std::optional<CDibImage> image = CDibImage::LoadBmpFile(file.Path());
    ASSERT_TRUE(image);
    ExpectPattern(*image, 5, 4);
    EXPECT_FALSE(CDibImage::LoadBmpFile(file.Path().string() + ".missing"));
}

}  // namespace
}  // namespace kadrex
