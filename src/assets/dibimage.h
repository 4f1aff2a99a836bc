#pragma once
// A 24-bit picture in memory, laid out as a Windows device-independent bitmap:
// rows bottom-up, each row blue, green, red per pixel and padded with zero bytes
// to a multiple of four. Badges (decoded from TGA) and stadium pictures (read
// from BMP files) both end up in this form, which the views turn into
// something they can draw.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "assets/tga.h"

namespace kadrex {

struct SRgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const SRgb&, const SRgb&) = default;
};

class CDibImage {
public:
    // An empty picture of 0 x 0 pixels.
    CDibImage() = default;

    // Reads a BMP file image: "BM", an info header of at least 40 bytes, 24 bits per
    // pixel, no compression, rows bottom-up (positive height) or top-down (negative).
    // The last row may lack its padding. Fails (nullopt) on any other form, a width or
    // height of 0, pixels that run past the data, or a picture larger than `maxBytes`.
    static std::optional<CDibImage> FromBmp(std::span<const uint8_t> bmp,
                                            size_t maxBytes = kMaxDibBytes);
    // Reads a whole BMP file with FromBmp; nullopt when it cannot be read.
    static std::optional<CDibImage> LoadBmpFile(const std::filesystem::path& path);
    // Decodes a TGA image with TgaToDib; nullopt when that refuses it.
    static std::optional<CDibImage> FromTga(std::span<const uint8_t> tga,
                                            size_t maxBytes = kMaxDibBytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return width_ == 0; }
    // Bytes per row, padding included.
    size_t Stride() const { return DibStride(static_cast<size_t>(width_)); }
    // Stride() x Height() bytes, the bottom row first.
    std::span<const uint8_t> Pixels() const { return pixels_; }

    // The colour at column x of row y counted from the top; 0 <= x < Width(), 0 <= y < Height().
    SRgb PixelAt(int x, int y) const;

    // The picture as a BMP file image, laid out exactly as TgaToDib writes it.
    std::vector<uint8_t> ToBmp() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace kadrex
