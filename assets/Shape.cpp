/*
 * Describes shapes by signed distance: negative inside, zero on the edge, positive outside. A
 * Shape is a handle to an immutable node; the factories make leaf nodes, and the operations wrap
 * existing nodes in a new one, so a drawing becomes a tree whose parts may be shared. Bounds are
 * worked out once, from the leaves up, as each node is built. A distance query runs down the tree
 * for each point, with unions skipping parts that are too far away to matter.
 */
#include "assets/Shape.h"

#include "engine/Mathf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Game::Assets {

using Engine::Vector2;

// The contract for all nodes: the bounds must enclose the whole shape, because unions skip work on
// the strength of them and the painter visits no pixels beyond them and a small margin. A box that
// is too large costs time; one that is too small cuts the shape off.
class Shape::Node {
public:
    explicit Node(Bounds bounds) : mBounds(bounds) {}
    virtual ~Node() = default;
    virtual float Distance(Vector2 p) const = 0;
    // Nodes that are not plain rounded rectangles keep this default, which sends the painter to
    // the general distance-based path.
    virtual std::optional<BoxForm> AsBox() const { return std::nullopt; }
    const Bounds& GetBounds() const { return mBounds; }

private:
    Bounds mBounds;
};

namespace {

using Bounds = Shape::Bounds;

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Bounds Grow(Bounds b, float amount) {
    return {b.MinX - amount, b.MinY - amount, b.MaxX + amount, b.MaxY + amount};
}

class BoxNode final : public Shape::Node {
public:
    // The half sizes must not be negative, or the clamp's upper limit would fall below its lower
    // one; Rect sees to that. The limit itself keeps the corner arcs from overlapping.
    BoxNode(Vector2 center, Vector2 half, float radius)
        : Node({center.x - half.x, center.y - half.y, center.x + half.x, center.y + half.y}), mCenter(center),
          mHalf(half), mRadius(std::clamp(radius, 0.0f, std::min(half.x, half.y))) {}

    // Measures from the box shrunk by the radius, then takes the radius off again, which rounds
    // the corners. With half sizes of 10, a radius of 2 and a point at (11, 12) from the centre,
    // qx = 3 and qy = 4, so the result is 5 - 2 = 3. At the centre both are -8 and the result is
    // -10.
    float Distance(Vector2 p) const override {
        const float qx = std::fabs(p.x - mCenter.x) - mHalf.x + mRadius;
        const float qy = std::fabs(p.y - mCenter.y) - mHalf.y + mRadius;
        const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - mRadius;
    }

    std::optional<Shape::BoxForm> AsBox() const override { return Shape::BoxForm{mCenter, mHalf, mRadius}; }

private:
    Vector2 mCenter;
    Vector2 mHalf;
    float mRadius;
};

class EllipseNode final : public Shape::Node {
public:
    // The radii are kept above zero because Distance divides by them.
    EllipseNode(Vector2 center, Vector2 radii)
        : Node({center.x - radii.x, center.y - radii.y, center.x + radii.x, center.y + radii.y}),
          mCenter(center), mRadii({std::max(radii.x, 1e-3f), std::max(radii.y, 1e-3f)}) {}

    float Distance(Vector2 p) const override {
        // The distance to the ellipse scaled by the gradient of its implicit
        // form: exact on the edge, close nearby, which is all coverage needs.
        const float x = (p.x - mCenter.x) / mRadii.x;
        const float y = (p.y - mCenter.y) / mRadii.y;
        const float k0 = std::sqrt(x * x + y * y);
        const float gx = x / mRadii.x;
        const float gy = y / mRadii.y;
        const float k1 = std::sqrt(gx * gx + gy * gy);
        // At the centre the gradient vanishes and the division below would fail; the nearest edge
        // there is one smaller radius away.
        if (k1 <= 1e-6f) {
            return -std::min(mRadii.x, mRadii.y);
        }
        // For a circle this comes to the distance from the centre less the radius. For radii 20
        // and 10, the point (10, 0) from the centre gives 0.5 × -0.5 / 0.025 = -10, though the
        // edge is really about 8.2 away.
        return k0 * (k0 - 1.0f) / k1;
    }

private:
    Vector2 mCenter;
    Vector2 mRadii;
};

// Needs at least one point, since it starts from the first; Polygon and TurnedBounds both provide
// that.
Bounds PointBounds(const std::vector<Vector2>& points) {
    Bounds b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Vector2& p : points) {
        b.MinX = std::min(b.MinX, p.x);
        b.MinY = std::min(b.MinY, p.y);
        b.MaxX = std::max(b.MaxX, p.x);
        b.MaxY = std::max(b.MaxY, p.y);
    }
    return b;
}

