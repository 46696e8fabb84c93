/*
 * Funnels back-key presses and button clicks into HandleInput, which drops them unless the window
 * is open. Update polls the back key and needs the window to be eligible in two Updates running;
 * mTookBackKey carries the answer from one to the next, and OnDisable clears it, so a reactivated
 * window has to qualify afresh.
 */
#include "ui/windows/Window.h"

#include "engine/BackKey.h"
#include "engine/Button.h"
#include "platform/sound/SoundsPlayer.h"
#include "ui/windows/PresentationQueue.h"

#include <stdexcept>
#include <utility>

namespace Game::UI::Windows {

void Window::OnInitialize(const std::any&) {
    throw std::logic_error("[" + Name() + "] OnInitialize is not implemented");
}

void Window::Awake() {
    SetUpdating(true);
}

void Window::SetPresentationQueue(std::weak_ptr<const PresentationQueue> queue) {
    mQueue = std::move(queue);
    mManaged = true;
}

bool Window::IsTopWindow() const {
    if (!mManaged) {
        return true;
    }
    const std::shared_ptr<const PresentationQueue> queue = mQueue.lock();
    // An expired queue counts as not on top, so a managed window that outlives the manager ignores
    // the key.
    return queue != nullptr && !queue->Empty() &&
           queue->Last()->GetWindow() == static_cast<const IWindow*>(this);
}

void Window::Update(float) {
    // exchange stores the new answer and returns the previous one. A window opened in the frame of
    // the press gets false, then true, and ignores it; a press one Update later finds true twice
    // and closes it.
    const bool tookBackKey = std::exchange(mTookBackKey, TakesBackKey() && IsTopWindow());
    if (!tookBackKey || !mTookBackKey || mBackKey == nullptr || !mBackKey->WentDown()) {
        return;
    }
    if (mEscBlocker != nullptr && mEscBlocker->IsBlocked()) {
        return;
    }
    HandleInput(BackKeySound(), [this] { ClickClose(); });
}

void Window::OnDisable() {
    mTookBackKey = false;
}

void Window::AddClickHandler(Engine::Button& button, std::function<void()> handler, Config::SoundType sound) {
    mButtons.push_back(button.AddClickListener(
        [this, handler = std::move(handler), sound] { HandleInput(sound, handler); }));
}

void Window::AddCloseButton(Engine::Button& button) {
    AddClickHandler(button, [this] { ClickClose(); });
}

bool Window::HandleInput(Config::SoundType sound, const std::function<void()>& handler) {
    if (!IsOpen()) {
        return false;
    }
    PlaySoundEffect(sound);
    handler();
    return true;
}

void Window::PlaySoundEffect(Config::SoundType sound) const {
    if (mSoundsPlayer != nullptr && sound != Config::SoundType::None) {
        mSoundsPlayer->Play(Config::EnumName(sound));
    }
}

} // namespace Game::UI::Windows
