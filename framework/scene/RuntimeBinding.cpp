/*
 * Keeps a per-thread stack of runtime bindings, linked through each binding's pointer to the one
 * before, and supplies the host components that run jobs and routines. Both getters share one
 * lookup: the cached handle first, then a search of the scene, then a new object.
 */
#include "framework/scene/RuntimeBinding.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "framework/scene/JobManager.h"
#include "framework/scene/RoutineManager.h"

namespace Game::Utils {

namespace {

thread_local RuntimeBinding* tCurrent = nullptr;

} // namespace

RuntimeBinding::RuntimeBinding(Engine::Runtime& runtime, const Engine::Resources* resources)
    : mRuntime(runtime), mResources(resources), mPrevious(tCurrent) {
    tCurrent = this;
}

RuntimeBinding::~RuntimeBinding() {
    // Bindings on a thread must end in the reverse order of their creation, or this would put back
    // a pointer to one already gone.
    tCurrent = mPrevious;
}

RuntimeBinding* RuntimeBinding::Current() {
    return tCurrent;
}

template <class T>
T& RuntimeBinding::FindOrCreate(Engine::ComponentHandle<T>& cached, const char* objectName) {
    Engine::Scene& scene = mRuntime.GetScene();
    T* host = scene.Resolve(cached);
    // A host marked for destroy can still resolve, so it is turned down here as well as in the
    // search.
    if (host == nullptr || host->IsMarkedForDestroy()) {
        // One made under an earlier binding of the same runtime still counts.
        host = nullptr;
        for (T* candidate : scene.FindComponents<T>(Engine::FindInactive::Include)) {
            if (!candidate->IsMarkedForDestroy()) {
                host = candidate;
                break;
            }
        }
    }
    if (host == nullptr) {
        host = &scene.CreateGameObject(objectName).AddComponent<T>(mRuntime);
    }
    cached = Engine::Scene::HandleOf(*host);
    return *host;
}

Job::JobManager& RuntimeBinding::GetJobManager() {
    return FindOrCreate(mJobManager, "JobManager");
}

Platform::Utils::RoutineManager& RuntimeBinding::GetRoutineManager() {
    return FindOrCreate(mRoutineManager, "RoutineManager");
}

} // namespace Game::Utils
