#include "framework/scene/RoutineManager.h"

#include "engine/FramePhase.h"
#include "engine/Runtime.h"
#include "framework/Log.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace Platform::Utils {

RoutineManager::RoutineManager(Engine::Runtime& runtime)
    : mRuntime(runtime),
      mResume(runtime.AddPhaseHandler(
          Engine::FramePhase::Routines, [this](float) { ResumeWaiting(); }, "RoutineManager")) {}

void RoutineManager::Run(Game::Utils::Task<void> routine) {
    if (!routine.IsValid()) {
        Game::Utils::Log::Error("[RoutineManager] Run was given no routine; ignored");
        return;
    }
    mRoutines.push_back(std::move(routine));
    // One that ended inside its first run goes at once.
    if (mRoutines.back().IsDone()) {
        DropEnded();
    }
}

float RoutineManager::DeltaTime() const {
    return mRuntime.GetClock().DeltaTime();
}

std::size_t RoutineManager::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(mRoutines.begin(), mRoutines.end(), [](const auto& r) { return !r.IsDone(); }));
}

void RoutineManager::AddWaiter(std::shared_ptr<Game::Utils::Resumption> ticket) {
    mWaiting.push_back({std::move(ticket), mRuntime.GetClock().FrameCount()});
}

void RoutineManager::ResumeWaiting() {
    const std::uint64_t frame = mRuntime.GetClock().FrameCount();
    // Swapped out first: what a resumed routine starts or awaits lands in a
    // fresh list and waits for a later frame.
    std::vector<Waiter> batch;
    batch.swap(mWaiting);
    std::vector<Waiter> notYet;
    for (Waiter& waiter : batch) {
        if (waiter.Frame < frame) {
            // A ticket whose routine was destroyed meanwhile does nothing.
            waiter.Ticket->ResumeHere();
        } else {
            notYet.push_back(std::move(waiter));
        }
    }
    // Those that waited since earlier in this frame keep their place ahead of
    // the ones that began waiting during the resumes.
    mWaiting.insert(mWaiting.begin(), std::make_move_iterator(notYet.begin()),
                    std::make_move_iterator(notYet.end()));
    DropEnded();
}

void RoutineManager::DropEnded() {
    std::erase_if(mRoutines, [](Game::Utils::Task<void>& routine) {
        if (!routine.IsDone()) {
            return false;
        }
        if (routine.IsFaulted()) {
            try {
                routine.Result();
            } catch (const std::exception& e) {
                Game::Utils::Log::Error(std::string("[RoutineManager] A routine ended with an error: ") +
                                        e.what());
            } catch (...) {
                Game::Utils::Log::Error("[RoutineManager] A routine ended with an error");
            }
        }
        return true;
    });
}

} // namespace Platform::Utils
