#pragma once
// Draws one frame: the background with the figure's shadow, then the figure's triangles,
// turned about its upright axis, seen in a mild perspective, lit from the upper left, with a
// depth buffer.

#include <cstdint>
#include <vector>

#include "assets/rendererplugin.h"
#include "figure.h"
#include "looks.h"

namespace kadrex::renderer {

class CFramePainter {
public:
    // Draws onto `surface`; a surface without pixels (or too small a stride) is left alone.
    // `angle` turns the figure (radians; 0 faces the viewer). `background` is 0xRRGGBB.
    void Draw(const SMesh& mesh, const SKitLook& kit, const SPlayerLook& player, float angle,
              uint32_t background, const KadrexRenderSurface& surface);

private:
    struct SScreenVertex {
        float x, y, depth, shade, u, v, side;
    };

    void DrawTriangle(const SScreenVertex& a, const SScreenVertex& b, const SScreenVertex& c,
                      EPart part, const SKitLook& kit, const SPlayerLook& player,
                      const KadrexRenderSurface& surface);

    std::vector<float> depth_;
    std::vector<SScreenVertex> screen_;
};

}  // namespace kadrex::renderer
