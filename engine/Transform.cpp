/*
 * Converts positions, scales and angles between an object's local space and the world, and moves
 * objects about the hierarchy. Nothing in world terms is stored: each such value is worked out by
 * walking Parent links, which come from the owning GameObject. Setters for world values convert
 * into the parent's space and store the local result. Reparenting and reordering move the owning
 * pointers between or within the lists that hold the objects.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "framework/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Engine {

namespace {

// Turns x and y counter-clockwise and leaves z alone: (1, 0) by 90 degrees becomes (0, 1). Zero
// degrees returns the point untouched, free of rounding.
Vector3 Rotate(Vector3 p, float degrees) {
    if (degrees == 0.0f) {
        return p;
    }
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale flattens an axis; dividing by it would give infinities, so
// that axis maps to zero instead.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

} // namespace

Vector3 Transform::ApplyLocal(Vector3 point) const {
    // With scale 2, rotation 90 and offset (10, 0), the point (1, 0) becomes (2, 0), then (0, 2),
    // then (10, 2). LocalPosition is virtual, so the call is used here rather than the field.
    return LocalPosition() + Rotate(Vector3::Scale(mLocalScale, point), mLocalEulerZ);
}

// Undoes ApplyLocal in reverse order: (10, 2) from the example there goes to (0, 2), (2, 0) and
// back to (1, 0). An axis with zero scale comes back as 0, whatever it was.
Vector3 Transform::UnapplyLocal(Vector3 point) const {
    const Vector3 p = Rotate(point - LocalPosition(), -mLocalEulerZ);
    return {SafeDivide(p.x, mLocalScale.x), SafeDivide(p.y, mLocalScale.y), SafeDivide(p.z, mLocalScale.z)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = ApplyLocal(local);
    for (const Transform* t = Parent(); t != nullptr; t = t->Parent()) {
        p = t->ApplyLocal(p);
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        chain.push_back(t);
    }
    // The root was applied last, so it is undone first; the chain runs from this transform upward
    // and is therefore read backwards.
    Vector3 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        p = (*it)->UnapplyLocal(p);
    }
    return p;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Vector3 Transform::LossyScale() const {
    Vector3 scale = mLocalScale;
    for (const Transform* t = Parent(); t != nullptr; t = t->Parent()) {
        scale = Vector3::Scale(scale, t->mLocalScale);
    }
    return scale;
}

// Angles are summed without wrapping: 350 under a parent at 20 gives 370.
float Transform::EulerZ() const {
    float degrees = mLocalEulerZ;
    for (const Transform* t = Parent(); t != nullptr; t = t->Parent()) {
        degrees += t->mLocalEulerZ;
    }
    return degrees;
}

void Transform::SetEulerZ(float degrees) {
    const Transform* parent = Parent();
    mLocalEulerZ = parent != nullptr ? degrees - parent->EulerZ() : degrees;
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    GameObject& self = GetGameObject();
    GameObject* newParent = parent != nullptr ? &parent->GetGameObject() : nullptr;
    if (newParent == self.mParent) {
        return;
    }
    if (newParent != nullptr && &newParent->mScene != &self.mScene) {
        Game::Utils::Log::Error("[Transform] Can't move '" + self.Name() + "' under '" + newParent->Name() +
                                "' of another scene");
        return;
    }
    // IsChildOf is also true for the transform itself, so this covers both cases. A loop in the
    // hierarchy would keep the walks up to the root from ending.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Game::Utils::Log::Error("[Transform] Can't move '" + self.Name() + "' under its own descendant '" +
                                newParent->Name() + "'");
        return;
    }
    // Read before the parent changes, since all three are computed through it.
    const Vector3 worldPosition = Position();
    const Vector3 worldScale = LossyScale();
    const float worldEulerZ = EulerZ();

    std::unique_ptr<GameObject> owned = self.DetachFromOwner();
    self.mParent = newParent;
    self.OwnerList().push_back(std::move(owned));

    if (keepWorld) {
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Under a zero scale it
        // becomes 0, and the world scale is not kept.
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        mLocalScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        SetEulerZ(worldEulerZ);
        SetPosition(worldPosition);
    }
    self.ApplyActiveChange();
}

int Transform::ChildCount() const {
    return GetGameObject().ChildCount();
}

Transform& Transform::GetChild(int index) const {
    return GetGameObject().GetChild(index).GetTransform();
}

int Transform::SiblingIndex() const {
    const GameObject& self = GetGameObject();
    const std::vector<std::unique_ptr<GameObject>>& owner = self.OwnerList();
    for (std::size_t i = 0; i < owner.size(); ++i) {
        if (owner[i].get() == &self) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>& owner = GetGameObject().OwnerList();
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(owner.size()) - 1);
    // Rotating shifts those in between by one and keeps their order. In A B C D, moving A to 2
    // gives B C A D; moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(owner.begin() + from, owner.begin() + from + 1, owner.begin() + to + 1);
    } else if (to < from) {
        std::rotate(owner.begin() + to, owner.begin() + from, owner.begin() + from + 1);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(GetGameObject().OwnerList().size()) - 1);
}

// Takes one name per round; an empty path gives this transform. The first child with a matching
// name is followed and there is no going back: with two children called Panel, only the first is
// searched for Close.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* current = &GetGameObject();
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const std::unique_ptr<GameObject>& child : current->mChildren) {
            if (child->Name() == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return &current->GetTransform();
}

Transform& Transform::Root() {
    Transform* t = this;
    while (Transform* parent = t->Parent()) {
        t = parent;
    }
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