class PolygonNode final : public Shape::Node {
public:
    // The base class is initialised before the members, so the bounds are read before the points
    // are moved away.
    explicit PolygonNode(std::vector<Vector2> points)
        : Node(PointBounds(points)), mPoints(std::move(points)) {}

    float Distance(Vector2 p) const override {
        // The nearest edge gives the distance; crossings of a ray to the
        // right give the side.
        const std::size_t n = mPoints.size();
        // Distances stay squared until the end, so one square root serves all the edges.
        float best = Vector2::Dot(p - mPoints[0], p - mPoints[0]);
        bool inside = false;
        // j trails i by one and starts at the last point, so the closing edge is included and
        // callers need not repeat the first point.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vector2 a = mPoints[i];
            const Vector2 b = mPoints[j];
            const Vector2 e = b - a;
            const Vector2 w = p - a;
            const float ee = Vector2::Dot(e, e);
            // Two equal neighbouring points make an edge of no length; t = 0 then measures to the
            // point itself instead of dividing by zero.
            const float t = ee > 0.0f ? std::clamp(Vector2::Dot(w, e) / ee, 0.0f, 1.0f) : 0.0f;
            const Vector2 d = w - e * t;
            best = std::min(best, Vector2::Dot(d, d));
            // An end exactly at the point's height counts as not above it, so a ray through a
            // corner shared by a rising pair of edges crosses once, not twice. The test also rules
            // out level edges, which would make the divisor below zero.
            if ((a.y > p.y) != (b.y > p.y)) {
                const float crossX = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
                // In a square from (0, 0) to (10, 10), the point (4, 5) has the right side's
                // crossing at 10 ahead of it and the left side's at 0 behind it: one flip, so
                // inside, and the result is -4.
                if (p.x < crossX) {
                    inside = !inside;
                }
            }
        }
        const float distance = std::sqrt(best);
        return inside ? -distance : distance;
    }

private:
    std::vector<Vector2> mPoints;
};

class CapsuleNode final : public Shape::Node {
public:
    CapsuleNode(Vector2 a, Vector2 b, float radius)
        : Node({std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
                std::max(a.y, b.y) + radius}),
          mA(a), mB(b), mRadius(radius) {}

    // The point is projected onto the segment and held between its ends, which makes the round
    // caps. From (0, 0) to (10, 0) with radius 2, the point (13, 4) has t held at 1 and lies 5
    // from that end, giving 3. Equal ends give a circle.
    float Distance(Vector2 p) const override {
        const Vector2 e = mB - mA;
        const Vector2 w = p - mA;
        const float ee = Vector2::Dot(e, e);
        const float t = ee > 0.0f ? std::clamp(Vector2::Dot(w, e) / ee, 0.0f, 1.0f) : 0.0f;
        return Length(w - e * t) - mRadius;
    }

private:
    Vector2 mA;
    Vector2 mB;
    float mRadius;
};

enum class Combine { Intersect, Union, Minus };

// How far a point lies outside a box (0 inside it): never more than its
// distance to any shape the box holds.
float OutsideBy(const Bounds& b, Vector2 p) {
    const float dx = std::max({b.MinX - p.x, 0.0f, p.x - b.MaxX});
    const float dy = std::max({b.MinY - p.y, 0.0f, p.y - b.MaxY});
    return std::sqrt(dx * dx + dy * dy);
}

// Shapes that do not meet give an intersection box whose minimum exceeds its maximum: 0 to 4 and 6
// to 9 become 6 to 4. A cut can only remove from the first shape, so that shape's box still holds.
Bounds CombinedBounds(Combine how, const Bounds& a, const Bounds& b) {
    switch (how) {
    case Combine::Intersect:
        return {std::max(a.MinX, b.MinX), std::max(a.MinY, b.MinY), std::min(a.MaxX, b.MaxX),
                std::min(a.MaxY, b.MaxY)};
    case Combine::Union:
        return {std::min(a.MinX, b.MinX), std::min(a.MinY, b.MinY), std::max(a.MaxX, b.MaxX),
                std::max(a.MaxY, b.MaxY)};
    case Combine::Minus:
        break;
    }
    return a;
}

