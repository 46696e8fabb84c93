#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "platform/ads/IAdPlayer.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Game::UI {

// The desktop's ads on screen: a full-window overlay over every window,
// which takes every tap and the back key while it plays. A rewarded video
// plays RewardedSeconds with its countdown, then reports its reward and
// closes itself a moment later; an interstitial plays InterstitialSeconds.
// The close button ends either at any time: a video closed before its end
// has earned nothing.
class AdOverlay final : public Engine::Component, public Platform::Advertise::IAdPlayer {
public:
    static constexpr float RewardedSeconds = 5.0f;
    static constexpr float InterstitialSeconds = 3.0f;
    // How long "Reward earned" stays before the video closes itself.
    static constexpr float EndedSeconds = 1.0f;

    // Scene-set.
    Engine::ComponentHandle<Engine::Label> Title;
    Engine::ComponentHandle<Engine::Label> Countdown;
    // Binds the close button once, when the scene builds the overlay.
    void SetCloseButton(Engine::Button& button);

    void Play(Platform::Advertise::AdUnit unit, Report report) override;
    bool IsPlaying() const override { return static_cast<bool>(mReport); }
    void ClickClose();
    // What the countdown shows, in whole seconds; 0 once the ad has ended.
    int SecondsLeft() const;

protected:
    void Awake() override { SetUpdating(true); }
    void Update(float deltaTime) override;

private:
    void ShowCountdown();
    void Finish();

    Report mReport;
    Platform::Advertise::AdUnit mUnit = Platform::Advertise::AdUnit::RewardedVideo;
    float mLeft = 0.f;
    float mEndedLeft = 0.f;
    bool mEnded = false;
    Engine::HookConnection mCloseClick;
};

} // namespace Game::UI
