#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace Engine {

// A box in its object's plane for point picks (Physics2D::OverlapPoint): a
// size and an offset of its centre, both in the object's local units, so the
// box scales and turns with the transform.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size, Vector2 offset = {}) : mSize(size), mOffset(offset) {}

    Vector2 Size() const { return mSize; }
    void SetSize(Vector2 size) { mSize = size; }
    Vector2 Offset() const { return mOffset; }
    void SetOffset(Vector2 offset) { mOffset = offset; }

    // The world point lies in the box (edges included). False for a box
    // flattened by a zero scale.
    bool OverlapPoint(Vector2 worldPoint) const;

private:
    Vector2 mSize{1.0f, 1.0f};
    Vector2 mOffset;
};

} // namespace Engine