class CombineNode final : public Shape::Node {
public:
    CombineNode(Combine how, std::shared_ptr<const Node> a, std::shared_ptr<const Node> b)
        : Node(CombinedBounds(how, a->GetBounds(), b->GetBounds())), mHow(how), mA(std::move(a)),
          mB(std::move(b)) {}

    float Distance(Vector2 p) const override {
        const float a = mA->Distance(p);
        if (mHow == Combine::Union) {
            // Outside its box, the second shape is at least as far as the
            // box; when that is further than the first shape, the union is
            // the first. Long unions (an awning's scallops, a tree's crown)
            // then cost little more than their nearest part. Inside its box
            // the second shape may be nearer than anything, so it is asked.
            const float gap = OutsideBy(mB->GetBounds(), p);
            // Only the second shape can be skipped, so a long union is cheapest when built by
            // adding one part at a time on the right. A point inside the first shape has a
            // negative distance and passes this test whenever it is outside the second's box.
            if (gap > 0.0f && gap >= a) {
                return a;
            }
        }
        const float b = mB->Distance(p);
        switch (mHow) {
        case Combine::Intersect:
            return std::max(a, b);
        case Combine::Union:
            return std::min(a, b);
        case Combine::Minus:
            break;
        }
        // Negating the second distance turns that shape inside out. A point 3 inside the first and
        // 2 inside the second gives max(-3, 2) = 2: it is in the hole, outside the result.
        return std::max(a, -b);
    }

private:
    Combine mHow;
    std::shared_ptr<const Node> mA;
    std::shared_ptr<const Node> mB;
};

class InflateNode final : public Shape::Node {
public:
    InflateNode(std::shared_ptr<const Node> inner, float amount)
        : Node(Grow(inner->GetBounds(), amount)), mInner(std::move(inner)), mAmount(amount) {}

    // Taking off a constant shifts the edge outwards, or inwards for a negative amount: a point 5
    // outside a shape grown by 8 is at -3, now inside.
    float Distance(Vector2 p) const override { return mInner->Distance(p) - mAmount; }

    std::optional<Shape::BoxForm> AsBox() const override {
        // A grown box is a bigger box with rounder corners; a shrunk one is
        // only while its corners stay round.
        std::optional<Shape::BoxForm> box = mInner->AsBox();
        // A radius of 4 shrunk by 6 would be -2, which no rounded box can have, so the painter
        // falls back to Distance.
        if (!box || box->Radius + mAmount < 0.0f || box->Half.x + mAmount <= 0.0f ||
            box->Half.y + mAmount <= 0.0f) {
            return std::nullopt;
        }
        return Shape::BoxForm{
            box->Centre, {box->Half.x + mAmount, box->Half.y + mAmount}, box->Radius + mAmount};
    }

private:
    std::shared_ptr<const Node> mInner;
    float mAmount;
};

// Positive angles turn the x axis towards the y axis; passing -sinA turns back by the same angle.
Vector2 Turn(Vector2 p, Vector2 pivot, float cosA, float sinA) {
    const Vector2 d = p - pivot;
    return {pivot.x + d.x * cosA - d.y * sinA, pivot.y + d.x * sinA + d.y * cosA};
}

// Boxes the four turned corners, so the result holds the shape but may be loose: a 10 by 10 box
// turned by 45 degrees becomes about 14.1 wide, even when it holds a circle.
Bounds TurnedBounds(const Bounds& b, Vector2 pivot, float cosA, float sinA) {
    std::vector<Vector2> corners = {
        Turn({b.MinX, b.MinY}, pivot, cosA, sinA), Turn({b.MaxX, b.MinY}, pivot, cosA, sinA),
        Turn({b.MaxX, b.MaxY}, pivot, cosA, sinA), Turn({b.MinX, b.MaxY}, pivot, cosA, sinA)};
    return PointBounds(corners);
}

