#pragma once

#include "engine/Component.h"
#include "engine/ComponentQuery.h"
#include "engine/ComponentTypeName.h"
#include "engine/ObjectHandle.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class RectTransform;
class Scene;
class Transform;

// A node of the scene: a name, an active flag, an ordered list of children it
// owns and the components it owns, the first of which is always its Transform
// (a RectTransform for UI objects). Only the Scene creates and destroys
// objects; hold one across frames by its Handle().
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    bool ActiveSelf() const { return mActiveSelf; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    // Fires OnEnable/OnDisable on every component whose state changes, this
    // object's first, then its children's in order.
    void SetActive(bool active);

    Transform& GetTransform() const { return *mTransform; }
    // The transform as a RectTransform; nullptr for an object made without one.
    RectTransform* GetRectTransform() const;
    Scene& GetScene() const { return mScene; }
    ObjectHandle Handle() const { return mHandle; }
    // Destroy was called on this object or on an ancestor; it goes at the end
    // of the frame and until then stays reachable.
    bool IsMarkedForDestroy() const;
    // Scene::KeepAcrossScenes was called on it.
    bool IsKeptAcrossScenes() const { return mKeptAcrossScenes; }

    GameObject* Parent() const { return mParent; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    // Throws std::out_of_range for a bad index.
    GameObject& GetChild(int index) const;

    // Constructs T from `args`, attaches it, and runs Awake and OnEnable now
    // if this object is active in the hierarchy. Start waits for the next
    // Start phase.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "a component derives from Engine::Component");
        static_assert(!std::is_base_of_v<Transform, T>, "every object has its one Transform already");
        return static_cast<T&>(
            AttachComponent(std::make_unique<T>(std::forward<Args>(args)...), ComponentTypeName<T>()));
    }

    template <class T> T* GetComponent() const { return ComponentQuery::First<T>(Components()); }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ComponentQuery::AppendAll<T>(Components(), found);
        return found;
    }
    // The component of the first direct child (in child order) that has one;
    // this object itself is not searched. Inactive children count.
    template <class T> T* GetComponentInChildren() const {
        for (const std::unique_ptr<GameObject>& child : mChildren) {
            if (T* found = child->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    // Depth first over all descendants, children in order; not this object.
    template <class T> T* GetComponentInDescendants() const {
        for (const std::unique_ptr<GameObject>& child : mChildren) {
            if (T* found = child->GetComponent<T>()) {
                return found;
            }
            if (T* found = child->GetComponentInDescendants<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    // This object first, then its ancestors, nearest first.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->mParent) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    ComponentQuery::List Components() const { return mComponents; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    GameObject(Scene& scene, std::string name);

    Component& AttachComponent(std::unique_ptr<Component> component, const std::string& typeName);
    // The list that owns this object: its parent's children or the scene's roots.
    std::vector<std::unique_ptr<GameObject>>& OwnerList() const;
    std::unique_ptr<GameObject> DetachFromOwner();
    // Recomputes active-in-hierarchy below and including this object and
    // notifies the components whose state changed.
    void ApplyActiveChange();
    void CollectActiveChanges(std::vector<Component*>& changed);

    Scene& mScene;
    std::string mName;
    Transform* mTransform = nullptr;
    GameObject* mParent = nullptr;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    ObjectHandle mHandle;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mMarkedForDestroy = false;
    bool mDying = false;
    bool mKeptAcrossScenes = false;
};

} // namespace Engine
