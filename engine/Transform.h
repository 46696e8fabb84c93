#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"

#include <string_view>

namespace Engine {

// Position, scale and rotation about z of an object, relative to its parent,
// and the object's place among its siblings. A world point is found by
// applying each transform from this one up to the root: scale, then rotate
// (degrees, counter-clockwise), then offset. Scale is treated per axis, which
// is exact for the uniform scales and axis-aligned rotations the game uses.
class Transform : public Component {
public:
    virtual Vector3 LocalPosition() const { return mLocalPosition; }
    virtual void SetLocalPosition(Vector3 position) { mLocalPosition = position; }
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Vector3 LocalScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 scale) { mLocalScale = scale; }
    // The product of the scales up to the root.
    Vector3 LossyScale() const;

    float LocalEulerZ() const { return mLocalEulerZ; }
    void SetLocalEulerZ(float degrees) { mLocalEulerZ = degrees; }
    float EulerZ() const;
    void SetEulerZ(float degrees);

    // From this transform's local space to the world, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    // Moves the object under `parent` as its last child, or to the end of the
    // scene's roots for nullptr. keepWorld keeps the world position, rotation
    // and scale (the local values change); otherwise the local ones are kept.
    // Refused, with an error in the log, when `parent` is this transform or
    // lies below it. The same parent again changes nothing.
    void SetParent(Transform* parent, bool keepWorld = true);

    int ChildCount() const;
    // Throws std::out_of_range for a bad index.
    Transform& GetChild(int index) const;
    // The place among the parent's children (or the scene's roots).
    int SiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A descendant by a path of child names separated by '/': "Panel/Close".
    Transform* Find(std::string_view path) const;
    Transform& Root();
    // True for `ancestor` itself and anything below it.
    bool IsChildOf(const Transform& ancestor) const;

private:
    Vector3 ApplyLocal(Vector3 point) const;
    Vector3 UnapplyLocal(Vector3 point) const;

    Vector3 mLocalPosition;
    Vector3 mLocalScale = Vector3::One();
    float mLocalEulerZ = 0.0f;
};

} // namespace Engine
