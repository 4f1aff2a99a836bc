/*
 * Tests TgaToDib, which turns TGA file bytes into a block headed like a bottom-up 24-bit BMP, and
 * CDibImage::FromTga, which decodes the same bytes into pixels for lookups. MakeTga builds every
 * input by hand from an STgaHeader, so each case controls the header fields exactly. Decode wraps
 * FromTga and records a failure when it yields nothing. The cases cover pixel depths, row order,
 * run-length packets that cross row ends or overrun the image, short data left black, and headers
 * refused outright.
 */
#include "assets/tga.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/dibimage.h"

namespace kadrex {
namespace {

using Bytes = std::vector<uint8_t>;

// The defaults describe one uncompressed true-colour pixel of 24 bits (type 2), so each case sets
// only the fields it tests. Type 10 is the run-length form.
struct STgaHeader {
    uint8_t type = 2;
    int16_t width = 1;
    int16_t height = 1;
    uint8_t depth = 24;
    uint8_t descriptor = 0;
    uint8_t idLength = 0;  // image id bytes, all 9
};

// Writes the 18-byte header in order. It holds the id length, a zero colour-map type and the image
// type, then nine zero bytes of colour-map spec and origin. Width and height follow little-endian,
// then depth and descriptor. Filler id bytes and the pixels come after it.
Bytes MakeTga(const STgaHeader& h, const Bytes& pixels) {
    // Casting to 16 bits keeps the bit pattern, so -1 is written as 0xFFFF and -32768 as 0x8000;
    // that is how the damaged-header cases are built.
    const auto w = static_cast<uint16_t>(h.width), ht = static_cast<uint16_t>(h.height);
    Bytes tga = {h.idLength,
                 0,
                 h.type,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0,
                 static_cast<uint8_t>(w),
                 static_cast<uint8_t>(w >> 8),
                 static_cast<uint8_t>(ht),
                 static_cast<uint8_t>(ht >> 8),
                 h.depth,
                 h.descriptor};
    for (int i = 0; i < h.idLength; ++i) {
        tga.push_back(9);
    }
    for (uint8_t b : pixels) {
        tga.push_back(b);
    }
    return tga;
}

// Returns a default image after a failure so the caller's later checks still run; the EXPECT has
// already marked the test failed.
CDibImage Decode(const Bytes& tga) {
    std::optional<CDibImage> image = CDibImage::FromTga(tga);
    EXPECT_TRUE(image.has_value());
    return image.value_or(CDibImage{});
}

TEST(TgaToDib, WritesTheWholeBmpBlockForOneColumn) {
    // Two rows of one 24-bit pixel: stride 4, three pixel bytes and one zero byte per row.
    const Bytes tga = MakeTga({.width = 1, .height = 2}, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06});
    // 14 file-header bytes and 40 info-header bytes make the 54 before the pixels. Two rows of
    // stride 4 add 8, giving the file size 62.
    const Bytes expected = {
        'B',  'M',  62,   0, 0, 0,  // file size 54 + 4 x 2
        0,    0,    0,    0,        // reserved
        54,   0,    0,    0,        // pixel offset
        40,   0,    0,    0,        // info header size
        1,    0,    0,    0,        // width
        2,    0,    0,    0,        // height, bottom-up
        1,    0,    24,   0,        // planes, bits per pixel
        0,    0,    0,    0,        // compression
        8,    0,    0,    0,        // image size
        0,    0,    0,    0, 0, 0,    0,    0,    0, 0, 0,
        0,    0,    0,    0, 0, 0x01, 0x02, 0x03, 0,  // first stored row is the bitmap's bottom row
        0x04, 0x05, 0x06, 0,
    };
    EXPECT_EQ(TgaToDib(tga), expected);
}

// Each depth is decoded twice, uncompressed and as one run-length raw packet, and both must give
// the same colour.
TEST(TgaToDib, ConvertsEachPixelDepth) {
    struct Case {
        const char* what;
        uint8_t depth;
        Bytes stored;
        SRgb expected;
    };
    // The 16-bit cases read five bits per channel, red highest, each shifted up three bits, so 31
    // becomes 248; bit 15 is ignored. 0x8421 has one in each field and so gives 8, 8, 8.
    const Case cases[] = {
        {"16-bit white without bit 15", 16, {0xFF, 0x7F}, {248, 248, 248}},
        {"16-bit bit 15 alone", 16, {0x00, 0x80}, {0, 0, 0}},
        {"16-bit blue", 16, {0x1F, 0x00}, {0, 0, 248}},
        {"16-bit green", 16, {0xE0, 0x03}, {0, 248, 0}},
        {"16-bit red", 16, {0x00, 0x7C}, {248, 0, 0}},
        {"16-bit mixed", 16, {0x21, 0x84}, {8, 8, 8}},
        {"24-bit is blue green red", 24, {0x10, 0x20, 0x30}, {0x30, 0x20, 0x10}},
        {"32-bit drops alpha", 32, {0x10, 0x20, 0x30, 0x77}, {0x30, 0x20, 0x10}},
    };
    for (const Case& c : cases) {
        for (uint8_t type : {uint8_t{2}, uint8_t{10}}) {
            Bytes pixels = c.stored;
            if (type == 10) {
                pixels.insert(pixels.begin(), 0x00);  // one raw packet of one pixel
            }
            const CDibImage image = Decode(MakeTga({.type = type, .depth = c.depth}, pixels));
            ASSERT_EQ(image.Width(), 1) << c.what;
            EXPECT_EQ(image.PixelAt(0, 0), c.expected) << c.what << " type " << int(type);
        }
    }
}

TEST(TgaToDib, IgnoresTheOriginBitAndTurnsStoredRowsUpsideDown) {
    // Two rows of three pixels whose bytes within a pixel are equal, so byte order cannot affect
    // the result.
    const Bytes rows = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};
    // Descriptor 0x20 is the top-left origin bit in TGA. Both values must give the same picture,
    // because stored rows are always taken bottom-up.
    for (uint8_t descriptor : {uint8_t{0x00}, uint8_t{0x20}}) {
        const CDibImage image =
            Decode(MakeTga({.width = 3, .height = 2, .descriptor = descriptor}, rows));
        // Row 0 from the top is the second stored row.
        EXPECT_EQ(image.PixelAt(0, 0), (SRgb{4, 4, 4}));
        EXPECT_EQ(image.PixelAt(2, 0), (SRgb{6, 6, 6}));
        EXPECT_EQ(image.PixelAt(0, 1), (SRgb{1, 1, 1}));
        EXPECT_EQ(image.PixelAt(2, 1), (SRgb{3, 3, 3}));
    }
}

