#pragma once
// The player figure as a mesh of triangles: body parts are tubes with elliptical cross-sections
// (torso, hips, limbs, neck, shoes) and ellipsoids (head, shoulders), sized by the player's
// height and weight. Each vertex carries where it lies on its part (u around, v along) and how
// far it is from the figure's middle, which the part's colouring reads.

#include <cstdint>
#include <vector>

#include "looks.h"
#include "vecmath.h"

namespace kadrex::renderer {

struct SVertex {
    Vec3 position;  // cm; feet on y = 0, the figure faces +z
    Vec3 normal;
    float u = 0;
    float v = 0;
    float side = 0;
};

struct SMesh {
    std::vector<SVertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
    std::vector<EPart> parts;       // one per triangle
};

SMesh BuildFigure(const SPlayerLook& look);

}  // namespace kadrex::renderer
