#pragma once

#include "engine/ComponentQuery.h"
#include "engine/ObjectHandle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Scene;
class Transform;

// Behaviour attached to a scene object, which owns it. The scene calls the
// lifecycle hooks below, each wrapped so that an exception is logged (tagged
// with the hook's name) and the frame goes on:
//   Awake      once, when the object is first active in the hierarchy (at once
//              inside AddComponent when it already is);
//   OnEnable / OnDisable  whenever "active and enabled" changes;
//   Start      once, in the Start phase of the first frame after it became
//              active and enabled, so never inside the call that created it,
//              and always before its first Update;
//   Update     every frame, only after SetUpdating(true), in creation order;
//   OnDestroy  at the end of the frame it was destroyed in (after OnDisable),
//              only when Awake ran;
//   OnApplicationPause / OnApplicationFocus  to every active and enabled
//              component when the app is paused or resumed, loses or gains focus.
//
// The transform accessor is GetTransform(), not Transform(): a member function
// named after the class would hide the type Transform inside every component.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& GetGameObject() const { return *mGameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    ObjectHandle Handle() const { return mHandle; }
    // The concrete type's short name ("Button"), stable for pools and logs.
    std::string_view TypeName() const { return *mTypeName; }

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    // Destroy was called on this component or on its object or an ancestor.
    bool IsMarkedForDestroy() const;

    // Per-frame Update is opt-in, so the frame does not call into every
    // component of a full board. Turning it on during the update pass takes
    // effect next frame; turning it off takes effect at once.
    void SetUpdating(bool updating);
    bool IsUpdating() const { return mUpdating; }

    // The first component of type T on this component's object.
    template <class T> T* GetComponent() const { return ComponentQuery::First<T>(Siblings()); }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ComponentQuery::AppendAll<T>(Siblings(), found);
        return found;
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }

private:
    friend class Scene;
    friend class GameObject;

    ComponentQuery::List Siblings() const;

    GameObject* mGameObject = nullptr;
    const std::string* mTypeName = nullptr;
    ObjectHandle mHandle;
    std::uint64_t mSerial = 0;
    bool mEnabled = true;
    bool mUpdating = false;
    // The scene's lifecycle book-keeping.
    bool mInUpdateList = false;
    bool mAwoken = false;
    bool mEnabledNotified = false;
    bool mStartQueued = false;
    bool mStarted = false;
    bool mDestroyNotified = false;
    bool mMarkedForDestroy = false;
    bool mDying = false;
    bool mDead = false;
};

} // namespace Engine
