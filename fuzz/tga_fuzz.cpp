// Decodes arbitrary bytes as a TGA picture and as a BMP file. A decoded TGA block
// must read back as a BMP and write out to the same bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "assets/dibimage.h"
#include "assets/tga.h"

namespace {

// Small enough that a header asking for a huge picture cannot slow the run down.
constexpr size_t kLimit = size_t{256} << 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);

    const std::optional<std::vector<uint8_t>> dib = kadrex::TgaToDib(bytes, kLimit);
    if (dib) {
        if (dib->size() > kLimit) {
            __builtin_trap();
        }
        const std::optional<kadrex::CDibImage> image = kadrex::CDibImage::FromBmp(*dib, kLimit);
        if (!image || image->ToBmp() != *dib) {
            __builtin_trap();
        }
    }

    const std::optional<kadrex::CDibImage> bmp = kadrex::CDibImage::FromBmp(bytes, kLimit);
    if (bmp) {
        const std::vector<uint8_t> again = bmp->ToBmp();
        const std::optional<kadrex::CDibImage> reread = kadrex::CDibImage::FromBmp(again, kLimit);
        if (!reread || reread->ToBmp() != again) {
            __builtin_trap();
        }
        if (bmp->Width() > 0) {
            const kadrex::SRgb corner = bmp->PixelAt(bmp->Width() - 1, bmp->Height() - 1);
            (void)corner;
        }
    }
    return 0;
}
