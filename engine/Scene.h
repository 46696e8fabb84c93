#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Animator;
class Camera;
class Canvas;
class Renderer;
class Transform;

// Whether a search over the scene looks at objects inactive in the hierarchy.
enum class FindInactive { Exclude, Include };

// Owns every object of the game's world (the roots, which own their children)
// and the book-keeping of their components' lifecycles. Destruction is
// deferred: Destroy marks, and the Destroy phase at the end of the frame calls
// OnDisable and OnDestroy and frees, so nothing dies inside its own callback or
// during a walk over a list that holds it. Main thread only.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Destroys everything still there, with the usual callbacks.
    ~Scene();

    // A new object with a plain Transform, the last child of `parent` (or the
    // last root for nullptr).
    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // The same with a RectTransform, for UI.
    GameObject& CreateUIObject(std::string name, GameObject* parent = nullptr);

    // Marks the object, with everything below it, for destruction at the end
    // of the frame. Until then it stays reachable (IsMarkedForDestroy tells),
    // but its components no longer Start or Update. Marking twice is harmless.
    void Destroy(GameObject& object);
    // Marks one component; an object's Transform goes only with the object.
    void Destroy(Component& component);

    // There is one scene object model for the whole run; a scene change is
    // Unload followed by building the next scene's objects. A root kept
    // across scenes (the platform's services live on one) survives every
    // Unload from now on; only roots can be kept, as a child goes with its
    // parent.
    void KeepAcrossScenes(GameObject& root);
    // Marks every root not kept across scenes for destruction at the end of
    // the frame, as leaving the scene does.
    void Unload();

    // The object a handle names, or nullptr once it was destroyed (or when the
    // handle names a component).
    GameObject* Resolve(ObjectHandle handle) const;
    Component* ResolveComponent(ObjectHandle handle) const;
    template <class T> T* Resolve(ComponentHandle<T> handle) const {
        return dynamic_cast<T*>(ResolveComponent(handle.Id));
    }
    template <class T> static ComponentHandle<T> HandleOf(const T& component) { return {component.Handle()}; }
    // No handle for no component, so a scene field left empty stays empty.
    template <class T> static ComponentHandle<std::remove_const_t<T>> HandleOf(T* component) {
        return component != nullptr ? HandleOf<std::remove_const_t<T>>(*component)
                                    : ComponentHandle<std::remove_const_t<T>>{};
    }

    int RootCount() const { return static_cast<int>(mRoots.size()); }
    // Throws std::out_of_range for a bad index.
    GameObject& GetRoot(int index) const;
    // Objects alive, marked ones included.
    std::size_t ObjectCount() const { return mObjectCount; }

    // Every component of type T, in creation order. The kinds the frame asks
    // for every frame (animators, cameras, canvases, renderers) come from
    // lists kept as components are created; any other kind is a walk over
    // every component of the scene.
    template <class T> std::vector<T*> FindComponents(FindInactive inactive = FindInactive::Exclude) const {
        std::vector<T*> found;
        if constexpr (IndexedKindOf<T>() >= 0) {
            for (ObjectHandle handle : mIndexed[IndexedKindOf<T>()].Handles()) {
                Component* c = ResolveComponent(handle);
                if (c != nullptr && Counts(*c, inactive)) {
                    // Only components of this kind are listed under it.
                    found.push_back(static_cast<T*>(c));
                }
            }
        } else {
            for (Component* c : mComponents) {
                if (Counts(*c, inactive)) {
                    if (T* match = dynamic_cast<T*>(c)) {
                        found.push_back(match);
                    }
                }
            }
        }
        return found;
    }
    template <class T> T* FindComponent(FindInactive inactive = FindInactive::Exclude) const {
        if constexpr (IndexedKindOf<T>() >= 0) {
            for (ObjectHandle handle : mIndexed[IndexedKindOf<T>()].Handles()) {
                Component* c = ResolveComponent(handle);
                if (c != nullptr && Counts(*c, inactive)) {
                    return static_cast<T*>(c);
                }
            }
        } else {
            for (Component* c : mComponents) {
                if (Counts(*c, inactive)) {
                    if (T* match = dynamic_cast<T*>(c)) {
                        return match;
                    }
                }
            }
        }
        return nullptr;
    }

    // The frame's scene phases; the Runtime calls these in its order.
    // Start of the components waiting for it; ones that become ready during
    // this pass wait for the next frame.
    void RunStarts();
    // Update of every started, updating, active and enabled component not
    // marked for destruction, in creation order.
    void RunUpdates(float deltaTime);
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    // Destroys what was marked, and whatever the callbacks mark meanwhile.
    void DestroyMarked();

private:
    friend class Component;
    friend class GameObject;

    // The kinds with a list of their own, and where it is in mIndexed.
    template <class T> static constexpr int IndexedKindOf() {
        if constexpr (std::is_same_v<T, Animator>) {
            return 0;
        } else if constexpr (std::is_same_v<T, Camera>) {
            return 1;
        } else if constexpr (std::is_same_v<T, Canvas>) {
            return 2;
        } else if constexpr (std::is_same_v<T, Renderer>) {
            return 3;
        } else {
            return -1;
        }
    }
    static constexpr std::size_t IndexedKindCount = 4;

    static bool Counts(const Component& c, FindInactive inactive) {
        return inactive == FindInactive::Include || c.GetGameObject().ActiveInHierarchy();
    }

    struct Slot {
        GameObject* Object = nullptr;
        Component* Owned = nullptr;
        std::uint32_t Generation = 1;
    };

    GameObject& CreateObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform,
                             const std::string& transformName);
    ObjectHandle AllocateSlot();
    void ReleaseSlot(ObjectHandle handle);

    // Called by GameObject::AttachComponent.
    void RegisterComponent(Component& component);
    template <class T> void IndexIfListed(const Component& component);
    // Brings a component's callbacks in line with its state: Awake on first
    // activation, OnEnable/OnDisable on a change, a place in the Start queue.
    void RefreshComponent(Component& component);
    void SetUpdating(Component& component, bool updating);
    void MergeUpdatingAdditions();

    void DestroyRound();
    void CollectDying(GameObject& object, std::vector<GameObject*>& dying);
    void NotifyDestroy(Component& component);
    void Kill(GameObject& object);
    void CompactLists();

    std::vector<std::unique_ptr<GameObject>> mRoots;
    std::vector<Slot> mSlots;
    std::vector<std::uint32_t> mFreeSlots;
    std::size_t mObjectCount = 0;
    std::uint64_t mNextSerial = 1;

    // Every live component, in creation order.
    std::vector<Component*> mComponents;
    // The same, for each kind of IndexedKindOf only.
    std::array<ComponentRegistry, IndexedKindCount> mIndexed;
    // Components with updating on, in creation order; additions wait in their
    // own list until the pass over the first is done.
    std::vector<Component*> mUpdating;
    std::vector<Component*> mUpdatingAdded;
    std::vector<Component*> mPendingStart;
    std::vector<GameObject*> mDestroyQueue;
    std::vector<Component*> mComponentDestroyQueue;
    bool mFlushing = false;
    bool mUpdatePassRunning = false;
};

} // namespace Engine
