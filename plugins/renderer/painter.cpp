/*
 * Draws a figure mesh into a surface of 32-bit pixels in software. Draw checks the surface and
 * resets the depth buffer. It fills the background with an oval shadow, then turns, projects and
 * lights each vertex into screen_. It then hands each triangle and its part to DrawTriangle.
 * DrawTriangle skips triangles facing away, scans their clipped bounding box with edge functions,
 * keeps the nearest depth per pixel and colours the pixel through PartColour, scaled by the
 * blended lighting. depth_ and screen_ are members, so their storage is reused from frame to
 * frame.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "vecmath.h"

namespace kadrex::renderer {

namespace {

constexpr float kCameraDistance = 520.0f;  // cm from the figure's axis
constexpr float kEyeHeight = 110.0f;       // cm; the height that keeps its place on screen
constexpr float kAmbient = 0.36f;
constexpr float kDiffuse = 0.64f;

// stride counts bytes, so the row start is found on a byte pointer and only then taken as pixels.
uint32_t* Row(const KadrexRenderSurface& surface, int y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(surface.pixels) +
                                       static_cast<std::ptrdiff_t>(y) * surface.stride);
}

// Each channel is scaled and capped at 255; alpha is forced to opaque.
uint32_t Shaded(uint32_t rgb, float shade) {
    const auto channel = [&](int shift) {
        const float c = static_cast<float>((rgb >> shift) & 0xFF) * shade;
        return static_cast<uint32_t>(std::min(c, 255.0f)) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

}  // namespace

void CFramePainter::Draw(const SMesh& mesh, const SKitLook& kit, const SPlayerLook& player,
                         float angle, uint32_t background, const KadrexRenderSurface& surface) {
    const int width = surface.width;
    const int height = surface.height;
    // A row must hold width pixels of four bytes each, or rows would overlap.
    if (surface.pixels == nullptr || width <= 0 || height <= 0 ||
        surface.stride < width * static_cast<int>(sizeof(uint32_t))) {
        return;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Every pixel starts at the far limit, so the first triangle to cover it wins the depth test.
    depth_.assign(count, std::numeric_limits<float>::max());

    // The figure, up to 2.3 m tall with its arms out, fills the height or the width.
    const float scale =
        std::min(static_cast<float>(height) / 240.0f, static_cast<float>(width) / 110.0f);
    // A 480 by 400 surface gives scale min(480/240, 400/110) = 2 pixels per cm.
    const float middleX = static_cast<float>(width) * 0.5f;
    // The ground line sits 8 cm above the bottom edge.
    const float groundY = static_cast<float>(height) - 8.0f * scale;

    // The background and a soft shadow under the feet.
    const uint32_t clear = 0xFF000000u | (background & 0xFFFFFFu);
    const float shadowX = 34.0f * scale;
    const float shadowY = 7.0f * scale;
    for (int y = 0; y < height; ++y) {
        uint32_t* row = Row(surface, y);
        const float dy = (static_cast<float>(y) + 0.5f - groundY) / shadowY;
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = clear;
            // The shadow is an ellipse with half axes of 34 by 7 cm around the feet; d = 0 at its
            // centre gives 0.7 (darkest), rising to 1.0 at its rim.
            if (dy > -1.0f && dy < 1.0f) {
                const float dx = (static_cast<float>(x) + 0.5f - middleX) / shadowX;
                const float d = dx * dx + dy * dy;
                if (d < 1.0f) {
                    pixel = Shaded(background, 0.7f + 0.3f * d);
                }
            }
            row[x] = pixel;
        }
    }

    // Turn, light and project every vertex.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vec3 light = Normalised({-0.35f, 0.45f, 0.82f});
    screen_.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const SVertex& vertex = mesh.vertices[i];
        const Vec3& p = vertex.position;
        // This turns the figure about the upright axis; angle 0 leaves +z, where the figure faces,
        // towards the camera.
        const float x = p.x * c + p.z * s;
        const float z = -p.x * s + p.z * c;
        // The camera sits at z = 520; a point at z = 40 is enlarged by 520/480, about 1.08.
        const float perspective = kCameraDistance / (kCameraDistance - z);
        const Vec3 normal{vertex.normal.x * c + vertex.normal.z * s, vertex.normal.y,
                          -vertex.normal.x * s + vertex.normal.z * c};
        SScreenVertex& out = screen_[i];
        out.x = middleX + x * perspective * scale;
        // Heights are scaled about kEyeHeight, so a point 110 cm up stays put at any depth; y is
        // flipped because screen y runs down.
        out.y = groundY - (kEyeHeight + (p.y - kEyeHeight) * perspective) * scale;
        out.depth = kCameraDistance - z;
        // With a unit light, shade runs from 0.36 in shadow to 1.0 facing the light.
        out.shade = kAmbient + kDiffuse * std::max(0.0f, Dot(normal, light));
        out.u = vertex.u;
        out.v = vertex.v;
        out.side = vertex.side;
    }
    // There is one triangle per entry of parts, and indices must hold three per triangle.
    for (size_t t = 0; t < mesh.parts.size(); ++t) {
        DrawTriangle(screen_[mesh.indices[3 * t]], screen_[mesh.indices[3 * t + 1]],
                     screen_[mesh.indices[3 * t + 2]], mesh.parts[t], kit, player, surface);
    }
}

void CFramePainter::DrawTriangle(const SScreenVertex& a, const SScreenVertex& b0,
                                 const SScreenVertex& c0, EPart part, const SKitLook& kit,
                                 const SPlayerLook& player, const KadrexRenderSurface& surface) {
    // Seen from outside a triangle turns counter-clockwise; on the screen, whose y runs down,
    // a triangle facing the viewer has a negative area. The others face away.
    const float area = (b0.x - a.x) * (c0.y - a.y) - (b0.y - a.y) * (c0.x - a.x);
    if (area >= 0.0f) {
        return;
    }
    // Taken the other way round, the edge functions are positive inside.
    const SScreenVertex& b = c0;
    const SScreenVertex& c = b0;
    const float total = -area;

    const int minX = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int maxX =
        std::min(surface.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int minY = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int maxY =
        std::min(surface.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    // A triangle wholly off the surface leaves an empty box here.
    if (minX > maxX || minY > maxY) {
        return;
    }
    // Edge functions: wa is the weight of a (edge b-c), wb of b (edge c-a), wc of c (edge a-b).
    const auto edge = [](const SScreenVertex& p, const SScreenVertex& q, float x, float y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    // Moving x by one changes an edge function by -(q.y - p.y), so the weights are stepped rather
    // than recomputed.
    const float stepA = -(c.y - b.y);
    const float stepB = -(a.y - c.y);
    const float stepC = -(b.y - a.y);
    const float inverse = 1.0f / total;
    for (int y = minY; y <= maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const float px = static_cast<float>(minX) + 0.5f;
        float wa = edge(b, c, px, py);
        float wb = edge(c, a, px, py);
        float wc = edge(a, b, px, py);
        uint32_t* row = Row(surface, y);
        float* depthRow =
            depth_.data() + static_cast<size_t>(y) * static_cast<size_t>(surface.width);
        for (int x = minX; x <= maxX; ++x, wa += stepA, wb += stepB, wc += stepC) {
            // A weight of exactly zero still draws, so pixels on shared edges may be drawn twice,
            // with the depth test deciding.
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) {
                continue;
            }
            // Dividing by total gives weights that sum to 1.
            const float la = wa * inverse;
            const float lb = wb * inverse;
            const float lc = wc * inverse;
            // Depth is blended linearly in screen space.
            const float depth = la * a.depth + lb * b.depth + lc * c.depth;
            // Only strictly nearer depths replace a pixel, so at equal depth the triangle drawn
            // first stays.
            if (depth >= depthRow[x]) {
                continue;
            }
            depthRow[x] = depth;
            const float u = la * a.u + lb * b.u + lc * c.u;
            const float v = la * a.v + lb * b.v + lc * c.v;
            const float side = la * a.side + lb * b.side + lc * c.side;
            const float shade = la * a.shade + lb * b.shade + lc * c.shade;
            row[x] = Shaded(PartColour(part, u, v, side, kit, player), shade);
        }
    }
}

}  // namespace kadrex::renderer
