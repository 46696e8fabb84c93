/*
 * Drives a window through showing, hiding and closing as flows that can be overtaken at a wait or
 * inside a callback. BeginRun sets the state and advances mRun; a flow remembers its own number
 * and gives up at its next check once mRun differs, so the newest flow wins. Sight runs straight
 * through, while Show and Close are detached coroutines. A close keeps its result in mCloseResult,
 * so that a Hide, Sight or Show arriving in the middle can complete it through FinishPendingClose.
 */
#include "ui/windows/WindowAnimated.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "framework/DetachedTask.h"
#include "framework/Log.h"
#include "framework/scene/SceneJob.h"
#include "ui/windows/WindowAnimatorController.h"

#include <exception>
#include <string>
#include <utility>

namespace Game::UI::Windows {

namespace {

const char* const kNoCanvas =
    "Please, put WindowAnimated script (or its descendants) on the node with Canvas script!";

// Awaits `task` and hands back what it threw instead of throwing it.
Utils::Task<std::exception_ptr> Caught(Utils::Task<void> task) {
    std::exception_ptr failure;
    try {
        co_await std::move(task);
    } catch (...) {
        // Held as a value so that the caller can check that the window still exists before it logs
        // the failure.
        failure = std::current_exception();
    }
    co_return failure;
}

} // namespace

void WindowAnimated::Sight(const std::any& data) {
    Guarded("Sight", [&] {
        // A close still under way is completed first, so its listeners hear the old result before
        // the new showing initializes.
        FinishPendingClose();
        const std::uint64_t run = BeginRun(WindowState::OnScreen);
        SetSortOrder(PrevSortOrder);
        GetGameObject().SetActive(true);
        BringToFront();
        if (Utils::AnimatorBehaviour* show = GetScene().Resolve(OnShow)) {
            show->Default();
        }
        Initialize(data);
        // A callback may itself hide, close or show the window again. The run number then differs,
        // and the rest of this Sight, OnSighted included, is dropped.
        if (mRun != run) {
            return;
        }
        OnAppearing();
        if (mRun != run) {
            return;
        }
        OnAppeared();
        if (mRun != run) {
            return;
        }
        mOnSighted.Invoke(*this);
    });
}

void WindowAnimated::Show(const std::any& data) {
    Utils::RunDetached(ShowRoutine(data), Name());
}

// The data is taken by value: the coroutine frame owns a copy that lasts across the waits, when
// the caller's reference may be gone.
Utils::Task<void> WindowAnimated::ShowRoutine(std::any data) {
    // Asked after every wait: the window may have been destroyed, or another
    // flow may have taken over, while this one waited.
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle self = Handle();
    FinishPendingClose();
    const std::uint64_t run = BeginRun(WindowState::Appearing);
    // The handle is resolved before mRun is read, because after a wait this may point to a
    // destroyed window.
    const auto stillOurs = [&scene, self, this, run] {
        return scene.ResolveComponent(self) == this && mRun == run;
    };
    SetSortOrder(NextSortOrder);
    GetGameObject().SetActive(true);
    BringToFront();
    Initialize(data);
    if (!stillOurs()) {
        co_return;
    }
    OnAppearing();
    if (!stillOurs()) {
        co_return;
    }
    if (Engine::Animator* animator = FindAnimator()) {
        animator->SetTrigger(WindowAnimatorController::TriggerSetHide);
        animator->SetTrigger(WindowAnimatorController::TriggerShow);
        // Activated at rest: drawn there for a frame unless the hidden pose
        // is taken now, when the window may be shown after this frame's step.
        animator->Sample();
        co_await Utils::Job::WaitForAnimationEnds(*animator,
                                                  std::string(WindowAnimatorController::StateShowing));
        if (!stillOurs()) {
            co_return;
        }
    }
    // Looked up only after the animator has finished, so the two effects play one after the other;
    // without an OnShow behaviour this part is skipped.
    if (Utils::AnimatorBehaviour* show = scene.Resolve(OnShow)) {
        co_await Utils::Job::Async(show->Play());
        if (!stillOurs()) {
            co_return;
        }
    }
    // In, it rests where a sighted window does, below anything still
    // animating. A window sent to the background while it came in stays there.
    if (mState == WindowState::Appearing) {
        mState = WindowState::OnScreen;
        SetSortOrder(PrevSortOrder);
    }
    // Also reached by a window sent to the background on its way in, since that leaves mRun
    // unchanged; OnShowed is then raised as well.
    OnAppeared();
    if (!stillOurs()) {
        co_return;
    }
    mOnShowed.Invoke(*this);
}

void WindowAnimated::Hide() {
    if (!GetGameObject().ActiveSelf()) {
        return;
    }
    if (mState == WindowState::Closing) {
        // Completing the close takes the place of the hide: listeners get OnClosed with the
        // pending result and no OnHidden.
        FinishPendingClose();
        return;
    }
    if (!CanBeHide()) {
        Step("Hide", "OnShowInBackground", [this] { OnShowInBackground(); });
        SetSortOrder(BackgroundSortOrder);
        // Set directly, not through BeginRun, so that an entrance still waiting keeps its run and
        // finishes behind the top window.
        mState = WindowState::Background;
        return;
    }
    // Advancing the run first makes a waiting Show give up at its next check instead of carrying
    // on with a window disposed here.
    BeginRun(WindowState::Inactive);
    SetSortOrder(PrevSortOrder);
    TakeOffScreen("Hide", true);
    Step("Hide", "OnHidden", [this] { mOnHidden.Invoke(*this); });
}

void WindowAnimated::Close(const std::any& result) {
    // A second close would raise OnClosing again and overwrite the first result.
    if (mState == WindowState::Closing) {
        Utils::Log::Debug("[" + Name() + "] Close ignored: the window is closing already");
        return;
    }
    if (!GetGameObject().ActiveSelf()) {
        // Hidden under another window (the map when a new city is chosen over
        // it): nothing to animate and its showing was disposed when it was
        // hidden, so only the listeners hear of it, and the manager lets go
        // of its entry.
        Step("Close", "OnClosing", [&] { mOnClosing.Invoke(*this, result); });
        Step("Close", "OnClosed", [&] { mOnClosed.Invoke(*this, result); });
        return;
    }
    Utils::RunDetached(CloseRoutine(result), Name());
}

Utils::Task<void> WindowAnimated::CloseRoutine(std::any result) {
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle self = Handle();
    const std::uint64_t run = BeginRun(WindowState::Closing);
    const auto stillOurs = [&scene, self, this, run] {
        return scene.ResolveComponent(self) == this && mRun == run;
    };
    // Kept in members because another flow may have to complete this close after the coroutine has
    // lost its run.
    mCloseResult = result;
    mCloseDisappearing = false;
    SetSortOrder(NextSortOrder);
    Step("Close", "OnClosing", [&] { mOnClosing.Invoke(*this, result); });
    if (!stillOurs()) {
        co_return;
    }
    // Set before the call, so that a Hide made from inside OnDisappearing does not run it a second
    // time.
    mCloseDisappearing = true;
    Step("Close", "OnDisappearing", [this] { OnDisappearing(); });
    if (!stillOurs()) {
        co_return;
    }
    // A broken exit animation is cut short: the window goes all the same.
    if (Engine::Animator* animator = FindAnimator()) {
        animator->SetTrigger(WindowAnimatorController::TriggerHide);
        const std::exception_ptr failure = co_await Caught(
            Utils::Job::WaitForAnimationEnds(*animator, std::string(WindowAnimatorController::StateHidding)));
        // Checked before Report, which reads the window's name and so needs the object alive.
        if (!stillOurs()) {
            co_return;
        }
        Report("Close", "the exit animation", failure);
    }
    if (Utils::AnimatorBehaviour* hide = scene.Resolve(OnHide)) {
        Utils::Job::JobSetPtr job;
        // Play may throw before it returns a job; Step logs that, job stays null and the close
        // goes on without waiting.
        Step("Close", "OnHide", [&] { job = hide->Play(); });
        if (job != nullptr) {
            const std::exception_ptr failure = co_await Caught(Utils::Job::Async(job));
            if (!stillOurs()) {
                co_return;
            }
            Report("Close", "OnHide", failure);
        }
    }
    CompleteClose();
}

// Ends a close, either after its exit animation or early from FinishPendingClose. The result is
// moved to a local first, as a handler below may start a flow that uses the member.
void WindowAnimated::CompleteClose() {
    const std::uint64_t run = mRun;
    const std::any result = std::exchange(mCloseResult, std::any{});
    // OnDisappearing runs here only if the close has not reached it. Cut short by an OnClosing
    // listener, the flag is false and true is passed; after the normal animation it is true and
    // false is passed.
    TakeOffScreen("Close", !std::exchange(mCloseDisappearing, true));
    // A handler may have begun a newer run, whose state must not be overwritten.
    if (mRun == run) {
        mState = WindowState::Inactive;
    }
    // Raised last, when the window is already inactive, so a listener that shows it again normally
    // finds no close pending.
    Step("Close", "OnClosed", [&] { mOnClosed.Invoke(*this, result); });
}

// The handlers run while the object is still active, and OnDispose comes before the bindings go,
// so it can still use them. Each has its own Step: a throw in one does not keep the window on
// screen.
void WindowAnimated::TakeOffScreen(const char* flow, bool disappearing) {
    if (disappearing) {
        Step(flow, "OnDisappearing", [this] { OnDisappearing(); });
    }
    Step(flow, "OnDisappeared", [this] { OnDisappeared(); });
    Step(flow, "OnDispose", [this] { OnDispose(); });
    Step(flow, "the bindings", [this] { DisposeBindings(); });
    GetGameObject().SetActive(false);
}

void WindowAnimated::FinishPendingClose() {
    if (mState != WindowState::Closing) {
        return;
    }
    // The new number stops the waiting CloseRoutine at its next check; otherwise it would complete
    // the close again and raise OnClosed twice.
    BeginRun(WindowState::Closing);
    CompleteClose();
}

// If Show was given 4 and a Close during the entrance gets 5, Show resumes, sees that 4 is not 5
// and returns. Code that changes the state without cancelling a flow assigns mState directly.
std::uint64_t WindowAnimated::BeginRun(WindowState state) {
    mState = state;
    return ++mRun;
}

void WindowAnimated::Initialize(const std::any& data) {
    // Bindings left from an earlier showing go first, so a window shown again while still active
    // does not hold two sets.
    DisposeBindings();
    OnInitialize(data);
}

void WindowAnimated::DisposeBindings() {
    if (mBindings != nullptr) {
        mBindings->Dispose();
        // Dropping the container makes a repeated call do nothing, and the next Bindings() creates
        // a new one.
        mBindings.reset();
    }
}

Utils::BindingContainer& WindowAnimated::Bindings() {
    if (mBindings == nullptr) {
        mBindings = std::make_unique<Utils::BindingContainer>();
    }
    return *mBindings;
}

// One catch surrounds the whole flow, so the first throw skips everything after it; Step catches a
// single call and lets the flow continue.
void WindowAnimated::Guarded(const char* flow, const std::function<void()>& steps) {
    try {
        steps();
    } catch (...) {
        Utils::Log::Error("[" + Name() + "] " + flow + " threw: " + Describe(std::current_exception()));
    }
}

void WindowAnimated::Step(const char* flow, const char* step, const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        Report(flow, step, std::current_exception());
    }
}

