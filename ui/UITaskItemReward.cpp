/*
 * Shows one day of a login track and claims it if it is already reached. Initialize picks the icon
 * for the day's step, then turns the step's state into a look, and SetLook switches the
 * backgrounds, done marks, alpha and button to match. A reached day gets its look only after a
 * delayed job has claimed it. Initialize has to come first, since the other steps read the task
 * and window it stores.
 */
#include "ui/UITaskItemReward.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "framework/Job.h"
#include "framework/scene/SceneJob.h"
#include "ui/UITask.h"

namespace Game::UI {

using Services::ServiceTask;

void UITaskItemReward::BindButtons() {
    if (Engine::Button* button = ButtonClaim.IsSet() ? GetScene().Resolve(ButtonClaim) : nullptr) {
        mClaim = button->AddClickListener([this] { ClickClaim(); });
    }
}

void UITaskItemReward::Initialize(UITask& window, std::shared_ptr<ServiceTask> task) {
    mTaskWindow = &window;
    mTask = std::move(task);
    // Returning on an empty step list also keeps SetupIcon from taking a remainder by zero.
    if (!mTask || mTask->Steps().empty()) {
        return;
    }
    SetupIcon();
    switch (mTask->GetStepState(Id)) {
    case ServiceTask::StepStates::Wait:
    case ServiceTask::StepStates::Progress:
        SetLook(Looks::CurrentNext);
        break;
    case ServiceTask::StepStates::Achieved: {
        // The claim checks the state again, so a window closed meanwhile, or
        // a day claimed some other way, pays nothing twice.
        Engine::Scene* scene = &GetScene();
        // The job holds a handle to the item and a share of the task, so the claim still goes
        // through if the item is destroyed during the 1.5 seconds; only the new look is skipped.
        // The scene is a plain pointer and must outlive the wait.
        const Engine::ComponentHandle<UITaskItemReward> self = Engine::Scene::HandleOf(*this);
        std::shared_ptr<ServiceTask> claimed = mTask;
        const auto wait = Utils::Job::Sequence();
        Utils::Job::Action(Utils::Job::Delay(wait, ClaimDelay), [scene, self, claimed] {
            claimed->Claim();
            if (UITaskItemReward* item = scene->Resolve(self)) {
                item->SetClaimedState();
            }
        });
        Utils::Job::RunAsync(wait);
        break;
    }
    case ServiceTask::StepStates::Claimed:
        SetClaimedState();
        break;
    case ServiceTask::StepStates::Unknown:
        break;
    }
}

void UITaskItemReward::ClickClaim() {
    if (mTaskWindow != nullptr && mTask) {
        mTaskWindow->ClaimStep(mTask);
    }
}

void UITaskItemReward::SetupIcon() {
    Engine::Image* icon = IconReward.IsSet() ? GetScene().Resolve(IconReward) : nullptr;
    if (icon == nullptr || mTaskWindow == nullptr) {
        return;
    }
    const std::vector<Services::TaskStep>& steps = mTask->Steps();
    // Id wraps round the step count: with 7 steps, Id 7 shows step 0 and Id 9 shows step 2.
    const Services::ModelTask* model = steps[static_cast<std::size_t>(Id) % steps.size()].Model.get();
    // Indexed by the number behind Sizes, so the entries must stay in that enum's order.
    static constexpr UITask::RewardSize BySize[] = {UITask::RewardSize::Big, UITask::RewardSize::Med,
                                                    UITask::RewardSize::Sml};
    icon->SetSprite(model != nullptr
                        ? mTaskWindow->RewardSprite(model->RewardType(), BySize[static_cast<int>(Size)])
                        : nullptr);
}

void UITaskItemReward::SetClaimedState() {
    // The task's parameter is compared one higher than Id: at a value of 3, the item with Id 2 is
    // the current day. Other claimed days, or a task without a parameter, get the Previous look.
    const bool current =
        mTask && mTask->Parameter() && mTask->Parameter()->Value() == Utils::BigInteger(Id + 1);
    SetLook(current ? Looks::CurrentClaimed : Looks::Previous);
}

void UITaskItemReward::SetLook(Looks look) {
    mLook = look;
    if (Engine::CanvasGroup* group = Alpha.IsSet() ? GetScene().Resolve(Alpha) : nullptr) {
        group->SetAlpha(look == Looks::Previous ? AlphaPrevious : AlphaNext);
    }
    // The big and medium days always sit on the current day's background.
    const bool large = Size != Sizes::Sml;
    // For example, a medium day in the Previous look shows BackCurr with DonePrev at alpha 0.75,
    // while a small one shows BackPrev.
    SetActive(BackPrev, !large && look == Looks::Previous);
    SetActive(BackNext, !large && look == Looks::CurrentNext);
    SetActive(BackCurr, large || look == Looks::CurrentClaimed || look == Looks::CurrentAchieved);
    SetActive(DonePrev, look == Looks::Previous);
    SetActive(DoneCurr, look == Looks::CurrentClaimed);
    if (Engine::Button* button = ButtonClaim.IsSet() ? GetScene().Resolve(ButtonClaim) : nullptr) {
        button->GetGameObject().SetActive(look == Looks::CurrentAchieved);
    }
}

void UITaskItemReward::SetActive(Engine::ObjectHandle handle, bool active) const {
    if (Engine::GameObject* object = GetScene().Resolve(handle)) {
        object->SetActive(active);
    }
}

} // namespace Game::UI
