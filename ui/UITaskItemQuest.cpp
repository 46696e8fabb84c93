/*
 * Keeps one task row in step with its task by listening to the task's values. Initialize drops the
 * old bindings and ties progress, target, current step, state and completion to small update
 * methods, which write to the widgets. Widgets are looked up by handle at the moment of writing,
 * and one that is not found is skipped. A click goes the other way: the button calls ClickClaim,
 * which hands the task to the window, and what the claim changes in the task comes back through
 * the bindings.
 */
#include "ui/UITaskItemQuest.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "framework/Binding.h"
#include "framework/NumericsExtension.h"
#include "ui/UITask.h"

namespace Game::UI {

using Scripts::Utils::NumericsExtension;
using Services::ServiceTask;
using Utils::BigInteger;
using Utils::Bind;

// An unset handle gives null without asking the scene; callers read null as a widget to leave
// alone.
template <class T> T* UITaskItemQuest::Resolve(Engine::ComponentHandle<T> handle) const {
    return handle.IsSet() ? GetScene().Resolve(handle) : nullptr;
}

void UITaskItemQuest::BindButtons() {
    if (Engine::Button* button = Resolve(ButtonClaim)) {
        // The listener reads mTask at click time, so refilling the row with another task needs no
        // new connection.
        mClaim = button->AddClickListener([this] { ClickClaim(); });
    }
}

void UITaskItemQuest::Initialize(UITask& window, std::shared_ptr<ServiceTask> task) {
    Dispose();
    mTaskWindow = &window;
    mTask = std::move(task);
    // With no task the row stays unbound, and its widgets keep what they last showed.
    if (!mTask) {
        return;
    }
    mBindings = std::make_unique<Utils::BindingContainer>();
    // The task lives in the engine for the whole run; the bindings hold it
    // by its values.
    const std::shared_ptr<ServiceTask>& t = mTask;
    // Each shared pointer here is built by aliasing: it points at one value but shares ownership
    // of the whole task, so the value lives as long as the pointer does.
    mBindings->Add(
        Bind<float>(std::shared_ptr<Utils::Parameter<float>>(t, &t->Progress), [this](const float& v) {
            if (Engine::Slider* slider = Resolve(SliderProgress)) {
                slider->SetValue(v);
            }
        }));
    const auto progress = [this](const BigInteger&) { UpdateTextProgress(); };
    mBindings->Add(
        Bind<BigInteger>(std::shared_ptr<Utils::Parameter<BigInteger>>(t, &t->ProgressCurrent), progress));
    mBindings->Add(
        Bind<BigInteger>(std::shared_ptr<Utils::Parameter<BigInteger>>(t, &t->ProgressMax), progress));
    mBindings->Add(Bind<const Services::TaskStep*>(
        std::shared_ptr<Utils::Parameter<const Services::TaskStep*>>(t, &t->CurrentStep),
        [this](const Services::TaskStep* const& step) {
            UpdateTextProgress();
            UpdateCurrentStep(step);
        }));
    mBindings->Add(Bind<ServiceTask::StepStates>(
        std::shared_ptr<Utils::Parameter<ServiceTask::StepStates>>(t, &t->State),
        [this](const ServiceTask::StepStates& state) { UpdateState(state); }));
    mBindings->Add(Bind<bool>(std::shared_ptr<Utils::Parameter<bool>>(t, &t->IsCompleted),
                              [this](const bool& done) { UpdateIsCompleted(done); }));
}

void UITaskItemQuest::Dispose() {
    if (mBindings) {
        mBindings->Dispose();
        mBindings.reset();
    }
}

void UITaskItemQuest::OnDestroy() {
    Dispose();
}

void UITaskItemQuest::ClickClaim() {
    if (mTaskWindow != nullptr && mTask) {
        mTaskWindow->ClaimStep(mTask);
    }
}

void UITaskItemQuest::UpdateTextProgress() {
    Engine::Label* label = Resolve(TextProgress);
    if (label == nullptr || !mTask) {
        return;
    }
    const BigInteger& max = mTask->ProgressMax.Value();
    // A target of zero or less gives an empty caption instead of a count over nothing.
    label->SetText(max > BigInteger(0) ? NumericsExtension::FormatM(mTask->ProgressCurrent.Value()) + "/" +
                                             NumericsExtension::FormatM(max)
                                       : std::string());
}

void UITaskItemQuest::UpdateState(ServiceTask::StepStates state) {
    if (Engine::Button* button = Resolve(ButtonClaim)) {
        button->GetGameObject().SetActive(state == ServiceTask::StepStates::Achieved);
    }
}

void UITaskItemQuest::UpdateCurrentStep(const Services::TaskStep* step) {
    // A null step, or one without a model, blanks the three texts and leaves the icon without a
    // sprite, which hides it.
    const Services::ModelTask* model = step != nullptr ? step->Model.get() : nullptr;
    const auto write = [this](Engine::ComponentHandle<Engine::Label> handle, std::string text) {
        if (Engine::Label* label = Resolve(handle)) {
            label->SetText(std::move(text));
        }
    };
    write(TextTitle, model != nullptr ? model->TaskName : std::string());
    write(TextDescription, model != nullptr ? model->TaskDescription : std::string());
    write(TextReward, model != nullptr ? NumericsExtension::FormatM(model->RewardValue()) : std::string());
    if (Engine::Image* icon = Resolve(IconGift)) {
        std::shared_ptr<const Engine::Sprite> sprite;
        if (model != nullptr && mTaskWindow != nullptr) {
            sprite = mTaskWindow->RewardSprite(model->RewardType(), UITask::RewardSize::Big);
        }
        icon->SetSprite(sprite);
        icon->GetGameObject().SetActive(sprite != nullptr);
    }
}

void UITaskItemQuest::UpdateIsCompleted(bool done) {
    for (Engine::ComponentHandle<Engine::Label> handle : {TextReward, TextProgress}) {
        if (Engine::Label* label = Resolve(handle)) {
            label->GetGameObject().SetActive(!done);
        }
    }
    // When the task is unfinished the icon shows only if UpdateCurrentStep gave it a sprite, so an
    // empty image stays hidden.
    if (Engine::Image* icon = Resolve(IconGift)) {
        icon->GetGameObject().SetActive(!done && icon->GetSprite() != nullptr);
    }
    if (Engine::GameObject* mark = GetScene().Resolve(IconDone)) {
        mark->SetActive(done);
    }
    // A finished task's bar is drawn full whatever Progress says. Nothing is undone here for an
    // unfinished one, as the Progress binding writes the bar.
    if (done) {
        if (Engine::Slider* slider = Resolve(SliderProgress)) {
            slider->SetValue(1.0f);
        }
    }
}

} // namespace Game::UI
