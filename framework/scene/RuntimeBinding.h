#pragma once

#include "engine/ComponentHandle.h"

namespace Engine {
class Resources;
class Runtime;
} // namespace Engine
namespace Platform::Utils {
class RoutineManager;
}

namespace Game::Utils {

namespace Job {
class JobManager;
}

// Says which runtime the framework's scene helpers work in. `Job::RunAsync(job)`
// and `TaskExtensions` take no scene, yet need one for their host objects
// ("JobManager", "RoutineManager"), which appear in that runtime's scene on
// first use. Whoever creates the runtime binds it for as long as it runs:
//
//     Engine::HeadlessBackend backend;
//     Game::Utils::RuntimeBinding binding(backend.GetRuntime(), &resources);
//
// The resources are what TaskExtensions::LoadResource reads; they may be left
// out where nothing is loaded.
//
// A binding is the calling thread's current one while it lives and restores
// the one before it when it goes, so every test starts clean: no runner, no
// latch, no job left over from the test before. Main thread only; it must not
// outlive its runtime.
class RuntimeBinding {
public:
    explicit RuntimeBinding(Engine::Runtime& runtime, const Engine::Resources* resources = nullptr);
    RuntimeBinding(const RuntimeBinding&) = delete;
    RuntimeBinding& operator=(const RuntimeBinding&) = delete;
    ~RuntimeBinding();

    // The binding in force on this thread, or null.
    static RuntimeBinding* Current();

    Engine::Runtime& GetRuntime() const { return mRuntime; }
    // Null when none were bound.
    const Engine::Resources* GetResources() const { return mResources; }

    // The host objects, found in the scene or created there on first use (and
    // again if one was destroyed). Never destroyed by the game.
    Job::JobManager& GetJobManager();
    Platform::Utils::RoutineManager& GetRoutineManager();

private:
    template <class T> T& FindOrCreate(Engine::ComponentHandle<T>& cached, const char* objectName);

    Engine::Runtime& mRuntime;
    const Engine::Resources* mResources;
    RuntimeBinding* mPrevious;
    Engine::ComponentHandle<Job::JobManager> mJobManager;
    Engine::ComponentHandle<Platform::Utils::RoutineManager> mRoutineManager;
};

} // namespace Game::Utils
