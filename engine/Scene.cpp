/*
 * Keeps the tree of game objects and fires their components' callbacks from Awake to OnDestroy.
 * Creating and enabling act at once, while Start waits for RunStarts and destruction waits for
 * DestroyMarked, so a Destroy call inside a callback only puts its target in a queue. Objects and
 * components share one table of slots with generation counts, through which a handle to something
 * freed resolves to null. RefreshComponent compares a component's present state with what it was
 * last told, and so decides on Awake, OnEnable and OnDisable for creation and destruction alike. A
 * frame calls RunStarts, RunUpdates and DestroyMarked in that order.
 */
#include "engine/Scene.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FrameGuard.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "framework/Log.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

// OnDestroy may destroy more, which is destroyed in another round of the same
// frame; a chain longer than this is left for the next frame.
constexpr int MaxDestroyRounds = 16;

} // namespace

// Takes the roots down through the normal path, so components still get OnDisable and OnDestroy.
// It repeats because those callbacks may create new roots, and stops after 16 rounds in case they
// keep doing so. Roots kept across scenes go too.
Scene::~Scene() {
    for (int round = 0; round < MaxDestroyRounds && !mRoots.empty(); ++round) {
        std::vector<GameObject*> roots;
        for (const std::unique_ptr<GameObject>& root : mRoots) {
            roots.push_back(root.get());
        }
        for (GameObject* root : roots) {
            Destroy(*root);
        }
        DestroyMarked();
    }
    // Whatever callbacks kept creating goes without further callbacks.
    for (const std::unique_ptr<GameObject>& root : mRoots) {
        // Handles stop resolving before the destructors run in the clear below.
        Kill(*root);
    }
    mRoots.clear();
}

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent) {
    return CreateObject(std::move(name), parent, std::make_unique<Transform>(),
                        ComponentTypeName<Transform>());
}

GameObject& Scene::CreateUIObject(std::string name, GameObject* parent) {
    return CreateObject(std::move(name), parent, std::make_unique<RectTransform>(),
                        ComponentTypeName<RectTransform>());
}

// Builds an object with its transform as the first component. The slot, parent and active state
// are set before the transform is attached, because registering a component may run Awake, which
// can look at all of them.
GameObject& Scene::CreateObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform,
                                const std::string& transformName) {
    if (parent != nullptr && &parent->mScene != this) {
        Game::Utils::Log::Error("[Scene] '" + name + "' can't be made under '" + parent->Name() +
                                "' of another scene; it becomes a root");
        parent = nullptr;
    }
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject& object = *owned;
    object.mHandle = AllocateSlot();
    mSlots[object.mHandle.Index].Object = &object;
    ++mObjectCount;
    object.mParent = parent;
    object.mActiveInHierarchy = parent == nullptr || parent->mActiveInHierarchy;
    // Ownership passes to the parent's children or the scene's roots. The reference stays good
    // because the object itself does not move.
    object.OwnerList().push_back(std::move(owned));
    object.mTransform = &static_cast<Transform&>(object.AttachComponent(std::move(transform), transformName));
    return object;
}

// Reuses the slot released last, whose generation was already raised on release, and grows the
// table only when none is free.
ObjectHandle Scene::AllocateSlot() {
    if (!mFreeSlots.empty()) {
        const std::uint32_t index = mFreeSlots.back();
        mFreeSlots.pop_back();
        return {index, mSlots[index].Generation};
    }
    mSlots.push_back({});
    return {static_cast<std::uint32_t>(mSlots.size() - 1), mSlots.back().Generation};
}

// Raising the generation is what makes old handles fail: after slot 3 is released at generation 5,
// {3, 5} no longer resolves and the next user gets {3, 6}.
void Scene::ReleaseSlot(ObjectHandle handle) {
    Slot& slot = mSlots[handle.Index];
    slot.Object = nullptr;
    slot.Owned = nullptr;
    // Generation 0 is the unset handle's; skip it when the counter wraps.
    if (++slot.Generation == 0) {
        slot.Generation = 1;
    }
    mFreeSlots.push_back(handle.Index);
}

