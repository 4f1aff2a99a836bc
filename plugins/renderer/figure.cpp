/*
 * Builds a triangle mesh of a footballer's figure from a player's look, with height and weight
 * setting its proportions. CFigureBuilder derives three scale factors in its constructor, then
 * Build adds the torso, arms, legs and head, in that order, to one SMesh. Each body part is a tube
 * through rings or an ellipsoid; both go through AddSurface, which makes a vertex grid whose
 * normals point away from an inside point. AddTriangle drops degenerate triangles and turns the
 * rest to face outward, tagging each with its part. Coordinates are those of a 180-tall figure
 * standing on y = 0, scaled by tall_ upward and wide_ across.
 */
#include "figure.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kadrex::renderer {

namespace {

// One cross-section of a tube: `t` along the tube's axis (0 at its start, 1 at its end), the
// half widths across (rx) and front to back (rz), and the colouring's v there.
struct SRing {
    float t;
    float rx;
    float rz;
    float v;
};

class CFigureBuilder {
public:
    explicit CFigureBuilder(const SPlayerLook& look) : look_(look) {
        // Out-of-range looks are clamped first, so the scale factors stay bounded (height
        // 150..220, weight 50..150).
        const float height = static_cast<float>(std::clamp(look.height, 150, 220));
        const float weight = static_cast<float>(std::clamp(look.weight, 50, 150));
        tall_ = height / 180.0f;
        // Girth follows the body mass index; 75 kg at 180 cm is the figure as drawn.
        const float bmi = weight / ((height / 100.0f) * (height / 100.0f));
        // Example: 100 at 200 gives a body mass index of 25 and a girth of sqrt(25 / 23.15) ≈
        // 1.04, inside the 0.78..1.45 clamp.
        const float girth = std::clamp(std::sqrt(bmi / 23.15f), 0.78f, 1.45f);
        // Width follows height at only 40 percent: at height 200, tall_ = 1.11 and wide_ = (0.6 +
        // 0.444) * 1.04 ≈ 1.09.
        wide_ = (0.6f + 0.4f * tall_) * girth;
        // The head grows with height at only 8 percent, so a tall figure's head is relatively
        // smaller.
        headScale_ = 0.92f + 0.08f * tall_;
    }

    // Each pass appends to mesh_, which is then moved out; BuildFigure makes a fresh builder for
    // each call.
    SMesh Build() {
        BuildTorso();
        BuildArms();
        BuildLegs();
        BuildHead();
        return std::move(mesh_);
    }

private:
    // Scales an unscaled figure point: x and z by wide_, y by tall_.
    Vec3 At(float x, float y, float z) const { return {x * wide_, y * tall_, z * wide_}; }
    // The shoulders (x = 21) come out at about 1.05 and -1.05, at any wide_.
    float Side(const Vec3& p) const { return p.x / (20.0f * wide_); }

