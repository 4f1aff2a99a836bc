#pragma once
// The club's "Tenue" page without its widgets: the two kits' design numbers and sixteen colour
// swatches, the club kit chosen from "ClubIDs.txt", the four preview choices and what the
// preview is sent; and the colour picker "Choix équipement" with its cell geometry.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/kit.h"
#include "assets/rendermanager.h"

namespace kadrex {

class CBaseTextFile;

// --- the colour picker: 64 cells of 24 x 20 pixels, 8 x 8 at a pitch of 26 x 22 from (4, 4) ---
inline constexpr int kPickerColumns = 8;
inline constexpr int kPickerRows = 8;
inline constexpr int kPickerOrigin = 4;
inline constexpr int kPickerCellWidth = 24;
inline constexpr int kPickerCellHeight = 20;
inline constexpr int kPickerPitchX = 26;
inline constexpr int kPickerPitchY = 22;
// The picker's grid area, the margin on both sides included.
inline constexpr int kPickerWidth = 2 * kPickerOrigin + kPickerColumns * kPickerPitchX;
inline constexpr int kPickerHeight = 2 * kPickerOrigin + kPickerRows * kPickerPitchY;

struct SPickerCell {
    int x = 0;
    int y = 0;
    int width = kPickerCellWidth;
    int height = kPickerCellHeight;
};
// Where the cell of palette index 0..63 is drawn.
SPickerCell PickerCellRect(int index);
// The palette index a click at (x, y) chooses: column (x - 4) div 26 and row (y - 4) div 22;
// nothing left of or above the origin, in the gap behind a cell ((x - 4) mod 26 above 24,
// (y - 4) mod 22 above 20) or outside the grid.
std::optional<int> PickerIndexAt(int x, int y);

// --- the kit page ---
enum class EKitPreview { kHome, kAway, kClubHome, kClubAway };

// The sixteen swatches: shirt home 3, shirt away 3, shorts home 3, shorts away 3, socks home
// 2, socks away 2.
inline constexpr int kKitSwatchCount = 16;
struct SSwatchPlace {
    int kit;     // 0 home, 1 away
    int slot;    // CKit::ESlot
    int colour;  // 0..2
};
SSwatchPlace SwatchPlace(int swatch);

// The kit description of kit 0 (home) or 1 (away) with its colours as palette indexes: the
// designs, shirt colours 3, shorts colours 3, socks colours 2, then 0, 1, 0, 0.
SKitDescription KitDescription(const CKit& kit, int which);
// The same with each colour turned into 0xFF000000 + RRGGBB (KitColourToArgb).
SKitDescription KitDescriptionArgb(const CKit& kit, int which);
// The player view block of the kit page: 1, 1, 1, 1, 1, the kit variant (0 home, 4 away), 180,
// the club kit id (0 for none), then no particular player.
SPlayerView KitPageView(int which, uint32_t clubKitId);

// The result of typing into a design's number field.
struct SDesignInput {
    int value = 1;                           // what the slider takes
    std::optional<std::string> replacement;  // the field's new text, when the number was too big
};
// A number below the minimum counts as the minimum (text that holds no number too); one above
// the maximum is the maximum, and the field then shows the maximum.
SDesignInput ParseDesignInput(std::string_view text, int maximum);
// The highest design number of CKit::EDesign `design`: 42, 13 or 4.
int DesignMaximum(int design);

class CKitPageModel {
public:
    explicit CKitPageModel(const CKit& kit) { Load(kit); }

    // Shows `kit` (the record after an edit or an undo); the preview choice stays unless it was
    // a club-kit preview and the kit no longer has a club kit.
    void Load(const CKit& kit);

    // The design number of kit 0..1 and CKit::EDesign `design`, within 1..maximum.
    int Design(int which, int design) const;
    void SetDesign(int which, int design, int value);
    uint8_t SwatchColour(int swatch) const;
    void SetSwatchColour(int swatch, int index);

    uint32_t ClubKit() const { return kit_.clubKitId; }
    // Choosing a club kit switches the preview to "Domicile d'origine", choosing none (0) to
    // "Domicile".
    void SetClubKit(uint32_t id);
    // "Domicile d'origine" and "Extérieur d'origine" are offered while a club kit is chosen.
    bool ClubPreviewsOffered() const { return kit_.clubKitId > 0; }
    EKitPreview Preview() const { return preview_; }
    // A club-kit preview without a club kit is refused.
    void SetPreview(EKitPreview preview);

    // The kit as the page shows it, as it goes into the record: both kits' designs (within their
    // ranges) and colours (the socks' third colour 0), the club kit; slot 1 as loaded.
    CKit Result() const { return kit_; }

    // What the preview is sent when the page opens: the home kit with colours as 0xFF000000 +
    // RRGGBB and its view block. It counts as sent.
    std::pair<SKitDescription, SPlayerView> BeginPreview();
    // What the preview must be sent now, or nothing when the shown kit, the club kit and the
    // preview choice are what was last sent.
    std::optional<std::pair<SKitDescription, SPlayerView>> PreviewUpdate();
    // Forgets what was sent (the preview was drawing something else meanwhile).
    void ForgetSent() { sent_.reset(); }

private:
    struct SSent {
        SKitDescription kit;
        uint32_t clubKit;
        EKitPreview preview;
        friend bool operator==(const SSent&, const SSent&) = default;
    };
    SSent Current() const;

    CKit kit_;
    EKitPreview preview_ = EKitPreview::kHome;
    std::optional<SSent> sent_;
};

// The club-kit list "Equipement orig.": every entry of the table (name, id), sorted by name
// with `less` (byte order when empty).
struct SChoiceLine {
    std::string text;  // Windows-1252
    int32_t value = 0;
};
std::vector<SChoiceLine> ClubKitLines(
    const CBaseTextFile& clubKits,
    const std::function<bool(std::string_view, std::string_view)>& less = {});

}  // namespace kadrex
