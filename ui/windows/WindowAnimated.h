#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "framework/BindingContainer.h"
#include "framework/Task.h"
#include "framework/scene/AnimatorBehaviour.h"
#include "ui/windows/IWindow.h"
#include "ui/windows/WindowEvent.h"
#include "ui/windows/WindowState.h"

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Animator;
class Canvas;
} // namespace Engine

namespace Game::UI::Windows {

// The life cycle every screen shares. A window is a scene object with a
// canvas, usually an animator (see WindowAnimatorController) and one window
// component; it exists from the start and is only activated and deactivated.
// Screens override the hook points; the window manager (Popups) drives Sight,
// Show and Hide, and the screen itself calls Close.
//
//   Sight(data)  sort order Prev, activate, OnShow.Default(), OnInitialize,
//                OnAppearing, OnAppeared, raise OnSighted.
//   Show(data)   sort order Next, activate, OnInitialize, OnAppearing; the
//                animator's "SetHide" and "Show", wait for "Showing" to be
//                entered and left; OnShow.Play() to its end; sort order Prev,
//                OnAppeared, raise OnShowed. Without an animator and OnShow
//                all of it happens inside the call.
//   Hide()       nothing when inactive; a window that cannot be hidden (the
//                HUD) goes to the background (OnShowInBackground, sort order
//                Background); otherwise sort order Prev, OnDisappearing,
//                OnDisappeared, OnDispose, deactivate, raise OnHidden.
//   Close(r)     sort order Next, raise OnClosing, OnDisappearing; "Hide" and
//                wait for "Hidding"; OnHide.Play(); OnDisappeared, OnDispose,
//                deactivate, raise OnClosed.
//
// What the flows add to that, so the queue of windows stays sound:
// - Close is taken once: while the window is closing another Close does
//   nothing, so a second press of a close button during the exit animation
//   cannot pay a reward twice (Window also ignores the press). Closing a
//   window that is not on screen (hidden under another) runs no hook: it only
//   raises OnClosing and OnClosed, so the manager drops its entry.
// - Each flow has a run number. Hide, Close, Sight or a new Show supersede a
//   Show still animating: it stops at its next step, without OnAppeared or
//   OnShowed. A Sight, Show or Hide of a closing window first ends the close
//   at once (the rest of its hooks, deactivation, OnClosed) and the close
//   stops there, so a window brought back during its own exit is not switched
//   off under the player by the end of that exit.
// - Canvases of equal sort order are drawn in hierarchy order, so Sight and
//   Show also bring the window's object to the end of its siblings: the
//   window the manager brings up last is drawn over the others at its sort
//   order, whatever the order the scene made them in. With the sort orders
//   (Next while animating, Prev on screen, Background behind) that keeps the
//   top window of the queue in front; only a window on its way out is drawn
//   over the one it uncovers, until it has gone.
// - A hook that throws while the window appears (Sight, Show) ends that flow:
//   logged with the window's name as the tag; the events after it are not
//   raised. Leaving the screen (Hide, Close) goes on past a throwing hook,
//   listener or exit animation, each logged: the rest of the hooks run, the
//   bindings are disposed, the object is deactivated and OnHidden or
//   OnClosed raised, so a broken window never stays up with its shade over
//   the window that came back under it.
// - Bindings(): a container the screen fills in OnInitialize. The base
//   disposes it after OnDispose and before every OnInitialize, so a window
//   sighted again while still on screen (the HUD when the window above it
//   closes) never holds its bindings twice.
// - A flow resumed after its window was destroyed stops without touching it.
class WindowAnimated : public Engine::Component, public IWindow {
public:
    using SightedCallback = ShowedCallback;
    using HiddenCallback = ShowedCallback;
    using ClosedCallback = ClosingCallback;

    void Sight(const std::any& data) override;
    void Show(const std::any& data) override;
    void Hide() override;
    WindowSubscriptionId AddOnShowed(ShowedCallback callback) override;
    void RemoveOnShowed(WindowSubscriptionId id) override;
    WindowSubscriptionId AddOnClosing(ClosingCallback callback) override;
    void RemoveOnClosing(WindowSubscriptionId id) override;

