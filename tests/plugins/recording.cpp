// A renderer plug-in for the render manager's tests: it records every slot call with its
// arguments, one line each, and at each Tick fills the surface it was given with one colour.
// The test reads the record through RecordedCalls() from the same loaded module.
#include <cstdint>
#include <cstdio>
#include <string>

#include "assets/rendererplugin.h"

namespace {

// The module's record outlives the plug-in object, so that the test can see the Release.
std::string& Record() {
    // A function-local static is built on first use and lives as long as the module, so GetPlugin,
    // Release and RecordedCalls all share this one string.
    static std::string record;
    return record;
}

// Every record line ends in a newline, so a test can compare the record against lines joined with
// "\n".
void Line(const std::string& text) {
    Record() += text;
    Record() += '\n';
}

// Joins the first `count` values with commas, so {1,2,3} with count 3 gives "1,2,3". A null array
// is logged as "null", so a call without a description is still recorded.
std::string Values(const int32_t* values, int count) {
    if (values == nullptr) {
        return "null";
    }
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(values[i]);
    }
    return text;
}

// The struct derives from the interface type so that Self can cast back. Init sets surface and
// Tick reads it; fill is the colour Tick writes into every pixel.
struct SRecordingPlugin : KadrexRendererPlugin {
    KadrexRenderSurface* surface = nullptr;
    uint32_t fill = 0xFF102030;
};

SRecordingPlugin& Self(KadrexRendererPlugin* plugin) {
    return *static_cast<SRecordingPlugin*>(plugin);
}

void Reserved(KadrexRendererPlugin*) {
    Line("Reserved");
}
// The line is logged before the delete, so the record shows the Release after the object is gone.
void Release(KadrexRendererPlugin* plugin) {
    Line("Release");
    delete &Self(plugin);
}
void Init(KadrexRendererPlugin* plugin, KadrexRenderSurface* surface) {
    Self(plugin).surface = surface;
    // A null surface is logged as "Init null -1x-1".
    Line(std::string("Init ") + (surface != nullptr ? "surface" : "null") + " " +
         std::to_string(surface != nullptr ? surface->width : -1) + "x" +
         std::to_string(surface != nullptr ? surface->height : -1));
}
void Kit(const char* name, const int32_t* kit, const int32_t* view) {
    Line(std::string(name) + " " + Values(kit, KADREX_KIT_DESCRIPTION_SIZE) + " / " +
         Values(view, KADREX_PLAYER_VIEW_SIZE));
}
void BeginKit(KadrexRendererPlugin*, const int32_t* kit, const int32_t* view) {
    Kit("BeginKit", kit, view);
}
void SetKit(KadrexRendererPlugin*, const int32_t* kit, const int32_t* view) {
    Kit("SetKit", kit, view);
}
void SetPlayer(KadrexRendererPlugin*, const int32_t* kit, const int32_t* view) {
    Kit("SetPlayer", kit, view);
}
// Tick uses the surface stored by Init, so Init must have been called first. Rows are found by
// stride in bytes rather than by width: with width 3 and stride 16, row 1 starts 16 bytes in, and
// the 4 bytes after each row's pixels stay as they were.
void Tick(KadrexRendererPlugin* plugin) {
    KadrexRenderSurface* surface = Self(plugin).surface;
    Line("Tick " + std::to_string(surface->width) + "x" + std::to_string(surface->height));
    for (int y = 0; y < surface->height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(surface->pixels) +
                                                y * surface->stride);
        for (int x = 0; x < surface->width; ++x) {
            row[x] = Self(plugin).fill;
        }
    }
}
void SetBackground(KadrexRendererPlugin*, uint32_t colour) {
    char text[32];
    std::snprintf(text, sizeof text, "SetBackground %08X", colour);
    Line(text);
}

// The entries follow the field order of KadrexRendererSlots, one function per slot.
const KadrexRendererSlots kSlots = {&Reserved, &Release,   &Init, &BeginKit,
                                    &SetKit,   &SetPlayer, &Tick, &SetBackground};

}  // namespace

// Each call allocates a new object, which its Release slot later deletes.
extern "C" __attribute__((visibility("default"))) void GetPlugin(KadrexRendererPlugin** plugin) {
    Line("GetPlugin");
    auto* made = new SRecordingPlugin;
    made->slotTable = &kSlots;
    *plugin = made;
}

// The pointer stays valid only until the record next changes.
extern "C" __attribute__((visibility("default"))) const char* RecordedCalls() {
    return Record().c_str();
}

extern "C" __attribute__((visibility("default"))) void ClearRecordedCalls() {
    Record().clear();
}
