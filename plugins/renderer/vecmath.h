/*
 * Value-type 3D vectors with componentwise sum, difference and scaling, plus dot and cross
 * products and normalisation, for the renderer's geometry.
 */
#pragma once
// The little vector arithmetic the renderer needs.

#include <cmath>

namespace kadrex::renderer {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, float f) {
    return {a.x * f, a.y * f, a.z * f};
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A vector shorter than 1e-6 gives +z instead of dividing by a near-zero length.
inline Vec3 Normalised(Vec3 a) {
    const float length = std::sqrt(Dot(a, a));
    return length > 1e-6f ? a * (1.0f / length) : Vec3{0, 0, 1};
}

inline constexpr float kPi = 3.14159265358979f;

}  // namespace kadrex::renderer