GameObject* Scene::Resolve(ObjectHandle handle) const {
    if (handle.Index >= mSlots.size() || mSlots[handle.Index].Generation != handle.Generation) {
        return nullptr;
    }
    // For a live component's handle this is null, as its slot fills Owned instead.
    return mSlots[handle.Index].Object;
}

Component* Scene::ResolveComponent(ObjectHandle handle) const {
    if (handle.Index >= mSlots.size() || mSlots[handle.Index].Generation != handle.Generation) {
        return nullptr;
    }
    return mSlots[handle.Index].Owned;
}

GameObject& Scene::GetRoot(int index) const {
    if (index < 0 || index >= RootCount()) {
        throw std::out_of_range("root " + std::to_string(index) + " of " + std::to_string(RootCount()));
    }
    return *mRoots[static_cast<std::size_t>(index)];
}

// Makes a new component known to the scene. RefreshComponent comes last because it may run Awake,
// and by then the component must resolve by handle and be found in the lists. The rising serial
// records registration order, which later sets the order of updates.
void Scene::RegisterComponent(Component& component) {
    component.mHandle = AllocateSlot();
    mSlots[component.mHandle.Index].Owned = &component;
    component.mSerial = mNextSerial++;
    mComponents.push_back(&component);
    // Listed before Awake runs, as in mComponents.
    IndexIfListed<Animator>(component);
    IndexIfListed<Camera>(component);
    IndexIfListed<Canvas>(component);
    IndexIfListed<Renderer>(component);
    RefreshComponent(component);
}

template <class T> void Scene::IndexIfListed(const Component& component) {
    // A dynamic_cast, so classes derived from T are indexed under T as well.
    if (dynamic_cast<const T*>(&component) != nullptr) {
        mIndexed[IndexedKindOf<T>()].Add(component);
    }
}

// Brings a component's callbacks in line with its state; calling it again with nothing changed
// does nothing. Each flag is set before its callback, so a callback that leads back here does not
// fire the same one twice.
void Scene::RefreshComponent(Component& c) {
    if (c.mDead) {
        return;
    }
    const GameObject& object = c.GetGameObject();
    // Awake needs an active object but not an enabled component. The dying check keeps a component
    // that was never awake from waking on its way out.
    if (!c.mAwoken && object.mActiveInHierarchy && !object.mDying) {
        c.mAwoken = true;
        FrameGuard::Run("Awake", c, [&c] { c.Awake(); });
    }
    // Read again: Awake may have changed it.
    const bool live = c.IsActiveAndEnabled();
    if (live == c.mEnabledNotified) {
        return;
    }
    c.mEnabledNotified = live;
    if (live) {
        FrameGuard::Run("OnEnable", c, [&c] { c.OnEnable(); });
        // Start is queued once in a component's life; later enables find mStarted set.
        if (!c.mStarted && !c.mStartQueued) {
            c.mStartQueued = true;
            mPendingStart.push_back(&c);
        }
    } else {
        FrameGuard::Run("OnDisable", c, [&c] { c.OnDisable(); });
    }
}

// Turning updates off just clears the flag, and the entry stays until RunUpdates drops it. Turning
// them on again before that finds mInUpdateList still set and adds no duplicate. Additions go to a
// separate list, so mUpdating does not grow during its walk.
void Scene::SetUpdating(Component& c, bool updating) {
    c.mUpdating = updating;
    if (updating && !c.mInUpdateList && !c.mDead) {
        c.mInUpdateList = true;
        mUpdatingAdded.push_back(&c);
    }
}

