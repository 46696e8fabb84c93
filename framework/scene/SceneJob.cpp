#include "framework/scene/SceneJob.h"

#include "framework/Log.h"
#include "framework/TaskCompletionSource.h"
#include "framework/scene/JobManager.h"
#include "framework/scene/RuntimeBinding.h"
#include "framework/scene/TweenerTransformLocal.h"
#include "framework/scene/TweenerTransformWorld.h"

#include <stdexcept>
#include <utility>

namespace Game::Utils::Job {

namespace {

const char* const kNoRuntime = "[Job] RunAsync with no runtime bound; the job was dropped";

} // namespace

JobManager* RunAsync(std::shared_ptr<Jobs::IJob> job) {
    RuntimeBinding* binding = RuntimeBinding::Current();
    if (binding == nullptr) {
        Log::Error(kNoRuntime);
        return nullptr;
    }
    JobManager& manager = binding->GetJobManager();
    manager.Run(std::move(job));
    return &manager;
}

Task<void> Async(const JobSetPtr& set) {
    TaskCompletionSource<void> done;
    if (!set) {
        Log::Error("[Job] Async called without a set");
        done.SetException(std::make_exception_ptr(std::invalid_argument("[Job] Async called without a set")));
        return done.GetTask();
    }
    Action(set, [done] { done.TrySetResult(); });
    if (RunAsync(set) == nullptr) {
        done.SetException(std::make_exception_ptr(std::logic_error(kNoRuntime)));
    }
    return done.GetTask();
}

JobSetPtr MoveLocal(const JobSetPtr& set, Engine::Transform& t, Engine::Vector3 destination, float time,
                    Easings::Ease ease) {
    return Add(set, std::make_shared<TweenerTransformLocal>(t, TweenerTransformLocal::ReadPosition(t),
                                                            destination, time, ease));
}

JobSetPtr MoveLocal(const JobSetPtr& set, Engine::Transform& t, Engine::Vector3 departure,
                    Engine::Vector3 destination, float time, Easings::Ease ease) {
    TweenerTransformLocal::WritePosition(t, departure);
    return Add(set, std::make_shared<TweenerTransformLocal>(t, departure, destination, time, ease));
}

JobSetPtr MoveWorld(const JobSetPtr& set, Engine::Transform& t, Engine::Vector3 departure,
                    Engine::Vector3 destination, float time, Easings::Ease ease) {
    t.SetPosition(departure);
    return Add(set, std::make_shared<TweenerTransformWorld>(t, departure, destination, time, ease));
}

Task<void> WaitForAnimationEnds(StateQuery isInState) {
    return Async(WaitStateEnd(Sequence(), std::move(isInState)));
}

} // namespace Game::Utils::Job
