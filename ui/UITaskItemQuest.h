#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "engine/ObjectHandle.h"
#include "framework/BindingContainer.h"
#include "services/tasks/ServiceTask.h"

#include <memory>

namespace Engine {
class Button;
class Image;
class Label;
class Slider;
} // namespace Engine

namespace Game::UI {

class UITask;

// One row of the task window's quests or achievements, bound to its task:
// the current step's title, description and reward, the progress bar and its
// "current/target" caption, and the claim button while the step waits to be
// claimed. A finished task shows its done mark instead of the reward.
class UITaskItemQuest : public Engine::Component {
public:
    // Binds the row to `task`; what an earlier call bound goes first, so a
    // row refilled by the list holds one binding per value.
    void Initialize(UITask& window, std::shared_ptr<Services::ServiceTask> task);
    // Connects the claim button; once, when the scene builds the row.
    void BindButtons();
    void Dispose();
    void ClickClaim();

    const std::shared_ptr<Services::ServiceTask>& Task() const { return mTask; }

    Engine::ComponentHandle<Engine::Slider> SliderProgress;
    Engine::ComponentHandle<Engine::Button> ButtonClaim;
    Engine::ComponentHandle<Engine::Label> TextTitle;
    Engine::ComponentHandle<Engine::Label> TextDescription;
    Engine::ComponentHandle<Engine::Label> TextProgress;
    Engine::ComponentHandle<Engine::Label> TextReward;
    Engine::ComponentHandle<Engine::Image> IconGift;
    Engine::ObjectHandle IconDone;

protected:
    void OnDestroy() override;

private:
    void UpdateTextProgress();
    void UpdateState(Services::ServiceTask::StepStates state);
    void UpdateCurrentStep(const Services::TaskStep* step);
    void UpdateIsCompleted(bool done);
    template <class T> T* Resolve(Engine::ComponentHandle<T> handle) const;

    std::shared_ptr<Services::ServiceTask> mTask;
    UITask* mTaskWindow = nullptr;
    std::unique_ptr<Utils::BindingContainer> mBindings;
    Engine::HookConnection mClaim;
};

} // namespace Game::UI
