/*
 * Supports the kit page: the geometry of the colour picker, the mapping of the page's swatches
 * onto CKit colour slots, the parsing of design input, and the club kit choice list. CKitPageModel
 * keeps an edited copy of a kit and the chosen preview. In sent_ it remembers what the preview
 * last received. BeginPreview starts the preview on the home kit. PreviewUpdate then returns a
 * description and a view only when Current() differs from sent_, so callers can poll it after
 * every change.
 */
#include "assets/kitpagemodel.h"

#include <algorithm>
#include <charconv>

#include "persistence/basetextfile.h"

namespace kadrex {

// Cells fill one row of kPickerColumns before moving down: index i lies in column i %
// kPickerColumns of row i / kPickerColumns.
SPickerCell PickerCellRect(int index) {
    SPickerCell cell;
    cell.x = kPickerOrigin + (index % kPickerColumns) * kPickerPitchX;
    cell.y = kPickerOrigin + (index / kPickerColumns) * kPickerPitchY;
    return cell;
}

std::optional<int> PickerIndexAt(int x, int y) {
    // Points left of or above the origin are refused first, so the divisions below never see
    // negative values.
    if (x < kPickerOrigin || y < kPickerOrigin) {
        return std::nullopt;
    }
    const int dx = x - kPickerOrigin;
    const int dy = y - kPickerOrigin;
    const int column = dx / kPickerPitchX;
    const int row = dy / kPickerPitchY;
    // Points in the gap between cells, and points past the last column or row, give no index.
    if (dx % kPickerPitchX > kPickerCellWidth || dy % kPickerPitchY > kPickerCellHeight ||
        column >= kPickerColumns || row >= kPickerRows) {
        return std::nullopt;
    }
    return column + kPickerColumns * row;
}

SSwatchPlace SwatchPlace(int swatch) {
    // Swatch numbers out of range are clamped, not refused.
    swatch = std::clamp(swatch, 0, kKitSwatchCount - 1);
    if (swatch < 12) {
        // Shirt home, shirt away, shorts home, shorts away: three each.
        const int group = swatch / 3;
        return {group % 2, group < 2 ? CKit::kShirtColours : CKit::kShortsColours, swatch % 3};
    }
    return {(swatch - 12) / 2, CKit::kSocksColours, (swatch - 12) % 2};
}

SKitDescription KitDescription(const CKit& kit, int which) {
    // Any value of which other than 1 means the home kit.
    const size_t k = which == 1 ? 1 : 0;
    const auto& designs = kit.designs[k];
    const auto& colours = kit.colours[k];
    // Elements 3..10 are palette indexes that KitDescriptionArgb converts. The third socks colour
    // is not read.
    return {designs[0],
            designs[1],
            designs[2],
            colours[CKit::kShirtColours][0],
            colours[CKit::kShirtColours][1],
            colours[CKit::kShirtColours][2],
            colours[CKit::kShortsColours][0],
            colours[CKit::kShortsColours][1],
            colours[CKit::kShortsColours][2],
            colours[CKit::kSocksColours][0],
            colours[CKit::kSocksColours][1],
            0,
            1,
            0,
            0};
}

SKitDescription KitDescriptionArgb(const CKit& kit, int which) {
    SKitDescription description = KitDescription(kit, which);
    // Only the eight colours at indexes 3 through 10 are converted; the designs and the trailing
    // fields keep their values.
    for (size_t i = 3; i <= 10; ++i) {
        description[i] = static_cast<int32_t>(KitColourToArgb(description[i]));
    }
    return description;
}

SPlayerView KitPageView(int which, uint32_t clubKitId) {
    // Only the sixth field, 4 for the away kit and 0 otherwise, and the club kit id depend on the
    // arguments.
    return {1, 1, 1, 1, 1, which == 1 ? 4 : 0, 180, static_cast<int32_t>(clubKitId), 0, 0, 0};
}

int DesignMaximum(int design) {
    switch (design) {
        case CKit::kShorts:
            return kShortsDesignMax;
        case CKit::kSocks:
            return kSocksDesignMax;
        default:
            return kShirtDesignMax;
    }
}

SDesignInput ParseDesignInput(std::string_view text, int maximum) {
    // Only leading spaces are skipped. from_chars takes '-' but not '+' and stops at the first
    // non-digit, so "12a" reads 12.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    (void)end;
    SDesignInput input;
    // Overflow is settled by sign: a huge negative number later becomes 1, a huge positive one the
    // maximum.
    if (error == std::errc::result_out_of_range) {
        number = text.starts_with('-') ? 0 : maximum + 1LL;
    } else if (error != std::errc()) {
        number = 0;
    }
    // Only a value above the maximum gets replacement text for the field; 0, negatives and
    // unreadable text become 1 without any.
    if (number > maximum) {
        input.value = maximum;
        input.replacement = std::to_string(maximum);
    } else {
        input.value = static_cast<int>(std::max(1LL, number));
    }
    return input;
}

// Loading clamps every design into 1..maximum, whereas LimitToRanges keeps 0.
void CKitPageModel::Load(const CKit& kit) {
    kit_ = kit;
    for (auto& designs : kit_.designs) {
        for (int d = 0; d < 3; ++d) {
            designs[static_cast<size_t>(d)] = static_cast<uint8_t>(
                std::clamp<int>(designs[static_cast<size_t>(d)], 1, DesignMaximum(d)));
        }
    }
    for (auto& colours : kit_.colours) {
        // Zeroed because SwatchPlace never reaches the third socks colour.
        colours[CKit::kSocksColours][2] = 0;
    }
    // A club preview with no club kit falls back to the home preview.
    if (kit_.clubKitId == 0 &&
        (preview_ == EKitPreview::kClubHome || preview_ == EKitPreview::kClubAway)) {
        preview_ = EKitPreview::kHome;
    }
}

int CKitPageModel::Design(int which, int design) const {
    return kit_.designs[which == 1 ? 1 : 0][static_cast<size_t>(std::clamp(design, 0, 2))];
}

void CKitPageModel::SetDesign(int which, int design, int value) {
    design = std::clamp(design, 0, 2);
    kit_.designs[which == 1 ? 1 : 0][static_cast<size_t>(design)] =
        static_cast<uint8_t>(std::clamp(value, 1, DesignMaximum(design)));
}

uint8_t CKitPageModel::SwatchColour(int swatch) const {
    const SSwatchPlace place = SwatchPlace(swatch);
    return kit_.colours[static_cast<size_t>(place.kit)][static_cast<size_t>(place.slot)]
                       [static_cast<size_t>(place.colour)];
}

void CKitPageModel::SetSwatchColour(int swatch, int index) {
    const SSwatchPlace place = SwatchPlace(swatch);
    kit_.colours[static_cast<size_t>(place.kit)][static_cast<size_t>(place.slot)]
                [static_cast<size_t>(place.colour)] =
        static_cast<uint8_t>(std::clamp(index, 0, kKitPaletteSize - 1));
}

void CKitPageModel::SetClubKit(uint32_t id) {
    kit_.clubKitId = id;
    // Choosing a club kit switches to its home preview; id 0 clears the choice and goes back to
    // home.
    preview_ = id > 0 ? EKitPreview::kClubHome : EKitPreview::kHome;
}

void CKitPageModel::SetPreview(EKitPreview preview) {
    // Club previews are ignored while ClubPreviewsOffered is false, and the current choice stays.
    if ((preview == EKitPreview::kClubHome || preview == EKitPreview::kClubAway) &&
        !ClubPreviewsOffered()) {
        return;
    }
    preview_ = preview;
}

CKitPageModel::SSent CKitPageModel::Current() const {
    const bool away = preview_ == EKitPreview::kAway || preview_ == EKitPreview::kClubAway;
    return {KitDescriptionArgb(kit_, away ? 1 : 0), kit_.clubKitId, preview_};
}

std::pair<SKitDescription, SPlayerView> CKitPageModel::BeginPreview() {
    const SKitDescription home = KitDescriptionArgb(kit_, 0);
    // Recording the home kit as sent makes the first PreviewUpdate return nothing while the home
    // preview is unchanged.
    sent_ = SSent{home, kit_.clubKitId, EKitPreview::kHome};
    if (preview_ != EKitPreview::kHome) {
        sent_.reset();  // the page opened on another choice: it follows at once
    }
    // The first view never shows the club kit, whatever is chosen.
    return {home, KitPageView(0, 0)};
}

std::optional<std::pair<SKitDescription, SPlayerView>> CKitPageModel::PreviewUpdate() {
    const SSent current = Current();
    // Nothing is returned while the preview already has the current kit, club kit id and choice.
    if (sent_ && *sent_ == current) {
        return std::nullopt;
    }
    sent_ = current;
    const bool away = preview_ == EKitPreview::kAway || preview_ == EKitPreview::kClubAway;
    const bool clubKit = preview_ == EKitPreview::kClubHome || preview_ == EKitPreview::kClubAway;
    return std::pair{current.kit, KitPageView(away ? 1 : 0, clubKit ? kit_.clubKitId : 0)};
}

std::vector<SChoiceLine> ClubKitLines(
    const CBaseTextFile& clubKits,
    const std::function<bool(std::string_view, std::string_view)>& less) {
    std::vector<SChoiceLine> lines;
    for (uint32_t i = 0; i < clubKits.Count(); ++i) {
        lines.push_back({clubKits.Text(i), clubKits.Number(i)});
    }
    std::stable_sort(lines.begin(), lines.end(), [&](const SChoiceLine& a, const SChoiceLine& b) {
        // Without a comparison the names are ordered by plain bytes; stable_sort keeps table order
        // for names that compare equal.
        return less ? less(a.text, b.text) : a.text < b.text;
    });
    return lines;
}

}  // namespace kadrex
