/*
 * Parses 24-bit uncompressed BMP images into CDibImage's bottom-up padded rows and writes them
 * back out. TGA input is first turned into a BMP image by TgaToDib and then goes through the same
 * FromBmp, so every picture passes the same header and size checks. PixelAt maps coordinates
 * counted from the top onto the bottom-up storage.
 */
#include "assets/dibimage.h"

#include <cstring>
#include <limits>
#include <system_error>

#include "persistence/endian.h"
#include "platform/wholefile.h"

namespace kadrex {

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kMinInfoHeaderBytes = 40;

}  // namespace

std::optional<CDibImage> CDibImage::FromBmp(std::span<const uint8_t> bmp, size_t maxBytes) {
    // 54 bytes must be present before any header field can be read.
    if (bmp.size() < kFileHeaderBytes + kMinInfoHeaderBytes || bmp[0] != 'B' || bmp[1] != 'M') {
        return std::nullopt;
    }
    const uint64_t pixelOffset = LoadLE32(bmp.data() + 10);
    const uint32_t infoBytes = LoadLE32(bmp.data() + 14);
    const auto width = static_cast<int32_t>(LoadLE32(bmp.data() + 18));
    const auto rawHeight = static_cast<int32_t>(LoadLE32(bmp.data() + 22));
    const uint16_t bitsPerPixel = LoadLE16(bmp.data() + 28);
    const uint32_t compression = LoadLE32(bmp.data() + 30);
    // The infoBytes bounds keep the declared info header inside the data. INT32_MIN is refused
    // because its negation does not fit in 32 bits.
    if (infoBytes < kMinInfoHeaderBytes || infoBytes > bmp.size() - kFileHeaderBytes ||
        bitsPerPixel != 24 || compression != 0 || width <= 0 || rawHeight == 0 ||
        rawHeight == std::numeric_limits<int32_t>::min()) {
        return std::nullopt;
    }
    const bool topDown = rawHeight < 0;
    // A top-down file stores a negative height: -100 gives 100 rows, copied in reverse order.
    const uint64_t height = topDown ? uint64_t(-int64_t{rawHeight}) : uint64_t(rawHeight);
    const uint64_t stride = DibStride(static_cast<size_t>(width));
    // Both factors are below 2^33, so the product cannot wrap.
    const uint64_t imageBytes = stride * height;
    // Height is also capped at int because it goes into height_.
    if (imageBytes > maxBytes || height > uint64_t(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    // The last row's padding may be missing from the file; its pixels may not.
    const uint64_t needed = stride * (height - 1) + 3 * uint64_t(width);
    // Checked in two steps so that pixelOffset + needed cannot wrap. A picture 10 pixels wide and
    // 2 rows high has stride 32 and needs 32 + 30 = 62 bytes after the offset.
    if (pixelOffset > bmp.size() || needed > bmp.size() - pixelOffset) {
        return std::nullopt;
    }

    CDibImage image;
    image.width_ = width;
    image.height_ = static_cast<int>(height);
    image.pixels_.assign(static_cast<size_t>(imageBytes), 0);
    const size_t rowPixels = 3 * static_cast<size_t>(width);
    for (size_t row = 0; row < height; ++row) {
        const size_t from = static_cast<size_t>(pixelOffset) + row * stride;
        // Top-down rows are placed in reverse, so pixels_ is always bottom-up. The padding bytes
        // stay zero from the assign.
        const size_t to = (topDown ? static_cast<size_t>(height) - 1 - row : row) * stride;
        std::memcpy(image.pixels_.data() + to, bmp.data() + from, rowPixels);
    }
    return image;
}

std::optional<CDibImage> CDibImage::LoadBmpFile(const std::filesystem::path& path) {
    // A file too large to be a picture we accept is refused before it is read.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    // The 1 MiB above kMaxDibBytes allows for headers; FromBmp still enforces the exact limit.
    if (ec || size > kMaxDibBytes + (uint64_t{1} << 20)) {
        return std::nullopt;
    }
    const std::optional<std::vector<uint8_t>> bytes =
        platform::ReadWholeFile(path, platform::ENameCase::kExact);
    if (!bytes) {
        return std::nullopt;
    }
    return FromBmp(*bytes);
}

std::optional<CDibImage> CDibImage::FromTga(std::span<const uint8_t> tga, size_t maxBytes) {
    std::optional<std::vector<uint8_t>> dib = TgaToDib(tga, maxBytes);
    if (!dib) {
        return std::nullopt;
    }
    return FromBmp(*dib, maxBytes);
}

SRgb CDibImage::PixelAt(int x, int y) const {
    // y counts from the top but row 0 is the bottom: y 0 of a 4-row picture reads stored row 3.
    const size_t row = static_cast<size_t>(height_ - 1 - y);
    const uint8_t* p = pixels_.data() + row * Stride() + 3 * static_cast<size_t>(x);
    // Stored bytes run blue, green, red, so they are reversed into SRgb.
    return SRgb{p[2], p[1], p[0]};
}

std::vector<uint8_t> CDibImage::ToBmp() const {
    std::vector<uint8_t> bmp(kDibHeaderBytes);
    WriteDibHeader(bmp.data(), static_cast<uint32_t>(width_), static_cast<uint32_t>(height_));
    bmp.insert(bmp.end(), pixels_.begin(), pixels_.end());
    return bmp;
}

}  // namespace kadrex
