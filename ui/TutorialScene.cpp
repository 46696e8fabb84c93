/*
 * Takes one tutorial panel from its delay to its hiding. Run opens the map if asked, then waits in
 * a job sequence or goes straight to AppearAndType, which raises the active event and starts two
 * detached tasks, the show animation and the typing. Dispose awaits the hide action stored by Run.
 * The callbacks and tasks use the panel through a bare pointer, so it must outlive them.
 */
#include "ui/TutorialScene.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "field/animation/TextAnimator.h"
#include "framework/DetachedTask.h"
#include "framework/Job.h"
#include "framework/scene/SceneJob.h"
#include "ui/UIMap.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <utility>

namespace Game::UI {

// An empty `onTap` is accepted: a press then does nothing.
void TutorialScene::SetTapControl(Engine::Button& button, std::function<void(TutorialScene&)> onTap) {
    mTap = button.AddClickListener([this, onTap = std::move(onTap)] {
        if (onTap) {
            onTap(*this);
        }
    });
}

void TutorialScene::Run(Windows::Popups* popups, Animation::TextAnimator& typer,
                        std::shared_ptr<Utils::Parameter<bool>> isTyping) {
    // Stored before any delay, so a Dispose during the wait already has its hide action.
    mOnDispose = [this] { return OnDisposeAction(); };
    if (mScript.OpensMap && popups != nullptr) {
        popups->Show<UIMap>(std::make_shared<Windows::LastPresentationStrategy>(false, false));
    }
    // A negative delay counts as zero.
    if (mScript.Delay <= 0.0f) {
        AppearAndType(typer, std::move(isTyping));
        return;
    }
    // Appearing and typing are one action: the typer starts in the frame the
    // panel appears, not one frame later.
    const auto sequence = Utils::Job::Sequence();
    // The typer is captured by address and must still exist when the delay ends; `isTyping` is
    // shared, so the closure keeps it alive.
    Utils::Job::Action(
        Utils::Job::Delay(sequence, mScript.Delay),
        [this, typer = &typer, isTyping = std::move(isTyping)] { AppearAndType(*typer, isTyping); });
    Utils::Job::RunAsync(sequence);
}

void TutorialScene::AppearAndType(Animation::TextAnimator& typer,
                                  std::shared_ptr<Utils::Parameter<bool>> isTyping) {
    // The event is raised before the animation task starts. Neither task is awaited, so typing
    // does not wait for the panel to finish coming in.
    Appear([this] { Utils::RunDetached(OnAppearAction(), "TutorialScene"); });
    Utils::RunDetached(TypeLine(typer, std::move(isTyping)), "TutorialScene");
}

void TutorialScene::Appear(const std::function<void()>& action) {
    RaiseActive(true);
    if (action) {
        action();
    }
}

Utils::Task<void> TutorialScene::Dispose() {
    // Empty until the first Run: disposing before that only raises the inactive event.
    if (mOnDispose) {
        co_await mOnDispose();
    }
    RaiseActive(false);
}

Utils::Task<void> TutorialScene::OnAppearAction() {
    GetGameObject().SetActive(true);
    Engine::Animator* animator = GetScene().Resolve(Animator);
    // Without an animator the panel is already active and simply stays up.
    if (animator == nullptr) {
        co_return;
    }
    // The panel's animator starts over at its resting pose when activated;
    // it passes through the hidden pose so that it always comes in, and
    // takes that pose at once, so it is never drawn at rest first.
    animator->SetTrigger(TriggerSetHide);
    animator->SetTrigger(TriggerShow);
    animator->Sample();
    co_await Utils::Job::WaitForAnimationEnds(*animator, std::string(StateShowing));
}

Utils::Task<void> TutorialScene::OnDisposeAction() {
    if (Engine::Animator* animator = GetScene().Resolve(Animator)) {
        animator->SetTrigger(TriggerHide);
        // Deactivating before this wait ends would cut the hide animation short.
        co_await Utils::Job::WaitForAnimationEnds(*animator, std::string(StateHidding));
    }
    // Outside the branch, so a panel with no animator is hidden too.
    GetGameObject().SetActive(false);
}

Utils::Task<void> TutorialScene::TypeLine(Animation::TextAnimator& typer,
                                          std::shared_ptr<Utils::Parameter<bool>> isTyping) {
    Engine::Label* label = GetScene().Resolve(DialogueText);
    if (label != nullptr) {
        co_await typer.Type(mScript.Line, *label);
    }
    // Reached even when there is no label to type into, so a listener is not left waiting for the
    // flag to turn false.
    if (isTyping != nullptr) {
        isTyping->SetValue(false);
    }
}

void TutorialScene::RaiseActive(bool active) const {
    // Calling an empty std::function throws, so a panel with no listener skips the call.
    if (OnTutorialActive) {
        OnTutorialActive(active);
    }
}

} // namespace Game::UI
