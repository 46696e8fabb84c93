#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "framework/Task.h"

#include <string_view>

namespace Engine {
class Animator;
}

namespace Game::Services {

// Draws the player's eye to an idle ship: on the HUD's ship button it plays
// the button's "Remind" animation in bursts of up to five, the first burst 3
// seconds after it is resumed and the next ones 15 seconds apart. The HUD
// pauses it on every new ship state and resumes it when the ship is in the
// dock and empty. Paused at creation.
//
// A burst that is still playing (or waiting for an animator that never
// plays "Remind") is not joined by a second one: the countdown starts again
// when the interval runs out, and only a finished burst makes way for the
// next.
class ShipReminder : public Engine::Component {
public:
    static constexpr float DelayBeforeStart = 3.0f;
    static constexpr float DelayBetweenReminds = 15.0f;
    static constexpr int PlaysPerBurst = 5;
    static constexpr std::string_view RemindName = "Remind";
    static constexpr std::string_view DepartName = "Depart";

    bool IsPaused() const { return mIsPaused; }
    // Pausing also puts the next burst 3 seconds after the next resume.
    void SetPaused(bool paused);

    // Bursts started so far.
    int BurstCount() const { return mBurstCount; }
    bool IsBurstPlaying() const { return mIsBurstPlaying; }

    void Awake() override { SetUpdating(true); }
    void Update(float deltaTime) override;

    // The button's animator: the trigger and state "Remind", and the bool
    // "Depart", which stops a burst before its next play.
    Engine::ComponentHandle<Engine::Animator> Animator;

private:
    Utils::Task<void> Burst();

    float mCurrentInterval = 0.0f;
    bool mIsPaused = true;
    bool mIsBurstPlaying = false;
    int mBurstCount = 0;
};

} // namespace Game::Services
