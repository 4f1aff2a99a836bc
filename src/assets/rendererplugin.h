/*
 * The renderer plug-in interface: how the editor's 3D preview talks to the module that draws
 * it. Write a plug-in against this header alone; it is plain C, so any compiler will do.
 *
 * The module
 *   A shared library named "Renderer.so", lying beside the editor's executables. The editor
 *   loads it with dlopen at start-up and looks up one exported function:
 *
 *       extern "C" void GetPlugin(KadrexRendererPlugin** plugin);
 *
 *   GetPlugin stores the address of a newly made plug-in object in *plugin. The editor keeps
 *   that object until it calls its Release slot, and unloads the module only afterwards.
 *   A module without GetPlugin is not a renderer: the editor then runs without a preview.
 *
 * The object
 *   A plug-in object begins with a pointer to a table of eight slots (slotTable), in this
 *   order. Every slot is called with the object as its first argument; results are not used.
 *   All calls come from the editor's user-interface thread, one at a time.
 *
 *     0  reserved       never called; may be null.
 *     1  Release        destroys the object. Called once, before the module is unloaded.
 *     2  Init           called once, right after GetPlugin, with the render surface. The
 *                       plug-in draws into that surface from then on. The surface is the
 *                       editor's: the plug-in keeps the pointer, never frees it, and reads its
 *                       fields again at each Tick, because the editor moves the surface from one
 *                       view to another (its size and pixels change; a width or height of 0
 *                       means that no view shows it, and nothing is drawn).
 *     3  BeginKit       a kit view opens: the kit description of its home kit and the player
 *                       view block. Colours are 0xFF000000 + RRGGBB.
 *     4  SetKit         the kit shown by the kit view changed. Colours as for BeginKit.
 *     5  SetPlayer      the appearance view shows a player or one of his looks changed.
 *                       Colours are kit palette indexes 0..63 (the table below).
 *     6  Tick           every 50 ms while a view with a preview is visible: advance the
 *                       animation and draw one whole frame into the surface. The editor shows
 *                       the surface's pixels right after this call returns.
 *     7  SetBackground  once when a view opens: the colour to clear each frame with, as
 *                       0xAARRGGBB (the alpha byte is not used): 0x00C0C0C0 from the kit view,
 *                       0xFF2020C0 from the appearance view.
 *
 * The render surface
 *   width x height pixels, rows top-down, each row `stride` bytes apart; each pixel one
 *   32-bit value 0xAARRGGBB in the machine's byte order. Write every pixel with alpha 0xFF.
 *
 * The kit description (15 values)
 *   0 shirt design 1..42, 1 shorts design 1..13, 2 socks design 1..4 (a plug-in should limit
 *   other values to these ranges); 3..5 the shirt's three colours, 6..8 the shorts' three
 *   colours, 9..10 the socks' two colours; 11 is 0 or -1, 12 is 1, 13 and 14 are 0.
 *
 * The player view block (11 values; a plug-in that reads only the first 8 works unchanged)
 *   index  appearance view                    kit view
 *   0      face id (an entry of faceIDs.txt)  1
 *   1      hair style 1..38                   1
 *   2      hair colour 1..5                   1
 *   3      beard type 1..6                    1
 *   4      face type 1..40                    1
 *   5      0                                  kit variant: 0 home, 4 away
 *   6      180                                180
 *   7      club kit id of the player's club,  club kit id when a club-kit preview is chosen,
 *          -1 when it has none                else 0
 *   8      height in cm (150..220)            0 (no particular player)
 *   9      weight in kg (50..150)             0
 *   10     1 when the player wears long       0
 *          sleeves, else 0
 *
 *   Hair colours: 1 dark brown, 2 brown, 3 light brown, 4 blond, 5 red. Beard types: 1 none,
 *   2 chin tuft, 3 moustache, 4 unshaven, 5 goatee, 6 full beard. Face types: 1..7 and
 *   26..34 European, 8..13 Asian, 14..19 African, 20..25 and 35..40 southern.
 */