// Keeps mUpdating sorted by serial, so components update in registration order whenever they were
// switched on. With 2, 5, 9 listed and 7, 3 added, the additions sort to 3, 7 and the merge gives
// 2, 3, 5, 7, 9.
void Scene::MergeUpdatingAdditions() {
    if (mUpdatingAdded.empty()) {
        return;
    }
    const auto bySerial = [](const Component* a, const Component* b) { return a->mSerial < b->mSerial; };
    std::vector<Component*> added = std::exchange(mUpdatingAdded, {});
    std::sort(added.begin(), added.end(), bySerial);
    // Kept as an offset because the insert may reallocate and invalidate iterators.
    const std::ptrdiff_t middle = static_cast<std::ptrdiff_t>(mUpdating.size());
    mUpdating.insert(mUpdating.end(), added.begin(), added.end());
    std::inplace_merge(mUpdating.begin(), mUpdating.begin() + middle, mUpdating.end(), bySerial);
}

void Scene::RunStarts() {
    // Taking the list whole leaves components enabled by a Start for the next call, so a chain of
    // creations spreads over frames.
    const std::vector<Component*> batch = std::exchange(mPendingStart, {});
    for (Component* c : batch) {
        // Cleared even for a component that is skipped, or its next OnEnable could not queue it
        // again.
        c->mStartQueued = false;
        if (c->mStarted || !c->IsActiveAndEnabled() || c->IsMarkedForDestroy()) {
            // Queued again by its next OnEnable.
            continue;
        }
        // Set before the call, so a component that disables and enables itself within Start is not
        // queued a second time.
        c->mStarted = true;
        FrameGuard::Run("Start", *c, [c] { c->Start(); });
    }
}

void Scene::RunUpdates(float deltaTime) {
    // Picks up components switched on since the last pass, including those from this frame's Start
    // calls, so they update in this pass.
    MergeUpdatingAdditions();
    // Nothing is freed before the Destroy phase and additions wait in their
    // own list, so this walk sees a list that does not change under it.
    mUpdatePassRunning = true;
    for (Component* c : mUpdating) {
        // Checked at each component's turn, so one that an earlier Update disabled, marked or
        // switched off is passed over.
        if (c->mUpdating && c->mStarted && c->IsActiveAndEnabled() && !c->IsMarkedForDestroy()) {
            FrameGuard::Run("Update", *c, [c, deltaTime] { c->Update(deltaTime); });
        }
    }
    mUpdatePassRunning = false;
    // Entries switched off are dropped only now, after the walk. Clearing mInUpdateList lets
    // SetUpdating list them again.
    std::erase_if(mUpdating, [](Component* c) {
        if (c->mUpdating) {
            return false;
        }
        c->mInUpdateList = false;
        return true;
    });
    // Components switched on during the pass join the list here and get their first Update in the
    // next one.
    MergeUpdatingAdditions();
}

