#pragma once

#include "engine/Component.h"
#include "engine/HookConnection.h"
#include "engine/HookList.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace Game::Services {

// Turns the engine's application pause and focus notifications into one
// event, OnPausedChanged: true when the game goes to the background, false
// when it comes back. It also raises false once on its first run, so whatever
// reacts to a return (the world's clock, offline income, the ad session) runs
// after a cold start too.
//
// Subscribers see strictly alternating events: a pause or resume equal to the
// last one raised is dropped. Platforms do deliver a resume without a pause
// (focus and resume both at launch, a restore after the first run), and a
// second resume would pay offline income for the same absence twice.
class PauseDetector : public Engine::Component {
public:
    using Handler = std::function<void(bool isPaused)>;

    // Inside the editor focus changes count as pauses; on a device they don't
    // (a system dialog over the game takes focus without pausing it).
    explicit PauseDetector(bool isEditor = false) : mIsEditor(isEditor) {}

    // The last state seen, raised or not.
    bool IsPaused() const { return mIsPaused; }
    void SetIsPaused(bool isPaused) { mIsPaused = isPaused; }

    // Handlers run in the order added; dropping the connection removes one.
    [[nodiscard]] Engine::HookConnection OnPausedChanged(Handler handler) {
        return mHandlers.Add(std::move(handler));
    }
    std::size_t HandlerCount() const { return mHandlers.Count(); }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Raise(bool isPaused);

    Engine::HookList<bool> mHandlers;
    // What subscribers heard last; none before the first event.
    std::optional<bool> mLastRaised;
    bool mIsPaused = false;
    bool mIsEditor;
};

} // namespace Game::Services
