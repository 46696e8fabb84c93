/*
 * Keeps the scene tree's ownership and its active flags in step. An object's owner is its parent's
 * child list or, without a parent, the scene's roots. Activation takes two passes: the subtree's
 * combined flags are recomputed while the affected components are gathered, then the scene
 * refreshes each of them.
 */
#include "engine/GameObject.h"

#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name) : mScene(scene), mName(std::move(name)) {}

GameObject::~GameObject() {
    // Children go before our components, and components newest first, so
    // nothing outlives what it was built on; the Transform goes last.
    while (!mChildren.empty()) {
        mChildren.pop_back();
    }
    while (!mComponents.empty()) {
        mComponents.pop_back();
    }
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) {
        return;
    }
    mActiveSelf = active;
    ApplyActiveChange();
}

RectTransform* GameObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(mTransform);
}

bool GameObject::IsMarkedForDestroy() const {
    for (const GameObject* o = this; o != nullptr; o = o->mParent) {
        if (o->mMarkedForDestroy || o->mDying) {
            return true;
        }
    }
    return false;
}

GameObject& GameObject::GetChild(int index) const {
    // Checked while still signed: -1 cast to size_t would become a huge index.
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range("child " + std::to_string(index) + " of '" + mName + "' (" +
                                std::to_string(ChildCount()) + " children)");
    }
    return *mChildren[static_cast<std::size_t>(index)];
}

// Stores the address of typeName, not a copy, so that string must outlive the component. The back
// link and the list entry are in place before registration, so code run from there can already
// find the component through its object.
Component& GameObject::AttachComponent(std::unique_ptr<Component> component, const std::string& typeName) {
    Component& attached = *component;
    attached.mGameObject = this;
    attached.mTypeName = &typeName;
    mComponents.push_back(std::move(component));
    mScene.RegisterComponent(attached);
    return attached;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() const {
    return mParent != nullptr ? mParent->mChildren : mScene.mRoots;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::vector<std::unique_ptr<GameObject>>& owner = OwnerList();
    const auto it = std::find_if(owner.begin(), owner.end(),
                                 [this](const std::unique_ptr<GameObject>& o) { return o.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    // Erases an emptied pointer, so the object lives on in self and its siblings keep their order.
    owner.erase(it);
    return self;
}

void GameObject::ApplyActiveChange() {
    std::vector<Component*> changed;
    CollectActiveChanges(changed);
    // Flags first, callbacks after: a callback sees the whole subtree settled,
    // and whatever it changes is refreshed by its own call.
    for (Component* c : changed) {
        mScene.RefreshComponent(*c);
    }
}

void GameObject::CollectActiveChanges(std::vector<Component*>& changed) {
    const bool active = mActiveSelf && (mParent == nullptr || mParent->mActiveInHierarchy);
    // An unchanged combined flag ends the walk, since descendants depend on this object only
    // through it. With an inactive parent, SetActive(false) here changes mActiveSelf, but the
    // combined flag was already false, so no component is notified.
    if (active == mActiveInHierarchy) {
        return;
    }
    // Written before the recursion, because each child reads it through mParent.
    mActiveInHierarchy = active;
    for (const std::unique_ptr<Component>& c : mComponents) {
        changed.push_back(c.get());
    }
    for (const std::unique_ptr<GameObject>& child : mChildren) {
        child->CollectActiveChanges(changed);
    }
}

} // namespace Engine