void Scene::BroadcastPause(bool paused) {
    // Walks a copy, since a callback may create components and make mComponents reallocate. Those
    // newcomers miss this broadcast, and the active check sees the state at each one's turn.
    const std::vector<Component*> all = mComponents;
    for (Component* c : all) {
        if (c->IsActiveAndEnabled()) {
            FrameGuard::Run("Pause", *c, [c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

void Scene::BroadcastFocus(bool focused) {
    // Copied for the same reason as in BroadcastPause.
    const std::vector<Component*> all = mComponents;
    for (Component* c : all) {
        if (c->IsActiveAndEnabled()) {
            FrameGuard::Run("Focus", *c, [c, focused] { c->OnApplicationFocus(focused); });
        }
    }
}

// Only marks and queues: the object stays whole and its handle resolves until DestroyMarked.
// Repeated calls and objects of another scene are ignored.
void Scene::Destroy(GameObject& object) {
    if (&object.mScene != this || object.mMarkedForDestroy || object.mDying) {
        return;
    }
    object.mMarkedForDestroy = true;
    mDestroyQueue.push_back(&object);
}

void Scene::Destroy(Component& component) {
    // CreateObject gives each object its transform and stores a pointer to it in mTransform, which
    // would dangle if the component went alone.
    if (&component == component.mGameObject->mTransform) {
        Game::Utils::Log::Error("[Scene] The Transform of '" + component.GetGameObject().Name() +
                                "' goes only with its object");
        return;
    }
    if (component.mMarkedForDestroy || component.mDying || component.mDead) {
        return;
    }
    component.mMarkedForDestroy = true;
    mComponentDestroyQueue.push_back(&component);
}

void Scene::KeepAcrossScenes(GameObject& root) {
    // Unload looks at roots alone, so the flag would have no effect on a child.
    if (&root.mScene != this || root.mParent != nullptr) {
        Game::Utils::Log::Error("[Scene] Only a root of this scene can be kept across scenes; '" +
                                root.Name() + "' is not one");
        return;
    }
    root.mKeptAcrossScenes = true;
}

// Marks the roots not kept; they live on until the next DestroyMarked. Roots created after this
// call are not marked by it.
void Scene::Unload() {
    for (const std::unique_ptr<GameObject>& root : mRoots) {
        if (!root->mKeptAcrossScenes) {
            Destroy(*root);
        }
    }
}

void Scene::DestroyMarked() {
    // Freeing here would leave the running walk over mUpdating with dangling pointers.
    if (mUpdatePassRunning) {
        Game::Utils::Log::Error(
            "[Scene] DestroyMarked called from an Update; it waits for the Destroy phase");
        return;
    }
    // A call from inside an OnDestroy returns at once; the outer loop picks up whatever was
    // queued.
    if (mFlushing) {
        return;
    }
    mFlushing = true;
    for (int round = 0;
         round < MaxDestroyRounds && (!mDestroyQueue.empty() || !mComponentDestroyQueue.empty()); ++round) {
        DestroyRound();
    }
    // What is left stays in the queues with its marks, so the next call takes it up without a new
    // Destroy.
    if (!mDestroyQueue.empty() || !mComponentDestroyQueue.empty()) {
        Game::Utils::Log::Error("[Scene] OnDestroy keeps destroying more; the rest waits for the next frame");
    }
    mFlushing = false;
}

// Lists an object and its descendants, parents first. The mDying check keeps each one in the list
// once: if a child is marked before its parent, the parent's walk passes over the child.
void Scene::CollectDying(GameObject& object, std::vector<GameObject*>& dying) {
    if (object.mDying) {
        return;
    }
    object.mDying = true;
    dying.push_back(&object);
    for (const std::unique_ptr<GameObject>& child : object.mChildren) {
        CollectDying(*child, dying);
    }
}

void Scene::NotifyDestroy(Component& c) {
    // A component that never got Awake gets no OnDestroy either.
    if (c.mAwoken && !c.mDestroyNotified && !c.mDead) {
        c.mDestroyNotified = true;
        FrameGuard::Run("OnDestroy", c, [&c] { c.OnDestroy(); });
    }
}

// Destroys one batch in strict order: mark all as dying, disable, notify, detach from the tree,
// sweep up newcomers, release slots, purge the lists, then free. Handles keep resolving during the
// callbacks because slots are released after them.
void Scene::DestroyRound() {
    // Emptying the queues first sends what the callbacks destroy to the next round.
    const std::vector<GameObject*> marked = std::exchange(mDestroyQueue, {});
    std::vector<Component*> markedComponents = std::exchange(mComponentDestroyQueue, {});

    std::vector<GameObject*> dying;
    for (GameObject* object : marked) {
        CollectDying(*object, dying);
    }
    for (Component* c : markedComponents) {
        c->mDying = true;
    }

    // Everything going is disabled before anything is told it is destroyed,
    // so an OnDestroy that looks at a neighbour finds it disabled but whole.
    // Loops go by index: callbacks may add components.
    const auto forEachComponent = [&](auto&& action) {
        for (GameObject* object : dying) {
            for (std::size_t i = 0; i < object->mComponents.size(); ++i) {
                action(*object->mComponents[i]);
            }
        }
        // A marked component on a dying object is visited twice; the mEnabledNotified and
        // mDestroyNotified flags make the second visit do nothing.
        for (Component* c : markedComponents) {
            action(*c);
        }
    };
    forEachComponent([this](Component& c) { RefreshComponent(c); });
    forEachComponent([this](Component& c) { NotifyDestroy(c); });

    std::vector<std::unique_ptr<GameObject>> graveyard;
    for (GameObject* object : dying) {
        // A callback may have moved a dying object out from under its dying
        // parent; it is taken on its own.
        if (object->mParent == nullptr || !object->mParent->mDying) {
            graveyard.push_back(object->DetachFromOwner());
        }
    }
    std::vector<std::unique_ptr<Component>> componentGraveyard;
    for (Component* c : markedComponents) {
        // A component whose object is dying is freed with that object, so taking it out here as
        // well is needless.
        if (c->mDead || c->mGameObject->mDying) {
            continue;
        }
        std::vector<std::unique_ptr<Component>>& list = c->mGameObject->mComponents;
        const auto it = std::find_if(list.begin(), list.end(),
                                     [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        // Moved out before the erase, so its destructor waits until the scene's lists have dropped
        // it.
        componentGraveyard.push_back(std::move(*it));
        list.erase(it);
    }

    // Objects a callback created or moved under a dying one go with it, and
    // get their callbacks too.
    for (bool found = true; found;) {
        found = false;
        std::vector<GameObject*> latecomers;
        const auto walk = [&](auto&& self, GameObject& o) -> void {
            if (!o.mDying) {
                o.mDying = true;
                latecomers.push_back(&o);
            }
            for (const std::unique_ptr<GameObject>& child : o.mChildren) {
                self(self, *child);
            }
        };
        for (const std::unique_ptr<GameObject>& root : graveyard) {
            walk(walk, *root);
        }
        for (GameObject* o : latecomers) {
            found = true;
            // By index and with the size read each time, because these callbacks may add
            // components to the object.
            for (std::size_t i = 0; i < o->mComponents.size(); ++i) {
                RefreshComponent(*o->mComponents[i]);
                NotifyDestroy(*o->mComponents[i]);
            }
        }
    }

    for (const std::unique_ptr<GameObject>& root : graveyard) {
        Kill(*root);
    }
    for (const std::unique_ptr<Component>& c : componentGraveyard) {
        // Components destroyed on their own are not reached by Kill, so their slots are released
        // here.
        ReleaseSlot(c->mHandle);
        c->mDead = true;
    }
    CompactLists();
    // Marks made by this round's callbacks on what this round frees are void.
    std::erase_if(mDestroyQueue, [](const GameObject* o) { return o->mDying; });
    std::erase_if(mComponentDestroyQueue, [](const Component* c) { return c->mDead; });
    // Destructors run here, after every list has let go.
    componentGraveyard.clear();
    graveyard.clear();
}

// Releases the slots of a whole subtree and marks its components dead, without callbacks and
// without freeing memory; the caller frees it afterwards.
void Scene::Kill(GameObject& object) {
    for (const std::unique_ptr<GameObject>& child : object.mChildren) {
        Kill(*child);
    }
    for (const std::unique_ptr<Component>& c : object.mComponents) {
        ReleaseSlot(c->mHandle);
        c->mDead = true;
    }
    ReleaseSlot(object.mHandle);
    --mObjectCount;
}

// Drops dead components from the lists that hold raw pointers. It reads mDead through those
// pointers, so it must run after the marking and before the memory is freed.
void Scene::CompactLists() {
    const auto dead = [](const Component* c) { return c->mDead; };
    std::erase_if(mComponents, dead);
    std::erase_if(mUpdating, dead);
    std::erase_if(mUpdatingAdded, dead);
    std::erase_if(mPendingStart, dead);
    for (ComponentRegistry& registry : mIndexed) {
        registry.Compact(*this);
    }
}

} // namespace Engine
