#pragma once

#include "core/models/SoundType.h"
#include "engine/HookConnection.h"
#include "ui/windows/IEscBlockStrategy.h"
#include "ui/windows/IWindowClosable.h"
#include "ui/windows/WindowAnimated.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class BackKey;
class Button;
} // namespace Engine

namespace Platform::SoundPlayer {
class SoundsPlayer;
}

namespace Game::UI::Windows {

class PresentationQueue;

// A window the player can close: every screen but the loading screen. It
// takes the back key and the clicks of its own buttons, and only while it is
// open (appearing or on screen): a press during the exit animation, or on a
// window kept behind the top one, does nothing. So a reward paid by a close
// button can only be paid once.
//
// Every player action on the window goes the same way: ignored unless the
// window is open, then the action's sound (ButtonClick unless told), then the
// handler. The back key does this for ClickClose every frame it goes down,
// unless the back-key blocker says no (a tutorial panel is on screen). So a
// screen's handlers, ClickClose included, do not play the click themselves.
//
// One press closes one window. While windows below are still on screen (a
// Block or After window coming in over the shop), all of them are open, so
// a registered window takes the back key only while it is the top of the
// window manager's queue; a window no manager knows takes it whenever it is
// open. And a window takes the key only once it was taking it at its last
// Update: a press is seen by every window's Update in the same frame, so
// without this the press that opens a window from an earlier window's Update
// would close it again in its own, and the press that closes a window would
// reach the one it uncovers.
class Window : public WindowAnimated, public IWindowClosable {
public:
    // Without a back key the window only closes through its buttons.
    Window() = default;
    // The back key belongs to the runtime, which outlives every window.
    explicit Window(const Engine::BackKey& backKey) : mBackKey(&backKey) {}

    // Set by the window manager when the window is registered.
    const std::shared_ptr<IEscBlockStrategy>& EscBlocker() const { return mEscBlocker; }
    void SetEscBlocker(std::shared_ptr<IEscBlockStrategy> blocker) { mEscBlocker = std::move(blocker); }
    // The manager's queue, also set at registration: from then on the back
    // key reaches this window only while it is the queue's top one.
    void SetPresentationQueue(std::weak_ptr<const PresentationQueue> queue);
    // Whether the back key may reach this window now, as far as the queue
    // goes: on top of it, or not managed at all.
    bool IsTopWindow() const;

    // What the close button and the back key call; nothing in the base.
    virtual void ClickClose() {}

    // The game's sound player, set by the composition root; without one the
    // window plays nothing. It outlives the windows.
    Platform::SoundPlayer::SoundsPlayer* GetSoundsPlayer() const { return mSoundsPlayer; }
    void SetSoundsPlayer(Platform::SoundPlayer::SoundsPlayer* player) { mSoundsPlayer = player; }

    // Binds a button of this window to a handler, for the window's lifetime.
    void AddClickHandler(Engine::Button& button, std::function<void()> handler,
                         Config::SoundType sound = Config::SoundType::ButtonClick);
    // Binds a button to ClickClose.
    void AddCloseButton(Engine::Button& button);

protected:
    // Whether the back key reaches ClickClose now: while the window is open
    // (and, for a registered window, on top; see above).
    virtual bool TakesBackKey() const { return IsOpen(); }
    // What the back key plays before ClickClose.
    virtual Config::SoundType BackKeySound() const { return Config::SoundType::ButtonClick; }
    // Every concrete window has its own.
    void OnInitialize(const std::any& data) override;
    // A screen that overrides these calls the base: the back key is polled
    // from here.
    void Awake() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

    // Plays a sound outside a button handler (a claim that succeeded, a
    // window that opens with a fanfare).
    void PlaySoundEffect(Config::SoundType sound) const;
    // Runs a player's action as described above; false when it was ignored.
    bool HandleInput(Config::SoundType sound, const std::function<void()>& handler);

private:
    const Engine::BackKey* mBackKey = nullptr;
    std::shared_ptr<IEscBlockStrategy> mEscBlocker;
    std::weak_ptr<const PresentationQueue> mQueue;
    bool mManaged = false;
    Platform::SoundPlayer::SoundsPlayer* mSoundsPlayer = nullptr;
    std::vector<Engine::HookConnection> mButtons;
    // TakesBackKey as the last Update saw it; false again once deactivated.
    bool mTookBackKey = false;
};

} // namespace Game::UI::Windows
