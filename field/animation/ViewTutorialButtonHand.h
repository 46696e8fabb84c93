#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "framework/IJob.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine {
class Animator;
class Button;
} // namespace Engine

namespace Game::Animation {

// A hand pointing at a HUD button until the player has pressed it enough
// times: while its job runs the hand's object is shown and its animator
// plays "Play" every interval the button can be pressed (the first time at
// once on a new hand). The job ends after the last press expected; the hand
// then stays where it is, for the tutorial to hide.
//
// The button is listened to once per hand, however often it is initialised,
// so a press never counts twice; initialising it again while its job runs
// starts over, and the older job ends.
class ViewTutorialButtonHand : public Engine::Component {
public:
    static constexpr std::string_view PlayState = "Play";

    struct Parts {
        Engine::Button* Button = nullptr;
        Engine::Animator* HandAnimator = nullptr;
    };
    void SetParts(const Parts& parts);
    // The button alone, for one that exists only once its screen is built
    // (a card of a list); a press of the old one no longer counts. The
    // picture moves onto the new button, keeping its offset, so it scrolls
    // and hides with it.
    void SetButton(Engine::Button* button);
    // Hides the hand's picture; its tutorial calls it once satisfied.
    void Hide();

    // `clickCount` presses to wait for, a play every `showInterval` seconds;
    // the job to run (once).
    std::shared_ptr<Utils::Jobs::IJob> Initialize(int clickCount, float showInterval);

    bool IsDone() const { return mIsDone; }
    // Presses still expected.
    int Count() const { return mCount; }
    bool IsListening() const { return mListener.IsConnected(); }

private:
    template <class> friend class ComponentRun;

    // One step of the job started as run `run`; false once that run is over.
    bool Step(std::uint64_t run, float deltaTime);

    Engine::ComponentHandle<Engine::Button> mButton;
    Engine::ComponentHandle<Engine::Animator> mHandAnimator;
    Engine::HookConnection mListener;
    int mCount = 0;
    float mInterval = 0.0f;
    float mCurrentInterval = 0.0f;
    bool mIsDone = false;
    std::uint64_t mRun = 0;
};

} // namespace Game::Animation
