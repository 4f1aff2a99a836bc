#pragma once
// Decoding of the Truevision TGA pictures the club badges are made of. The
// decoder turns a TGA image held in memory into a complete 24-bit Windows
// bitmap file image (BMP), which is what the picture areas and the badge
// chooser show.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kadrex {

// The largest BMP block a picture may decode into (headers included). A header
// that asks for more is treated as damaged rather than followed: 32767 x 32767
// pixels would otherwise make an 18-byte file allocate three gigabytes.
inline constexpr size_t kMaxDibBytes = size_t{256} << 20;

// The size of the BMP file header plus the info header that TgaToDib writes;
// the pixels start here.
inline constexpr size_t kDibHeaderBytes = 54;

// Bytes per row of a 24-bit bitmap of `width` pixels: 3 x width rounded up to a multiple of 4.
constexpr size_t DibStride(size_t width) {
    return (3 * width + 3) & ~size_t{3};
}

// Decodes a TGA image into a BMP file image of 54 + stride x height bytes: file and
// info header (24 bits, uncompressed, positive height), then the rows bottom-up as
// blue, green, red with zeroed gap bytes. The first stored TGA row becomes the
// bottom row whatever the origin bit says. Image type 10 is run-length encoded
// true colour; every other type is read as uncompressed true colour starting
// behind the image ID (a colour map is not skipped). Pixel depths 16 (5-5-5),
// 24 and 32 (alpha dropped) are decoded; any other depth gives a black picture of
// the stated size, and pixels the data runs out before stay black.
// Fails (nullopt) when the 18-byte header is incomplete, the width or height is
// not positive, or the block would be larger than `maxBytes`.
std::optional<std::vector<uint8_t>> TgaToDib(std::span<const uint8_t> tga,
                                             size_t maxBytes = kMaxDibBytes);

// Writes the 54 header bytes of a 24-bit bottom-up BMP of the given size into
// `out`, which must have room for them.
void WriteDibHeader(uint8_t* out, uint32_t width, uint32_t height);

}  // namespace kadrex
