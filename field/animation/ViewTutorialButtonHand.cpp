/*
 * Shows a hand on a button and counts presses until enough have come. Initialize sets the count,
 * listens to the button and returns a job whose updates call Step; the click listener only lowers
 * mCount, and Step notices the end. The run number ties each job to its own Initialize.
 */
#include "field/animation/ViewTutorialButtonHand.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/OptionalHandle.h"
#include "field/animation/ComponentRun.h"

namespace Game::Animation {

void ViewTutorialButtonHand::SetParts(const Parts& parts) {
    mButton = Views::OptionalHandle(parts.Button);
    mHandAnimator = Views::OptionalHandle(parts.HandAnimator);
}

void ViewTutorialButtonHand::SetButton(Engine::Button* button) {
    const Engine::ComponentHandle<Engine::Button> handle = Views::OptionalHandle(button);
    // The same button keeps its listener, so a running count goes on undisturbed.
    if (handle == mButton) {
        return;
    }
    // Only Initialize connects a listener, so it must be called again before presses of the new
    // button count.
    mListener.Reset();
    mButton = handle;
    Engine::Animator* animator = GetScene().Resolve(mHandAnimator);
    if (animator != nullptr && button != nullptr) {
        animator->GetGameObject().GetTransform().SetParent(&button->GetTransform(), false);
    }
}

void ViewTutorialButtonHand::Hide() {
    if (Engine::Animator* animator = GetScene().Resolve(mHandAnimator)) {
        animator->GetGameObject().SetActive(false);
    }
}

std::shared_ptr<Utils::Jobs::IJob> ViewTutorialButtonHand::Initialize(int clickCount, float showInterval) {
    mCount = clickCount;
    mInterval = showInterval;
    mIsDone = false;
    if (!mListener.IsConnected()) {
        if (Engine::Button* button = GetScene().Resolve(mButton)) {
            mListener = button->AddClickListener([this] { --mCount; });
        }
    }
    // Raising the number outdates older jobs: after run 2 starts, a step for run 1 returns false.
    return std::make_shared<ComponentRun<ViewTutorialButtonHand>>(GetScene(), Engine::Scene::HandleOf(*this),
                                                                  ++mRun);
}

bool ViewTutorialButtonHand::Step(std::uint64_t run, float deltaTime) {
    if (run != mRun || mIsDone) {
        return false;
    }
    if (mCount <= 0) {
        // Two presses between steps can take a count of 1 to -1, so it is set back to 0.
        mCount = 0;
        mIsDone = true;
        mListener.Reset();
        return false;
    }
    Engine::Animator* animator = GetScene().Resolve(mHandAnimator);
    // Checked at every step, so a hand hidden while its job runs comes back.
    if (animator != nullptr && !animator->GetGameObject().ActiveSelf()) {
        animator->GetGameObject().SetActive(true);
    }
    mCurrentInterval -= deltaTime;
    if (mCurrentInterval <= 0.0f) {
        // Restarts even if the button can't be pressed now; the next try comes an interval later.
        mCurrentInterval = mInterval;
        const Engine::Button* button = GetScene().Resolve(mButton);
        if (animator != nullptr && button != nullptr && button->IsInteractable()) {
            animator->Play(PlayState);
        }
    }
    return true;
}

} // namespace Game::Animation
