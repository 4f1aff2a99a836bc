#pragma once
// Decoded pictures (badges, stadium pictures) as Qt images.

#include <QImage>
#include <optional>
#include <string_view>

#include "assets/badges.h"
#include "assets/dibimage.h"

namespace kadrex {

QImage ToQImage(const CDibImage& picture);

// The badge picture of `badgePath` (LoadBadgeImage); a missing picture is no error a view
// reports by a message, so none is shown.
std::optional<QImage> LoadBadgePicture(const SBadgePlaces& places, std::string_view badgePath);

}  // namespace kadrex
