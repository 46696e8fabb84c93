/*
 * The three-float counterpart of Vector2, with the same operators and helpers carried through to
 * z. A Vector2 converts to it without a cast, while going back takes a call to XY, so depth is
 * dropped only where the code asks for it.
 */
#pragma once

#include "engine/Mathf.h"
#include "engine/Vector2.h"

#include <cmath>

namespace Engine {

// A 3D point or direction; in our 2D scene z only orders drawing.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // A 2D point lies on z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    // Drops z. Explicit, so mixed comparisons never turn ambiguous.
    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    // Points at the same x and y but at different depths are unequal; compare their XY() when only
    // the place on screen matters.
    constexpr bool operator==(const Vector3&) const = default;

    // z counts toward the length, so (0, 0, 0) and (3, 0, 4) are 5 apart, while their XY() points
    // are 3 apart.
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // z is blended along with x and y, so moving between two depths passes through the ones
    // between.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

} // namespace Engine
