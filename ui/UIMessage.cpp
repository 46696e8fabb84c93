/*
 * Shows one toast at a time and hides it when its animation ends. ShowMessage tells the hooks and
 * starts ShowRoutine; a tap starts ClickRoutine, which takes over the hiding. Both run as detached
 * tasks that can outlast the call that started them, so they coordinate through mToast, the number
 * of the current toast, and mTapped, the number of the tapped one.
 */
#include "ui/UIMessage.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/DetachedTask.h"
#include "framework/Log.h"
#include "framework/scene/SceneJob.h"

#include <utility>

namespace Game::UI {

void UIMessage::Awake() {
    if (Engine::Label* label = GetScene().Resolve(Text)) {
        label->GetGameObject().SetActive(false);
    }
    if (Engine::Button* button = GetComponent<Engine::Button>()) {
        mButton = button->AddClickListener([this] { OnClick(); });
    }
}

void UIMessage::ShowMessage(int id, const std::string& text) {
    for (const std::shared_ptr<IMessageHook>& hook : mHooks) {
        if (hook != nullptr) {
            hook->OnMessage(id, text);
        }
    }
    if (GetGameObject().ActiveSelf()) {
        return;
    }
    Utils::RunDetached(ShowRoutine(text), "UIMessage");
}

// The text is taken by value so that the coroutine owns it and does not depend on the caller's
// string staying alive.
Utils::Task<void> UIMessage::ShowRoutine(std::string text) {
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle self = Handle();
    // The first toast is number 1, so the initial mTapped of 0 matches no toast.
    const std::uint64_t toast = ++mToast;
    Engine::Label* label = scene.Resolve(Text);
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
    GetGameObject().SetActive(true);
    if (label != nullptr) {
        label->GetGameObject().SetActive(true);
    }
    Engine::Animator* animator = scene.Resolve(Animator);
    if (animator == nullptr) {
        Utils::Log::Warning("[UIMessage] The toast has no animator; it goes at once");
        Deactivate(toast);
        co_return;
    }
    co_await Utils::Job::WaitForAnimationEnds(*animator, std::string(StateShow));
    // The component may be destroyed during the wait, so its handle is resolved through the local
    // scene reference before a member is read. Swapping the two tests could read mTapped from a
    // dead object.
    if (scene.ResolveComponent(self) != this || mTapped == toast) {
        co_return;
    }
    Deactivate(toast);
}

// A second tap on the same toast is ignored, so the click trigger is set at most once per toast.
void UIMessage::OnClick() {
    if (!GetGameObject().ActiveSelf() || mTapped == mToast) {
        return;
    }
    Utils::RunDetached(ClickRoutine(), "UIMessage");
}

Utils::Task<void> UIMessage::ClickRoutine() {
    Engine::Scene& scene = GetScene();
    const Engine::ObjectHandle self = Handle();
    const std::uint64_t toast = mToast;
    Engine::Animator* animator = scene.Resolve(Animator);
    mTapped = toast;
    if (animator == nullptr) {
        Deactivate(toast);
        co_return;
    }
    animator->SetTrigger(Click);
    co_await Utils::Job::WaitForAnimationEnds(*animator, std::string(StateClick));
    if (scene.ResolveComponent(self) != this) {
        co_return;
    }
    Deactivate(toast);
}

// If toast 2 is up when a wait left from toast 1 ends, the call comes with 1, which differs from
// mToast, and toast 2 stays visible.
void UIMessage::Deactivate(std::uint64_t toast) {
    if (toast == mToast) {
        GetGameObject().SetActive(false);
    }
}

} // namespace Game::UI
