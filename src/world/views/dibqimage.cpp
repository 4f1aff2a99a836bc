/*
 * Converts a decoded picture into a 32-bit RGB QImage one pixel at a time. It also loads a badge
 * picture directly into that form, returning nothing when the loader returns nothing.
 */
#include "world/views/dibqimage.h"

namespace kadrex {

QImage ToQImage(const CDibImage& picture) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        // In Format_RGB32, each scan line is a row of QRgb values, so it can be written as an
        // array; qRgb makes every pixel opaque.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x) {
            const SRgb rgb = picture.PixelAt(x, y);
            line[x] = qRgb(rgb.red, rgb.green, rgb.blue);
        }
    }
    return image;
}

std::optional<QImage> LoadBadgePicture(const SBadgePlaces& places, std::string_view badgePath) {
    const std::optional<CDibImage> picture = LoadBadgeImage(places, badgePath);
    if (!picture) {
        return std::nullopt;
    }
    return ToQImage(*picture);
}

}  // namespace kadrex
