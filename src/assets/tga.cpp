/*
 * Converts a TGA image held in memory into a BMP file image with 24-bit pixels. The header is
 * checked, a buffer of the final size is zero-filled and given a BMP header, and then the pixels
 * are decoded into it through a cursor that fills each padded row in turn. Stored rows go into the
 * BMP's rows in the order they appear, and the descriptor byte at offset 17 is not read. An
 * unsupported depth, or data that ends early, leaves the remaining pixels zero (black) rather than
 * failing.
 */
#include "assets/tga.h"

#include "persistence/endian.h"

namespace kadrex {

namespace {

constexpr size_t kTgaHeaderBytes = 18;
constexpr uint8_t kTypeRunLength = 10;

// Turns one stored pixel of `bytes` bytes (2, 3 or 4) into blue, green, red.
void ConvertPixel(const uint8_t* in, size_t bytes, uint8_t* out) {
    if (bytes == 2) {
        const uint16_t v = LoadLE16(in);
        // 16-bit pixels are read as three 5-bit fields, each shifted up by 3; for example 0x7FFF
        // gives 248 in every channel, and the top bit is ignored.
        out[0] = static_cast<uint8_t>((v & 0x1F) << 3);
        out[1] = static_cast<uint8_t>(((v >> 5) & 0x1F) << 3);
        out[2] = static_cast<uint8_t>(((v >> 10) & 0x1F) << 3);
    } else {
        // 24- and 32-bit pixels are already stored blue, green, red; the fourth byte of a 32-bit
        // pixel is dropped.
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
    }
}

// Walks the destination pixels in decoding order: left to right, then the next
// row up in the bitmap (the next stored row).
class CPixelCursor {
public:
    CPixelCursor(uint8_t* pixels, size_t width, size_t height, size_t stride)
        : pixels_(pixels), width_(width), height_(height), stride_(stride) {}

    bool Done() const { return row_ == height_; }
    // Writes one pixel and advances; the caller checks Done() first.
    void Put(const uint8_t* bgr) {
        // Each row starts stride bytes after the previous one, so any padding past 3 * width bytes
        // stays zero.
        uint8_t* p = pixels_ + row_ * stride_ + 3 * x_;
        p[0] = bgr[0];
        p[1] = bgr[1];
        p[2] = bgr[2];
        if (++x_ == width_) {
            x_ = 0;
            ++row_;
        }
    }

private:
    uint8_t* pixels_;
    size_t width_, height_, stride_;
    size_t x_ = 0, row_ = 0;
};

void DecodeUncompressed(std::span<const uint8_t> data, size_t bytes, CPixelCursor& cursor) {
    size_t pos = 0;
    uint8_t bgr[3];
    // pos never passes data.size(), so the subtraction cannot wrap around; a trailing partial
    // pixel is ignored.
    while (!cursor.Done() && data.size() - pos >= bytes) {
        ConvertPixel(data.data() + pos, bytes, bgr);
        pos += bytes;
        cursor.Put(bgr);
    }
}

void DecodeRunLength(std::span<const uint8_t> data, size_t bytes, CPixelCursor& cursor) {
    size_t pos = 0;
    uint8_t bgr[3];
    while (!cursor.Done() && pos < data.size()) {
        const uint8_t h = data[pos++];
        // The low seven bits hold the count minus one. For example, 0x83 repeats one pixel value
        // four times, and 0x03 is followed by four literal pixels.
        const size_t count = (h & 0x7F) + 1;
        if (h & 0x80) {
            // A run header with no complete pixel value after it ends decoding.
            if (data.size() - pos < bytes) {
                return;
            }
            ConvertPixel(data.data() + pos, bytes, bgr);
            pos += bytes;
            // A run that reaches past the last pixel is cut off at the image's end.
            for (size_t i = 0; i < count && !cursor.Done(); ++i) {
                cursor.Put(bgr);
            }
        } else {
            for (size_t i = 0; i < count; ++i) {
                if (data.size() - pos < bytes) {
                    return;
                }
                ConvertPixel(data.data() + pos, bytes, bgr);
                pos += bytes;
                // Pixels of the last packet beyond the image are read and dropped.
                if (!cursor.Done()) {
                    cursor.Put(bgr);
                }
            }
        }
    }
}

}  // namespace

void WriteDibHeader(uint8_t* out, uint32_t width, uint32_t height) {
    const uint32_t imageBytes = static_cast<uint32_t>(DibStride(width) * height);
    out[0] = 'B';
    out[1] = 'M';
    // The first size field is the whole file size (header plus pixel rows), and the field at
    // offset 10 is the offset of the pixel data.
    StoreLE32(out + 2, static_cast<uint32_t>(kDibHeaderBytes) + imageBytes);
    StoreLE32(out + 6, 0);
    StoreLE32(out + 10, static_cast<uint32_t>(kDibHeaderBytes));
    // 40 is the size of the info header; the height is stored as a positive value, so the rows run
    // bottom-up.
    StoreLE32(out + 14, 40);
    StoreLE32(out + 18, width);
    StoreLE32(out + 22, height);
    StoreLE16(out + 26, 1);
    StoreLE16(out + 28, 24);
    // Compression 0 means the pixels are stored uncompressed.
    StoreLE32(out + 30, 0);
    StoreLE32(out + 34, imageBytes);
    // The resolution and colour-count fields, and any bytes up to the end of the header, are
    // zeroed.
    for (size_t i = 38; i < kDibHeaderBytes; ++i) {
        out[i] = 0;
    }
}

std::optional<std::vector<uint8_t>> TgaToDib(std::span<const uint8_t> tga, size_t maxBytes) {
    if (tga.size() < kTgaHeaderBytes) {
        return std::nullopt;
    }
    const size_t idLength = tga[0];
    const uint8_t type = tga[2];
    // Reading the size as signed 16-bit turns values above 32767 negative, so they are rejected
    // together with zero.
    const auto width = static_cast<int16_t>(LoadLE16(tga.data() + 12));
    const auto height = static_cast<int16_t>(LoadLE16(tga.data() + 14));
    const uint8_t depth = tga[16];
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    // At most 32767 x 32767 pixels: the product fits size_t and the BMP's 32-bit size fields.
    const size_t stride = DibStride(static_cast<size_t>(width));
    const size_t total = kDibHeaderBytes + stride * static_cast<size_t>(height);
    // The size limit is checked before anything is allocated or decoded.
    if (total > maxBytes) {
        return std::nullopt;
    }

    std::vector<uint8_t> dib(total, 0);
    WriteDibHeader(dib.data(), static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    // Other depths still produce a valid BMP, with the header written and all pixels black.
    if (depth != 16 && depth != 24 && depth != 32) {
        return dib;
    }
    const size_t start = kTgaHeaderBytes + idLength;
    // When the ID field reaches the end of the file, decoding gets no data and the image stays
    // black.
    const std::span<const uint8_t> data =
        start < tga.size() ? tga.subspan(start) : std::span<const uint8_t>{};
    CPixelCursor cursor(dib.data() + kDibHeaderBytes, static_cast<size_t>(width),
                        static_cast<size_t>(height), stride);
    // Type 10 is decoded as run-length packets, and every other type as raw pixels; depth / 8
    // gives 2, 3 or 4 bytes per pixel.
    if (type == kTypeRunLength) {
        DecodeRunLength(data, depth / 8, cursor);
    } else {
        DecodeUncompressed(data, depth / 8, cursor);
    }
    return dib;
}

}  // namespace kadrex
