/*
 * Builds tweens and waits for scene objects and hands finished jobs to the runner of the bound
 * runtime. The tween functions only append to the caller's set; nothing runs until the set reaches
 * RunAsync, directly or through Async, which also ties a task to its end. The animation waits
 * combine these pieces: a query over an animator handle feeds a new sequence, and Async runs it.
 * The binding is looked up when a job is started, not while a set is being built.
 */
#include "framework/scene/SceneJob.h"

#include "engine/Scene.h"
#include "framework/JobAwaited.h"
#include "framework/Log.h"
#include "framework/TaskCompletionSource.h"
#include "framework/scene/JobManager.h"
#include "framework/scene/RuntimeBinding.h"
#include "framework/scene/ScrollPosition.h"
#include "framework/scene/TweenerAlpha.h"
#include "framework/scene/TweenerTransformLocal.h"
#include "framework/scene/TweenerTransformWorld.h"

#include <optional>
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
    // This goes into the caller's own set, so it must come after the jobs the task should wait
    // for. Both callbacks hold copies of the same completion source, and the Try forms let
    // whichever comes second pass without effect.
    Action(set, [done] { done.TrySetResult(); });
    auto awaited = std::make_shared<JobAwaited>(
        set, [done](std::exception_ptr error) { done.TrySetException(std::move(error)); });
    if (RunAsync(std::move(awaited)) == nullptr) {
        // The set never started, so neither callback can have completed the task before this.
        done.SetException(std::make_exception_ptr(std::logic_error(kNoRuntime)));
    }
    return done.GetTask();
}

JobSetPtr MoveLocal(const JobSetPtr& set, Engine::Transform& t, Engine::Vector3 destination, float time,
                    Easings::Ease ease) {
    // The start is fixed now, even if earlier moves in the set have yet to run. From x 0,
    // appending a move to 10 and then one to 20 makes the second start at 0 as well, not at 10.
    return Add(set, std::make_shared<TweenerTransformLocal>(t, TweenerTransformLocal::ReadPosition(t),
                                                            destination, time, ease));
}

JobSetPtr MoveLocal(const JobSetPtr& set, Engine::Transform& t, Engine::Vector3 departure,
                    Engine::Vector3 destination, float time, Easings::Ease ease) {
    // When several such moves are appended to one set, the transform stands at the departure of
    // the last call until the set runs.
    TweenerTransformLocal::WritePosition(t, departure);
    return Add(set, std::make_shared<TweenerTransformLocal>(t, departure, destination, time, ease));
}

JobSetPtr MoveWorld(const JobSetPtr& set, Engine::Transform& t, Engine::Vector3 departure,
                    Engine::Vector3 destination, float time, Easings::Ease ease) {
    t.SetPosition(departure);
    return Add(set, std::make_shared<TweenerTransformWorld>(t, departure, destination, time, ease));
}

JobSetPtr Alpha(const JobSetPtr& set, Engine::Image& image, float from, float to, float time,
                Easings::Ease ease) {
    image.SetAlpha(from);
    return Add(set, std::make_shared<TweenerAlpha>(image, from, to, time, ease));
}

JobSetPtr Alpha(const JobSetPtr& set, Engine::SpriteRenderer& sprite, float from, float to, float time,
                Easings::Ease ease) {
    sprite.SetAlpha(from);
    return Add(set, std::make_shared<TweenerAlpha>(sprite, from, to, time, ease));
}

JobSetPtr Scroll(const JobSetPtr& set, Engine::ScrollRect& scrollRect, float to, float time,
                 Easings::Ease ease) {
    return Add(set, std::make_shared<ScrollPosition>(scrollRect, scrollRect.VerticalNormalizedPosition(), to,
                                                     time, ease));
}

StateQuery QueryState(Engine::Animator& animator, std::string stateName) {
    // The handle covers the loss of the animator, but the scene is held by plain pointer, so the
    // query must not be called after the scene is gone.
    return [scene = &animator.GetScene(), handle = Engine::Scene::HandleOf(animator),
            stateName = std::move(stateName)]() -> std::optional<bool> {
        const Engine::Animator* resolved = scene->Resolve(handle);
        if (resolved == nullptr) {
            // An empty answer keeps a destroyed animator apart from one that is merely in another
            // state, which gives false.
            return std::nullopt;
        }
        return resolved->IsInState(stateName);
    };
}

JobSetPtr WaitStateEnd(const JobSetPtr& set, Engine::Animator& animator, std::string stateName) {
    return WaitStateEnd(set, QueryState(animator, std::move(stateName)));
}

Task<void> WaitForAnimationEnds(Engine::Animator& animator, std::string animationName) {
    return WaitForAnimationEnds(QueryState(animator, std::move(animationName)));
}

Task<void> WaitForAnimationEnds(StateQuery isInState) {
    // A fresh sequence for each call keeps the completion action that Async appends out of any
    // other set.
    return Async(WaitStateEnd(Sequence(), std::move(isInState)));
}

} // namespace Game::Utils::Job