#ifndef KADREX_ASSETS_RENDERERPLUGIN_H
#define KADREX_ASSETS_RENDERERPLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The name of the function the module exports. */
#define KADREX_RENDERER_ENTRY_POINT "GetPlugin"
/* The module's file name beside the executables. */
#define KADREX_RENDERER_FILE "Renderer.so"

enum {
    KADREX_KIT_DESCRIPTION_SIZE = 15,
    KADREX_PLAYER_VIEW_SIZE = 11,
    KADREX_KIT_PALETTE_SIZE = 64
};

/* Indexes of the player view block. */
enum {
    KADREX_VIEW_FACE_ID = 0,
    KADREX_VIEW_HAIR_STYLE = 1,
    KADREX_VIEW_HAIR_COLOUR = 2,
    KADREX_VIEW_BEARD_TYPE = 3,
    KADREX_VIEW_FACE_TYPE = 4,
    KADREX_VIEW_KIT_VARIANT = 5,
    KADREX_VIEW_FIXED_180 = 6,
    KADREX_VIEW_CLUB_KIT = 7,
    KADREX_VIEW_HEIGHT = 8,
    KADREX_VIEW_WEIGHT = 9,
    KADREX_VIEW_LONG_SLEEVES = 10
};

typedef struct KadrexRenderSurface {
    int32_t width;
    int32_t height;
    int32_t stride; /* bytes from one row to the next */
    uint32_t* pixels;
} KadrexRenderSurface;

typedef struct KadrexRendererPlugin KadrexRendererPlugin;

typedef struct KadrexRendererSlots {
    void (*reserved)(KadrexRendererPlugin* self);
    void (*release)(KadrexRendererPlugin* self);
    void (*init)(KadrexRendererPlugin* self, KadrexRenderSurface* surface);
    void (*beginKit)(KadrexRendererPlugin* self, const int32_t* kit, const int32_t* view);
    void (*setKit)(KadrexRendererPlugin* self, const int32_t* kit, const int32_t* view);
    void (*setPlayer)(KadrexRendererPlugin* self, const int32_t* kit, const int32_t* view);
    void (*tick)(KadrexRendererPlugin* self);
    void (*setBackground)(KadrexRendererPlugin* self, uint32_t colour);
} KadrexRendererSlots;

struct KadrexRendererPlugin {
    const KadrexRendererSlots* slotTable;
};

typedef void (*KadrexGetPluginFunction)(KadrexRendererPlugin** plugin);

/* The 64 kit colours as 0xRRGGBB; SetPlayer's colours index this table. Index i is the cell in
 * column i mod 8 and row i div 8 of the editor's colour picker. */
static const uint32_t kKadrexKitPalette[KADREX_KIT_PALETTE_SIZE] = {
    0xFF5555, 0x0EB102, 0x01BADC, 0xFFF000, 0xAC7928, 0x98CED8, 0xDC0191, 0xFFFFFF,
    0xFF0000, 0x0B9201, 0x019DB9, 0xFFD200, 0x896020, 0x779DA4, 0xDC01B5, 0xE6E3E3,
    0xE30404, 0x087400, 0x00758B, 0xFFC000, 0x62420F, 0x5D7B80, 0xDC01D4, 0xC9C9C9,
    0xC90000, 0x02B165, 0x009CFF, 0xFFA200, 0xB96D35, 0x90CA88, 0xCA01DC, 0xAAA7A7,
    0xB00202, 0x00602B, 0x0060FF, 0xFF8A00, 0x995B2E, 0x678E62, 0xB001DC, 0x808080,
    0x950000, 0x79940D, 0x0223CC, 0xFF7200, 0x77441E, 0x486444, 0x9601DC, 0x5F5F5F,
    0x790000, 0x516500, 0x4200FF, 0xFF5400, 0xAC8B28, 0xFFEC94, 0x8201DC, 0x383838,
    0x5C0000, 0x2E3D00, 0x3205B4, 0xFF2400, 0x7B631B, 0xC9BA73, 0x5C009C, 0x000000,
};

#ifdef __cplusplus
}
#endif

#endif /* KADREX_ASSETS_RENDERERPLUGIN_H */