void WindowAnimated::Report(const char* flow, const char* step, const std::exception_ptr& failure) const {
    // Null means the awaited task ended normally, so callers can pass on what Caught returned
    // without testing it.
    if (failure != nullptr) {
        Utils::Log::Error("[" + Name() + "] " + flow + ": " + step + " threw: " + Describe(failure) + "; " +
                          flow + " goes on");
    }
}

std::string WindowAnimated::Describe(const std::exception_ptr& failure) {
    try {
        // Rethrowing gives access to the stored exception's type; the pointer must not be null
        // here.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

void WindowAnimated::BringToFront() {
    GetTransform().SetAsLastSibling();
}

const std::string& WindowAnimated::Name() const {
    return GetGameObject().Name();
}

void WindowAnimated::SetSortOrder(int order) {
    if (Engine::Canvas* canvas = FindCanvas()) {
        canvas->SetSortOrder(order);
    } else {
        Utils::Log::Error(std::string("[WindowAnimated] ") + kNoCanvas);
    }
}

// Tries the cached handle first and searches again when it no longer resolves. Null is a valid
// answer: Show and Close then skip the animation.
Engine::Animator* WindowAnimated::FindAnimator() {
    Engine::Animator* animator = GetScene().Resolve(mAnimator);
    if (animator == nullptr) {
        animator = GetComponent<Engine::Animator>();
        mAnimator = animator != nullptr ? Engine::Scene::HandleOf(*animator)
                                        : Engine::ComponentHandle<Engine::Animator>{};
    }
    return animator;
}

Engine::Canvas* WindowAnimated::FindCanvas() {
    Engine::Canvas* canvas = GetScene().Resolve(mCanvas);
    if (canvas == nullptr) {
        canvas = GetComponent<Engine::Canvas>();
        if (canvas != nullptr) {
            mCanvas = Engine::Scene::HandleOf(*canvas);
        }
    }
    return canvas;
}

// An id belongs to the event that issued it, so it goes back to the matching Remove method.
WindowSubscriptionId WindowAnimated::AddOnShowed(ShowedCallback callback) {
    return mOnShowed.Add(std::move(callback));
}

void WindowAnimated::RemoveOnShowed(WindowSubscriptionId id) {
    mOnShowed.Remove(id);
}

WindowSubscriptionId WindowAnimated::AddOnClosing(ClosingCallback callback) {
    return mOnClosing.Add(std::move(callback));
}

void WindowAnimated::RemoveOnClosing(WindowSubscriptionId id) {
    mOnClosing.Remove(id);
}

// Sight raises this event and Show raises OnShowed, so a listener interested in both ways of
// appearing subscribes to both.
WindowSubscriptionId WindowAnimated::AddOnSighted(SightedCallback callback) {
    return mOnSighted.Add(std::move(callback));
}

void WindowAnimated::RemoveOnSighted(WindowSubscriptionId id) {
    mOnSighted.Remove(id);
}

// Hide raises this after taking the window off screen, but not when it sends the window to the
// background.
WindowSubscriptionId WindowAnimated::AddOnHidden(HiddenCallback callback) {
    return mOnHidden.Add(std::move(callback));
}

void WindowAnimated::RemoveOnHidden(WindowSubscriptionId id) {
    mOnHidden.Remove(id);
}

// OnClosing comes before the exit animation and this one after the window is off screen, both with
// the same result; closing an inactive window raises them back to back.
WindowSubscriptionId WindowAnimated::AddOnClosed(ClosedCallback callback) {
    return mOnClosed.Add(std::move(callback));
}

void WindowAnimated::RemoveOnClosed(WindowSubscriptionId id) {
    mOnClosed.Remove(id);
}

} // namespace Game::UI::Windows