    // The scene object's name.
    const std::string& Name() const;
    // Whether Hide takes the window off the screen; the HUD stays behind.
    virtual bool CanBeHide() const { return true; }
    // Ignored while closing; see above for a window not on screen.
    virtual void Close(const std::any& result = {});

    WindowSubscriptionId AddOnSighted(SightedCallback callback);
    void RemoveOnSighted(WindowSubscriptionId id);
    WindowSubscriptionId AddOnHidden(HiddenCallback callback);
    void RemoveOnHidden(WindowSubscriptionId id);
    WindowSubscriptionId AddOnClosed(ClosedCallback callback);
    void RemoveOnClosed(WindowSubscriptionId id);

    // Sets the canvas sort order; without a canvas it logs the error and the
    // flow goes on.
    void SetSortOrder(int order);
    WindowState State() const { return mState; }
    // Appearing or on screen: the conditions in which the player may act on it.
    bool IsOpen() const { return mState == WindowState::Appearing || mState == WindowState::OnScreen; }

    // Extra entrance and exit animations, optional, set in the scene.
    Engine::ComponentHandle<Utils::AnimatorBehaviour> OnShow;
    Engine::ComponentHandle<Utils::AnimatorBehaviour> OnHide;
    // While animating in or out.
    int NextSortOrder = 1;
    // Simply on screen.
    int PrevSortOrder = 0;
    // Kept visible behind another window.
    int BackgroundSortOrder = -1;

protected:
    virtual void OnInitialize(const std::any& data) = 0;
    virtual void OnAppearing() {}
    virtual void OnAppeared() {}
    virtual void OnDisappearing() {}
    virtual void OnShowInBackground() {}
    virtual void OnDisappeared() {}
    virtual void OnDispose() {}

    // The screen's bindings for this showing (see above).
    Utils::BindingContainer& Bindings();

    // The window's animator, looked up again once the cached one is gone; may
    // be none.
    Engine::Animator* FindAnimator();

private:
    Utils::Task<void> ShowRoutine(std::any data);
    Utils::Task<void> CloseRoutine(std::any result);
    // A new run, superseding the one before.
    std::uint64_t BeginRun(WindowState state);
    // Disposes the last showing's bindings and initialises with the data.
    void Initialize(const std::any& data);
    void DisposeBindings();
    // The end of a close: the hooks not yet run, deactivation, OnClosed.
    void CompleteClose();
    // Ends a close under way at once (see above); nothing otherwise.
    void FinishPendingClose();
    // Hooks, bindings and deactivation of a window leaving the screen.
    void TakeOffScreen(const char* flow, bool disappearing);
    // Runs a synchronous flow, logging what it throws.
    void Guarded(const char* flow, const std::function<void()>& steps);
    // Runs one step of a flow that goes on whatever it throws, logged.
    void Step(const char* flow, const char* step, const std::function<void()>& call);
    void Report(const char* flow, const char* step, const std::exception_ptr& failure) const;
    static std::string Describe(const std::exception_ptr& failure);
    // In front of the windows at the same sort order (see above).
    void BringToFront();
    Engine::Canvas* FindCanvas();

    Engine::ComponentHandle<Engine::Animator> mAnimator;
    Engine::ComponentHandle<Engine::Canvas> mCanvas;
    WindowEvent<IWindow&> mOnSighted;
    WindowEvent<IWindow&> mOnShowed;
    WindowEvent<IWindow&> mOnHidden;
    WindowEvent<IWindow&, const std::any&> mOnClosed;
    WindowEvent<IWindow&, const std::any&> mOnClosing;
    std::unique_ptr<Utils::BindingContainer> mBindings;
    WindowState mState = WindowState::Inactive;
    std::uint64_t mRun = 0;
    // The close under way: its result and whether OnDisappearing has run.
    std::any mCloseResult;
    bool mCloseDisappearing = false;
};

} // namespace Game::UI::Windows
