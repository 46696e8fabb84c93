/*
 * Counts down frame time while not paused and, at zero, starts a detached coroutine that triggers
 * the animator once per play and waits for that state to end before the next. Countdown and burst
 * run independently: pausing holds back new bursts but does not stop one already playing.
 */
#include "services/ShipReminder.h"

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "framework/DetachedTask.h"
#include "framework/scene/TaskExtensions.h"

#include <string>

namespace Game::Services {

void ShipReminder::SetPaused(bool paused) {
    mIsPaused = paused;
    if (paused) {
        mCurrentInterval = DelayBeforeStart;
    }
}

void ShipReminder::Update(float deltaTime) {
    if (mIsPaused) {
        return;
    }
    mCurrentInterval -= deltaTime;
    if (mCurrentInterval > 0.0f) {
        return;
    }
    // The next burst is 15 s away, whatever happens to this one; pausing for
    // the burst would put it back to 3 s, so the burst starts straight away.
    mCurrentInterval = DelayBetweenReminds;
    if (!mIsBurstPlaying) {
        Utils::RunDetached(Burst(), "ShipReminder");
    }
}

Utils::Task<void> ShipReminder::Burst() {
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle self = Handle();
    const Engine::ComponentHandle<Engine::Animator> animatorHandle = Animator;
    mIsBurstPlaying = true;
    ++mBurstCount;
    for (int play = 0; play < PlaysPerBurst; ++play) {
        Engine::Animator* animator = scene.Resolve(animatorHandle);
        if (animator == nullptr || animator->GetBool(DepartName)) {
            break;
        }
        animator->SetTrigger(RemindName);
        const bool played =
            co_await Platform::Utils::TaskExtensions::WaitStateEndAsync(*animator, std::string(RemindName));
        // The component may have gone during the wait, so the check uses only the scene and the
        // handle copied before it; on a mismatch not even mIsBurstPlaying may be written.
        if (scene.ResolveComponent(self) != this) {
            co_return;
        }
        if (!played) {
            break;
        }
    }
    mIsBurstPlaying = false;
}

} // namespace Game::Services