// A run-length image and its uncompressed twin must convert to identical blocks, even when a
// packet starts in one row and ends in the next.
TEST(TgaToDib, RunLengthPacketsAcrossRowEndsDecodeLikeTheUncompressedTwin) {
    // Four bytes per pixel at depth 32. The last byte is alpha and is dropped, so it may differ
    // freely.
    const Bytes a = {0x10, 0x11, 0x12, 0xFF}, b = {0x20, 0x21, 0x22, 0x00},
                c = {0x30, 0x31, 0x32, 0x80};
    // 3 x 3 pixels: a a a / a b c / c c c.
    Bytes raw;
    for (const Bytes* p : {&a, &a, &a, &a, &b, &c, &c, &c, &c}) {
        raw.insert(raw.end(), p->begin(), p->end());
    }
    Bytes rle;
    auto append = [&rle](std::initializer_list<const Bytes*> parts) {
        for (const Bytes* p : parts) {
            rle.insert(rle.end(), p->begin(), p->end());
        }
    };
    rle.push_back(0x83);  // a repeated 4 times, crossing the first row end
    append({&a});
    rle.push_back(0x01);  // b c raw
    append({&b, &c});
    rle.push_back(0x84);  // c repeated 5 times: two more than the image holds
    append({&c});
    rle.push_back(0x00);  // a packet behind the last row is never read
    append({&b});

    const STgaHeader shape{.width = 3, .height = 3, .depth = 32};
    STgaHeader packed = shape;
    packed.type = 10;
    EXPECT_EQ(TgaToDib(MakeTga(packed, rle)), TgaToDib(MakeTga(shape, raw)));
    // Pixel (1,1) is the middle one, b, stored blue-green-red, so it reads 0x22, 0x21, 0x20.
    EXPECT_EQ(Decode(MakeTga(packed, rle)).PixelAt(1, 1), (SRgb{0x22, 0x21, 0x20}));
}