    // A surface of rows x (segments + 1) vertices from `point(row, u)`; the last column repeats
    // the first at u = 1 so that the colouring does not wrap inside a triangle.
    void AddSurface(EPart part, int rows, int segments,
                    const std::function<Vec3(int row, float u)>& point,
                    const std::function<float(int row)>& vOf, const Vec3& inside) {
        // Vertices of earlier surfaces are already in mesh_, so this surface's indices start at
        // base.
        const auto base = static_cast<uint32_t>(mesh_.vertices.size());
        const int columns = segments + 1;
        std::vector<Vec3> grid(static_cast<size_t>(rows * columns));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                grid[static_cast<size_t>(r * columns + c)] =
                    point(r, static_cast<float>(c) / static_cast<float>(segments));
            }
        }
        // Rows are clamped and columns wrap over segments, not columns: with 28 segments, c = -1
        // reads column 27 and c = 29 reads column 1. The duplicate column 28 thus gets the same
        // neighbours as column 0.
        const auto at = [&](int r, int c) -> const Vec3& {
            r = std::clamp(r, 0, rows - 1);
            c = (c + segments) % segments;
            return grid[static_cast<size_t>(r * columns + c)];
        };
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const Vec3& p = grid[static_cast<size_t>(r * columns + c)];
                // Central differences; on the first and last rows the clamp makes alongV
                // one-sided.
                const Vec3 alongU = at(r, c + 1) - at(r, c - 1);
                const Vec3 alongV = at(r + 1, c) - at(r - 1, c);
                Vec3 normal = Cross(alongU, alongV);
                const Vec3 outward = p - inside;
                // Where a row shrinks to one point, alongU is zero and the cross product vanishes,
                // so the direction from the inside point is used.
                if (Dot(normal, normal) < 1e-8f) {
                    normal = outward;  // a pole
                } else if (Dot(normal, outward) < 0) {
                    normal = normal * -1.0f;
                }
                SVertex vertex;
                vertex.position = p;
                vertex.normal = Normalised(normal);
                vertex.u = static_cast<float>(c) / static_cast<float>(segments);
                vertex.v = vOf(r);
                vertex.side = Side(p);
                mesh_.vertices.push_back(vertex);
            }
        }
        // Each grid cell becomes two triangles from its corners a, b (next column), d (next row)
        // and e (both).
        for (int r = 0; r + 1 < rows; ++r) {
            for (int c = 0; c < segments; ++c) {
                const uint32_t a = base + static_cast<uint32_t>(r * columns + c);
                const uint32_t b = a + 1;
                const uint32_t d = a + static_cast<uint32_t>(columns);
                const uint32_t e = d + 1;
                AddTriangle(a, b, e, part);
                AddTriangle(a, e, d, part);
            }
        }
    }

    // Keeps every triangle counter-clockwise seen from outside, whichever way its surface ran.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, EPart part) {
        // AddTriangle adds no vertices, so these references into mesh_.vertices stay valid.
        const SVertex& va = mesh_.vertices[a];
        const SVertex& vb = mesh_.vertices[b];
        const SVertex& vc = mesh_.vertices[c];
        const Vec3 face = Cross(vb.position - va.position, vc.position - va.position);
        // At a pole two corners coincide, so the face has no area and is skipped.
        if (Dot(face, face) < 1e-10f) {
            return;  // degenerate at a pole
        }
        const Vec3 normal = va.normal + vb.normal + vc.normal;
        // The summed vertex normals point outward, so a face pointing against them has its last
        // two corners swapped.
        if (Dot(face, normal) < 0) {
            std::swap(b, c);
        }
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
        // One part per triangle: parts has a third as many entries as indices.
        mesh_.parts.push_back(part);
    }

    // A tube from `start` to `end` (already scaled) through `rings`; radii are scaled here.
    void AddTube(EPart part, Vec3 start, Vec3 end, std::vector<SRing> rings, int segments) {
        const Vec3 axis = end - start;
        const Vec3 up = Normalised(axis);
        // front is world z with its component along the tube removed. For the shoe, whose axis
        // runs along z, this leaves zero, so world y is used instead.
        Vec3 front = Vec3{0, 0, 1} - up * up.z;
        if (Dot(front, front) < 1e-4f) {
            front = Vec3{0, 1, 0} - up * up.y;
        }
        front = Normalised(front);
        const Vec3 right = Cross(up, front);
        // The tube's midpoint serves as the inside point that orients its normals.
        const Vec3 middle = start + axis * 0.5f;
        AddSurface(
            part, static_cast<int>(rings.size()), segments,
            [&](int row, float u) {
                const SRing& ring = rings[static_cast<size_t>(row)];
                // u = 0.5 gives angle 0, the front (cos = 1); u = 0 and u = 1 meet at the back,
                // where the seam lies.
                const float angle = (u - 0.5f) * 2.0f * kPi;
                return start + axis * ring.t + right * (ring.rx * wide_ * std::sin(angle)) +
                       front * (ring.rz * wide_ * std::cos(angle));
            },
            [&](int row) { return rings[static_cast<size_t>(row)].v; }, middle);
    }

    // An ellipsoid around `centre` with `radii` (both scaled); `radiusAt(u, v)` widens it where
    // the hair stands out. Its colouring's v runs from the bottom 0 to the top 1, or is
    // `fixedV` throughout when that is not negative.
    void AddEllipsoid(EPart part, Vec3 centre, Vec3 radii, int rows, int segments,
                      const std::function<float(float u, float v)>& radiusAt,
                      float fixedV = -1.0f) {
        AddSurface(
            part, rows, segments,
            [&](int row, float u) {
                // rows must be at least 2, or this divides by zero.
                const float v = static_cast<float>(row) / static_cast<float>(rows - 1);
                const float polar = v * kPi;  // 0 at the bottom, pi at the top
                const float angle = (u - 0.5f) * 2.0f * kPi;
                const float grow = radiusAt(u, v);
                const float ring = std::sin(polar) * grow;
                // Row 0 has polar 0, so y = -radii.y (the bottom); the last row is the top;
                // sin(polar) = 0 makes both rows poles.
                return centre + Vec3{radii.x * ring * std::sin(angle),
                                     -radii.y * std::cos(polar) * grow,
                                     radii.z * ring * std::cos(angle)};
            },
            [&](int row) {
                return fixedV >= 0 ? fixedV
                                   : static_cast<float>(row) / static_cast<float>(rows - 1);
            },
            centre);
    }

    void BuildTorso() {
        // The shirt, worn outside the shorts, from its hem to the collar.
        const float hem = 88;
        const float collar = 154;
        // t and v are both the share of the shirt's height: y = 118 gives (118 - 88) / 66 ≈ 0.45.
        const auto ring = [&](float y, float rx, float rz) {
            return SRing{(y - hem) / (collar - hem), rx, rz, (y - hem) / (collar - hem)};
        };
        AddTube(EPart::kShirt, At(0, hem, 0), At(0, collar, 0),
                {ring(88, 17.6f, 11.8f), ring(96, 17.0f, 11.3f), ring(106, 17.0f, 11.3f),
                 ring(118, 18.2f, 11.8f), ring(128, 19.6f, 12.3f), ring(138, 20.4f, 12.4f),
                 ring(144, 20.4f, 11.8f), ring(148, 19.0f, 10.6f), ring(151, 14.0f, 8.6f),
                 ring(153, 9.0f, 7.0f), ring(154, 6.8f, 6.3f)},
                28);
        // The hips, inside the shirt above its hem.
        const float crotch = 70;
        const float waist = 96;
        const auto hip = [&](float y, float rx, float rz) {
            // v runs from 0.45 at the crotch to 1 at the waist; the thighs' shorts start at 0.45
            // too, so the colouring meets at the crotch.
            return SRing{(y - crotch) / (waist - crotch), rx, rz,
                         0.45f + 0.55f * (y - crotch) / (waist - crotch)};
        };
        AddTube(EPart::kShorts, At(0, crotch, 0), At(0, waist, 0),
                {hip(70, 6.0f, 5.0f), hip(73, 14.0f, 9.6f), hip(78, 16.8f, 11.0f),
                 hip(88, 17.0f, 11.2f), hip(96, 16.4f, 10.8f)},
                24);
        // The neck.
        AddTube(EPart::kSkin, At(0, 146, 0.3f), At(0, 165, 0.3f),
                {{0, 6.0f, 6.2f, 0}, {1, 5.6f, 5.8f, 1}}, 14);
    }

    void BuildArms() {
        const bool longSleeves = look_.longSleeves;
        // Long sleeves reach 95 percent of the way to the wrist; short ones reach 36 percent.
        const float sleeveEnd = longSleeves ? 0.95f : 0.36f;
        for (const float x : {-1.0f, 1.0f}) {
            const Vec3 shoulder = At(21.0f * x, 146, 0);
            const Vec3 wrist = At(27.0f * x, 92, 1.0f);
            const auto arm = [](float t) { return 6.0f - 2.0f * t; };
            // The shoulder under the sleeve.
            AddEllipsoid(
                EPart::kSleeve, At(19.5f * x, 145.0f, 0),
                Vec3{6.8f * wide_, 6.0f * wide_, 6.6f * wide_}, 10, 14,
                [](float, float) { return 1.0f; }, 0.0f);
            // The sleeve, a little wider than the arm inside it.
            std::vector<SRing> sleeve;
            for (int i = 0; i <= 4; ++i) {
                const float t = sleeveEnd * static_cast<float>(i) / 4.0f;
                const float r = arm(t) + 1.0f;
                // v is rescaled to run 0..1 over the sleeve's own length, whatever sleeveEnd is.
                sleeve.push_back({t, r, r, t / sleeveEnd});
            }
            AddTube(EPart::kSleeve, shoulder, wrist, sleeve, 14);
            // The bare arm below it.
            std::vector<SRing> bare;
            // The bare arm starts 0.02 inside the sleeve, so no gap opens between them.
            const float bareStart = sleeveEnd - 0.02f;
            for (int i = 0; i <= 4; ++i) {
                const float t = bareStart + (1.0f - bareStart) * static_cast<float>(i) / 4.0f;
                bare.push_back({t, arm(t), arm(t) * 0.92f, t});
            }
            AddTube(EPart::kSkin, shoulder, wrist, bare, 12);
            // The hand.
            AddTube(EPart::kSkin, wrist, At(28.5f * x, 81, 1.5f),
                    {{0, 3.7f, 2.7f, 0},
                     {0.3f, 4.2f, 2.9f, 0},
                     {0.8f, 3.5f, 2.3f, 0},
                     {1.0f, 0.6f, 0.5f, 0}},
                    10);
        }
    }

    void BuildLegs() {
        for (const float x : {-1.0f, 1.0f}) {
            // The thigh: the leg of the shorts, then the bare knee.
            const Vec3 hip = At(9.5f * x, 84, 0);
            const Vec3 knee = At(10.0f * x, 50, 0.5f);
            AddTube(EPart::kShorts, hip, knee,
                    {{0, 10.4f, 10.4f, 0.45f}, {0.3f, 10.2f, 10.2f, 0.2f}, {0.55f, 9.8f, 9.8f, 0}},
                    16);
            // The skin starts at t = 0.53, under the shorts' last ring at 0.55, so the two
            // overlap.
            AddTube(EPart::kSkin, hip, knee,
                    {{0.53f, 8.6f, 8.8f, 0}, {0.8f, 7.6f, 7.8f, 0}, {1.0f, 6.8f, 7.0f, 0}}, 14);
            // The lower leg: the knee, then the sock down to the ankle.
            const Vec3 ankle = At(10.0f * x, 8, 0);
            AddTube(EPart::kSkin, knee, ankle, {{0, 6.8f, 7.0f, 0}, {0.1f, 6.9f, 7.1f, 0}}, 14);
            const auto sock = [](float t, float r) {
                // v runs from 1 at the top ring (t = 0.08, (1 - 0.08) / 0.92) to 0 at the ankle (t
                // = 1).
                return SRing{t, r, r * 1.04f, (1.0f - t) / 0.92f};
            };
            AddTube(EPart::kSocks, knee, ankle,
                    {sock(0.08f, 7.2f), sock(0.3f, 7.9f), sock(0.6f, 6.3f), sock(0.9f, 4.9f),
                     sock(1.0f, 4.8f)},
                    14);
            // The shoe, from the heel to the toe.
            AddTube(EPart::kShoes, At(10.0f * x, 4, -7), At(10.0f * x, 4, 15),
                    {{0, 0.6f, 0.6f, 0},
                     {0.05f, 4.3f, 3.7f, 0.05f},
                     {0.3f, 4.9f, 4.2f, 0.3f},
                     {0.7f, 4.9f, 3.4f, 0.7f},
                     {0.95f, 3.8f, 2.6f, 0.95f},
                     {1.0f, 0.6f, 0.5f, 1.0f}},
                    10);
        }
    }

    void BuildHead() {
        const SHairStyle style = HairStyleOf(look_.hairStyle);
        // The 0.8 forward offset is added after At, so it is not scaled by wide_.
        const Vec3 centre = At(0, 171, 0) + Vec3{0, 0, 0.8f};
        const Vec3 radii{9.0f * headScale_, 11.8f * headScale_, 10.2f * headScale_};
        AddEllipsoid(EPart::kHead, centre, radii, 20, 28, [&](float u, float v) {
            if (style.kind == SHairStyle::kBald || style.volume <= 0) {
                return 1.0f;
            }
            // frontness is 1 at the face (u = 0.5) and 0 at the back; the hairline lies between
            // style.back and style.front accordingly.
            const float frontness = 0.5f + 0.5f * std::cos((u - 0.5f) * 2.0f * kPi);
            const float hairline = style.back + (style.front - style.back) * frontness;
            if (v < hairline - 0.04f) {
                return 1.0f;
            }
            float volume = style.volume;
            // Outside a narrow strip along the head's centre line, where |sin| <= 0.22, a mohawk's
            // hair is almost flat.
            if (style.kind == SHairStyle::kMohawk &&
                std::fabs(std::sin((u - 0.5f) * 2.0f * kPi)) > 0.22f) {
                volume = 0.01f;
            }
            // The hair rises over 0.12 of v: with hairline 0.6 and v = 0.62, rise = (0.62 - 0.6 +
            // 0.04) / 0.12 = 0.5, giving radius 1 + volume * 0.5.
            const float rise = std::clamp((v - hairline + 0.04f) / 0.12f, 0.0f, 1.0f);
            return 1.0f + volume * rise;
        });
        if (style.kind == SHairStyle::kLong) {
            // A longer style's hair falls further: volume 0.5 gives length 46, scaled by tall_.
            const float length = 26.0f + 40.0f * style.volume;
            AddTube(EPart::kHair, centre + Vec3{0, 3.0f * tall_, -2.5f},
                    centre + Vec3{0, -length * tall_, -4.5f},
                    {{0, 0.5f, 0.5f, 0},
                     {0.08f, 9.8f * headScale_ / wide_, 8.2f * headScale_ / wide_, 0},
                     {0.7f, 10.6f * headScale_ / wide_, 6.8f * headScale_ / wide_, 0},
                     {1.0f, 0.5f, 0.5f, 0}},
                    18);
        }
    }

    // A reference: the look must outlive the builder, which BuildFigure ensures by using it in a
    // single expression.
    const SPlayerLook& look_;
    float tall_ = 1;
    float wide_ = 1;
    float headScale_ = 1;
    SMesh mesh_;
};

}  // namespace

SMesh BuildFigure(const SPlayerLook& look) {
    return CFigureBuilder(look).Build();
}

}  // namespace kadrex::renderer
