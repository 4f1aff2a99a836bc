// The plug-in object the editor obtains through GetPlugin: it keeps the kit and the player's
// looks from the editor's calls, rebuilds the figure when the looks change its shape, and at
// each Tick draws one frame into the editor's surface and turns the figure a little further.
#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>

#include "assets/rendererplugin.h"
#include "figure.h"
#include "looks.h"
#include "painter.h"
#include "vecmath.h"

namespace kadrex::renderer {

namespace {

// The figure turns once in about seven seconds at the editor's 50 ms ticks.
constexpr float kTurnPerTick = 2.5f * kPi / 180.0f;
// The first frame shows the figure a little turned, so that it looks solid at once.
constexpr float kFirstAngle = -20.0f * kPi / 180.0f;

// Keeps the low 24 bits and drops the top byte, so 0x7F336699 gives 0x336699.
uint32_t FromArgb(int32_t value) {
    return static_cast<uint32_t>(value) & 0xFFFFFFu;
}

// Any index outside 0..KADREX_KIT_PALETTE_SIZE - 1, negative ones included, gives 0xFFFFFF instead
// of reading the palette.
uint32_t FromPaletteIndex(int32_t index) {
    if (index < 0 || index >= KADREX_KIT_PALETTE_SIZE) {
        return 0xFFFFFF;
    }
    return kKadrexKitPalette[index];
}

// Slot functions get the base pointer and cast it back with Self, so only objects made by
// GetPlugin may be passed to them.
class CRendererPlugin : public KadrexRendererPlugin {
public:
    // The default look's figure is built here so that a Tick before any kit call still has a mesh
    // to draw.
    CRendererPlugin() {
        slotTable = &kSlots;
        mesh_ = BuildFigure(player_);
    }

private:
    static CRendererPlugin& Self(KadrexRendererPlugin* plugin) {
        return *static_cast<CRendererPlugin*>(plugin);
    }

    // kit holds three design numbers at 0..2 and eight colours at 3..10. A null kit changes
    // nothing, the look included; a null view keeps the current look.
    void TakeKit(const int32_t* kit, const int32_t* view, bool paletteIndexes) {
        if (kit == nullptr) {
            return;
        }
        const auto colour = [&](int i) {
            return paletteIndexes ? FromPaletteIndex(kit[i]) : FromArgb(kit[i]);
        };
        // A shirt of 0 becomes 1 and one of 50 becomes 42.
        kit_.shirt = std::clamp(kit[0], 1, 42);
        kit_.shorts = std::clamp(kit[1], 1, 13);
        kit_.socks = std::clamp(kit[2], 1, 4);
        kit_.shirtColours = {colour(3), colour(4), colour(5)};
        kit_.shortsColours = {colour(6), colour(7), colour(8)};
        kit_.socksColours = {colour(9), colour(10)};
        if (view != nullptr) {
            SPlayerLook look;
            look.hairStyle = view[KADREX_VIEW_HAIR_STYLE];
            look.hairColour = view[KADREX_VIEW_HAIR_COLOUR];
            look.beard = view[KADREX_VIEW_BEARD_TYPE];
            look.faceType = view[KADREX_VIEW_FACE_TYPE];
            // A height or weight of 0 or less counts as unset and becomes 180 or 75.
            look.height = view[KADREX_VIEW_HEIGHT] > 0 ? view[KADREX_VIEW_HEIGHT] : 180;
            look.weight = view[KADREX_VIEW_WEIGHT] > 0 ? view[KADREX_VIEW_WEIGHT] : 75;
            look.longSleeves = view[KADREX_VIEW_LONG_SLEEVES] != 0;
            SetLook(look);
        }
    }

    // Only height, weight, sleeves or the shape of the hair style (kind, volume, front, back)
    // rebuild the mesh; hair colour, beard or face keep it. Both styles are looked up before
    // player_ is overwritten.
    void SetLook(const SPlayerLook& look) {
        const SHairStyle before = HairStyleOf(player_.hairStyle);
        const SHairStyle after = HairStyleOf(look.hairStyle);
        const bool reshape = look.height != player_.height || look.weight != player_.weight ||
                             look.longSleeves != player_.longSleeves || before.kind != after.kind ||
                             before.volume != after.volume || before.front != after.front ||
                             before.back != after.back;
        player_ = look;
        if (reshape) {
            mesh_ = BuildFigure(player_);
        }
    }

    // The angle turns even without a surface and is pulled back by a full turn once past pi.
    void Frame() {
        if (surface_ != nullptr) {
            painter_.Draw(mesh_, kit_, player_, angle_, background_, *surface_);
        }
        angle_ += kTurnPerTick;
        if (angle_ > kPi) {
            angle_ -= 2.0f * kPi;
        }
    }

    static void Reserved(KadrexRendererPlugin*) {}
    static void Release(KadrexRendererPlugin* plugin) { delete &Self(plugin); }
    // The surface is stored, not owned; a null surface stops drawing but not turning.
    static void Init(KadrexRendererPlugin* plugin, KadrexRenderSurface* surface) {
        Self(plugin).surface_ = surface;
    }
    // Only a new kit restarts from the first angle; SetPlayer alone reads the colours as palette
    // indexes.
    static void BeginKit(KadrexRendererPlugin* plugin, const int32_t* kit, const int32_t* view) {
        Self(plugin).angle_ = kFirstAngle;
        Self(plugin).TakeKit(kit, view, false);
    }
    static void SetKit(KadrexRendererPlugin* plugin, const int32_t* kit, const int32_t* view) {
        Self(plugin).TakeKit(kit, view, false);
    }
    static void SetPlayer(KadrexRendererPlugin* plugin, const int32_t* kit, const int32_t* view) {
        Self(plugin).TakeKit(kit, view, true);
    }
    static void Tick(KadrexRendererPlugin* plugin) { Self(plugin).Frame(); }
    static void SetBackground(KadrexRendererPlugin* plugin, uint32_t colour) {
        Self(plugin).background_ = colour & 0xFFFFFFu;
    }

    // Aggregate initialisation fills the slot table in field order, so this order decides which
    // function each slot calls.
    static constexpr KadrexRendererSlots kSlots = {&Reserved, &Release,   &Init, &BeginKit,
                                                   &SetKit,   &SetPlayer, &Tick, &SetBackground};

    KadrexRenderSurface* surface_ = nullptr;
    SKitLook kit_;
    SPlayerLook player_;
    SMesh mesh_;
    CFramePainter painter_;
    float angle_ = kFirstAngle;
    uint32_t background_ = 0xC0C0C0;
};

}  // namespace

}  // namespace kadrex::renderer

// A null out-pointer is ignored; a failed nothrow allocation leaves *plugin null.
extern "C" __attribute__((visibility("default"))) void GetPlugin(KadrexRendererPlugin** plugin) {
    if (plugin == nullptr) {
        return;
    }
    *plugin = new (std::nothrow) kadrex::renderer::CRendererPlugin();
}