TEST(TgaToDib, RawPacketRunningPastTheImageIsDropped) {
    // One raw packet of 3 pixels for a 1 x 2 image: the third pixel is read and dropped.
    const Bytes rle = {0x02, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    const CDibImage image = Decode(MakeTga({.type = 10, .width = 1, .height = 2}, rle));
    // The first stored pixel lands in the bottom row, y 1, as in uncompressed data.
    EXPECT_EQ(image.PixelAt(0, 1), (SRgb{1, 1, 1}));
    EXPECT_EQ(image.PixelAt(0, 0), (SRgb{2, 2, 2}));
}

TEST(TgaToDib, SkipsTheImageId) {
    const Bytes tga = MakeTga({.idLength = 5}, {0x40, 0x50, 0x60});
    // 18 header bytes, 5 id bytes and 3 pixel bytes make 26. The pixel read must start after the
    // id.
    ASSERT_EQ(tga.size(), 26u);
    EXPECT_EQ(Decode(tga).PixelAt(0, 0), (SRgb{0x60, 0x50, 0x40}));
}

// Input the decoder cannot read still yields a full-size image, and every pixel it cannot fill
// stays zero.
TEST(TgaToDib, LeavesWhatItCannotDecodeBlack) {
    struct Case {
        const char* what;
        STgaHeader header;
        Bytes pixels;
        std::vector<SRgb> expected;  // left to right, bottom row first
    };
    const SRgb black{}, grey{7, 7, 7};
    const Case cases[] = {
        {"depth 8", {.width = 2, .height = 1, .depth = 8}, {7, 7}, {black, black}},
        {"depth 15", {.width = 2, .height = 1, .depth = 15}, {7, 7, 7, 7}, {black, black}},
        {"data ends inside the second pixel",
         {.width = 2, .height = 1},
         {7, 7, 7, 7, 7},
         {grey, black}},
        {"no pixel data behind the image id",
         {.width = 1, .height = 1, .idLength = 3},
         {},
         {black}},
        {"run-length data ends after a packet header",
         {.type = 10, .width = 2, .height = 1},
         {0x80, 7, 7, 7, 0x80},
         {grey, black}},
        {"run-length raw packet ends early",
         {.type = 10, .width = 2, .height = 1},
         {0x01, 7, 7, 7, 7},
         {grey, black}},
        {"greyscale type read as true colour",
         {.type = 3, .width = 1, .height = 1},
         {7, 7, 7},
         {grey}},
    };
    for (const Case& c : cases) {
        const Bytes tga = MakeTga(c.header, c.pixels);
        const std::optional<Bytes> dib = TgaToDib(tga);
        ASSERT_TRUE(dib) << c.what;
        // The size is the header plus one padded row per image row. A 2 x 1 image at 3 bytes per
        // pixel needs 6 bytes, padded to a stride of 8, so 54 + 8.
        EXPECT_EQ(dib->size(), kDibHeaderBytes + DibStride(c.header.width) * c.header.height)
            << c.what;
        const CDibImage image = Decode(tga);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const int x = static_cast<int>(i % c.header.width);
            // The cases list the bottom row first, while PixelAt counts y from the top, hence the
            // flip.
            const int y = image.Height() - 1 - static_cast<int>(i / c.header.width);
            EXPECT_EQ(image.PixelAt(x, y), c.expected[i]) << c.what << " pixel " << i;
        }
    }
}

// Headers that cannot describe an image, or whose block would exceed maxBytes, must yield nothing
// at all rather than a black image.
TEST(TgaToDib, RefusesDamagedHeaders) {
    struct Case {
        const char* what;
        Bytes tga;
        size_t maxBytes;
    };
    const Case cases[] = {
        {"empty", {}, kMaxDibBytes},
        {"17 header bytes", Bytes(17, 0), kMaxDibBytes},
        {"width 0", MakeTga({.width = 0}, {}), kMaxDibBytes},
        {"height 0", MakeTga({.height = 0}, {}), kMaxDibBytes},
        {"negative width", MakeTga({.width = -1}, {}), kMaxDibBytes},
        {"negative height", MakeTga({.height = -32768}, {}), kMaxDibBytes},
        {"larger than allowed", MakeTga({.width = 4, .height = 4}, {}), 54 + 48 - 1},
        {"largest header", MakeTga({.width = 32767, .height = 32767}, {}), kMaxDibBytes},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(TgaToDib(c.tga, c.maxBytes)) << c.what;
    }
    // A 4 x 4 image needs 12 bytes per row, so 54 + 48 = 102. It passes at that limit, after being
    // refused at 101 above.
    EXPECT_TRUE(TgaToDib(MakeTga({.width = 4, .height = 4}, {}), 54 + 48));
}

}  // namespace
}  // namespace kadrex
