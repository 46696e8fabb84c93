#pragma once

#include "engine/Vector2.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game::Assets {

// A filled 2D shape described by its signed distance: negative inside, zero
// on the edge, positive outside, in the units the shape was made in. The
// painter turns the distance at each pixel into coverage, which gives
// anti-aliased edges, outlines (the shape grown a little) and soft shadows
// (a wide coverage ramp) from one description. Shapes combine: intersection
// clips one shape to another, union merges, minus cuts a hole.
//
// Coordinates run like the picture's: x to the right, y down. Shapes are
// small immutable values; copies share their parts.
class Shape {
public:
    struct Bounds {
        float MinX = 0.0f;
        float MinY = 0.0f;
        float MaxX = 0.0f;
        float MaxY = 0.0f;
    };

    // The rectangle with its top-left corner at (x, y), corners rounded by
    // `radius` (clamped to half the shorter side).
    static Shape Rect(float x, float y, float width, float height, float radius = 0.0f);
    static Shape Ellipse(float cx, float cy, float rx, float ry);
    static Shape Circle(float cx, float cy, float r) { return Ellipse(cx, cy, r, r); }
    // Any simple polygon, either winding.
    static Shape Polygon(std::vector<Engine::Vector2> points);
    // A thick line with round ends; a circle when both ends meet.
    static Shape Capsule(Engine::Vector2 a, Engine::Vector2 b, float radius);
    // A star of `points` tips between the two radii, the first tip at
    // `degrees` (0 points up).
    static Shape Star(float cx, float cy, float outer, float inner, int points, float degrees = 0.0f);

    Shape Intersect(const Shape& other) const;
    Shape Union(const Shape& other) const;
    Shape Minus(const Shape& other) const;
    // Grown by `amount` on every side (rounding its corners); shrunk when negative.
    Shape Inflate(float amount) const;
    // Turned clockwise on screen about `pivot`.
    Shape Rotate(float degrees, Engine::Vector2 pivot) const;
    Shape Move(float dx, float dy) const;

    float Distance(Engine::Vector2 point) const;
    // A box that holds every point at distance 0 or less.
    const Bounds& GetBounds() const;

    // A plain rounded rectangle (grown or not), which the painter fills
    // without asking for the distance at every edge pixel.
    struct BoxForm {
        Engine::Vector2 Centre;
        Engine::Vector2 Half;
        float Radius = 0.0f;
    };
    std::optional<BoxForm> AsBox() const;

    class Node;

private:
    explicit Shape(std::shared_ptr<const Node> node) : mNode(std::move(node)) {}

    std::shared_ptr<const Node> mNode;
};

} // namespace Game::Assets