class TransformNode final : public Shape::Node {
public:
    // The sine and cosine are worked out again for the bounds because the base class is
    // initialised before mCos and mSin exist. The turn comes first and the move second, an order
    // Distance has to undo in reverse. Neither changes lengths, so the inner distance needs no
    // scaling.
    TransformNode(std::shared_ptr<const Node> inner, float degrees, Vector2 pivot, Vector2 move)
        : Node(Moved(TurnedBounds(inner->GetBounds(), pivot, std::cos(degrees * Engine::Mathf::Deg2Rad),
                                  std::sin(degrees * Engine::Mathf::Deg2Rad)),
                     move)),
          mInner(std::move(inner)), mCos(std::cos(degrees * Engine::Mathf::Deg2Rad)),
          mSin(std::sin(degrees * Engine::Mathf::Deg2Rad)), mPivot(pivot), mMove(move) {}

    float Distance(Vector2 p) const override {
        // Back into the inner shape's frame: undo the move, turn the other way.
        return mInner->Distance(Turn(p - mMove, mPivot, mCos, -mSin));
    }

private:
    static Bounds Moved(Bounds b, Vector2 move) {
        return {b.MinX + move.x, b.MinY + move.y, b.MaxX + move.x, b.MaxY + move.y};
    }

    std::shared_ptr<const Node> mInner;
    float mCos;
    float mSin;
    Vector2 mPivot;
    Vector2 mMove;
};

} // namespace

// x and y are the corner with the smallest coordinates, not the centre. Negative sizes become
// zero.
Shape Shape::Rect(float x, float y, float width, float height, float radius) {
    const Vector2 half{std::max(width, 0.0f) * 0.5f, std::max(height, 0.0f) * 0.5f};
    return Shape(std::make_shared<BoxNode>(Vector2{x + half.x, y + half.y}, half, radius));
}

Shape Shape::Ellipse(float cx, float cy, float rx, float ry) {
    return Shape(std::make_shared<EllipseNode>(Vector2{cx, cy}, Vector2{rx, ry}));
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    // An empty list becomes a single point at the origin, because the node reads its first point
    // without checking.
    if (points.empty()) {
        points.push_back({0.0f, 0.0f});
    }
    return Shape(std::make_shared<PolygonNode>(std::move(points)));
}

Shape Shape::Capsule(Vector2 a, Vector2 b, float radius) {
    return Shape(std::make_shared<CapsuleNode>(a, b, radius));
}

Shape Shape::Star(float cx, float cy, float outer, float inner, int points, float degrees) {
    std::vector<Vector2> corners;
    // Each tip is paired with an inner corner, and fewer than two tips are raised to two. Five
    // tips make ten corners, 36 degrees apart.
    const int count = std::max(points, 2) * 2;
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float angle = (degrees + 180.0f * static_cast<float>(i) / static_cast<float>(count / 2)) *
                            Engine::Mathf::Deg2Rad;
        const float r = i % 2 == 0 ? outer : inner;
        // At 0 degrees the first tip is at (cx, cy - outer), towards smaller y, and the corners go
        // on from there towards larger x.
        corners.push_back({cx + r * std::sin(angle), cy - r * std::cos(angle)});
    }
    return Polygon(std::move(corners));
}

// The new node shares both operands' nodes without copying them; neither operand changes, so each
// can be used again elsewhere.
Shape Shape::Intersect(const Shape& other) const {
    return Shape(std::make_shared<CombineNode>(Combine::Intersect, mNode, other.mNode));
}

Shape Shape::Union(const Shape& other) const {
    return Shape(std::make_shared<CombineNode>(Combine::Union, mNode, other.mNode));
}

Shape Shape::Minus(const Shape& other) const {
    return Shape(std::make_shared<CombineNode>(Combine::Minus, mNode, other.mNode));
}

Shape Shape::Inflate(float amount) const {
    return Shape(std::make_shared<InflateNode>(mNode, amount));
}

Shape Shape::Rotate(float degrees, Vector2 pivot) const {
    return Shape(std::make_shared<TransformNode>(mNode, degrees, pivot, Vector2{}));
}

// A moved rectangle no longer reports itself as a box, so it is painted by the general path;
// giving Rect the final position keeps the row-by-row one.
Shape Shape::Move(float dx, float dy) const {
    return Shape(std::make_shared<TransformNode>(mNode, 0.0f, Vector2{}, Vector2{dx, dy}));
}

float Shape::Distance(Vector2 point) const {
    return mNode->Distance(point);
}

// The reference points into the node, so it must not outlive the last shape that holds that node.
const Shape::Bounds& Shape::GetBounds() const {
    return mNode->GetBounds();
}

std::optional<Shape::BoxForm> Shape::AsBox() const {
    return mNode->AsBox();
}

} // namespace Game::Assets
