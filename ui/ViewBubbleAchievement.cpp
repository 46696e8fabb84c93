#include "ui/ViewBubbleAchievement.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Job.h"
#include "framework/scene/SceneJob.h"
#include "services/tasks/ServiceTasks.h"

namespace Game::UI {

// The engine holds its hooks by shared pointer; the bubble is a scene
// component, so the engine holds this forwarder, which finds the bubble by
// handle and does nothing once it is gone.
class ViewBubbleAchievement::Hooks final : public Services::IServiceTaskHooks {
public:
    Hooks(Engine::Scene& scene, Engine::ComponentHandle<ViewBubbleAchievement> bubble)
        : mScene(scene), mBubble(bubble) {}
    void OnAchieved(Services::ServiceTask& task) override {
        if (ViewBubbleAchievement* bubble = mScene.Resolve(mBubble)) {
            bubble->OnAchieved(task);
        }
    }
    void OnClaimed(Services::ServiceTask&) override {}
    void OnComplete(Services::ServiceTask&) override {}

private:
    Engine::Scene& mScene;
    Engine::ComponentHandle<ViewBubbleAchievement> mBubble;
};

void ViewBubbleAchievement::Initialize(std::shared_ptr<BubbleQueue> queue, Services::ServiceTasks* tasks,
                                       std::function<bool()> isHudActive, std::function<void()> open) {
    mQueue = std::move(queue);
    mIsHudActive = std::move(isHudActive);
    mOpen = std::move(open);
    if (!mHooks) {
        mHooks = std::make_shared<Hooks>(GetScene(), Engine::Scene::HandleOf(*this));
    }
    if (tasks == nullptr) {
        return;
    }
    // The same forwarder every time: the engine keeps a hook once.
    for (const std::shared_ptr<Services::ServiceTask>& task : tasks->Tasks()) {
        const Services::TaskStep* step = task->CurrentStep.Value();
        if (step != nullptr && step->Model &&
            step->Model->TaskType == Services::ModelTask::TaskTypeAchievement) {
            task->Add(mHooks);
        }
    }
}

void ViewBubbleAchievement::OnAchieved(Services::ServiceTask& task) {
    const Services::TaskStep* step = task.CurrentStep.Value();
    if (step == nullptr || !step->Model || !mIsHudActive || !mIsHudActive()) {
        return;
    }
    const std::string name = step->Model->TaskName;
    Show([this, name] {
        if (Engine::Label* label = Text.IsSet() ? GetScene().Resolve(Text) : nullptr) {
            label->SetText(name + " task completed!");
        }
    });
}

void ViewBubbleAchievement::Show(std::function<void()> onShow) {
    if (!mQueue) {
        return;
    }
    if (mQueue->Current != nullptr) {
        mQueue->Store(QueueId, this, std::move(onShow));
        return;
    }
    Engine::GameObject& object = GetGameObject();
    Engine::CanvasGroup* group = object.GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) {
        group = &object.AddComponent<Engine::CanvasGroup>();
    }
    mQueue->Current = this;
    mQueue->Store(QueueId, this, onShow);
    if (onShow) {
        onShow();
    }
    object.SetActive(true);
    Engine::Scene* scene = &GetScene();
    const Engine::ComponentHandle<ViewBubbleAchievement> self = Engine::Scene::HandleOf(*this);
    const Engine::ComponentHandle<Engine::CanvasGroup> alpha = Engine::Scene::HandleOf(*group);
    std::shared_ptr<BubbleQueue> queue = mQueue;
    const int id = QueueId;
    const auto setAlpha = [scene, alpha](float value) {
        if (Engine::CanvasGroup* canvas = scene->Resolve(alpha)) {
            canvas->SetAlpha(value);
        }
    };
    const auto seq = Utils::Job::Sequence();
    Utils::Job::Animate(seq, HoldTime, [setAlpha](Utils::Job::AnimateStates, float) { setAlpha(1.0f); });
    Utils::Job::Animate(seq, FadeTime,
                        [setAlpha](Utils::Job::AnimateStates, float p) { setAlpha(1.0f - p); });
    Utils::Job::Action(seq, [scene, self, queue, id] {
        if (ViewBubbleAchievement* bubble = scene->Resolve(self)) {
            bubble->GetGameObject().SetActive(false);
        }
        queue->Remove(id);
        queue->Current = nullptr;
        if (const std::optional<BubbleQueue::Entry> next = queue->First()) {
            next->Bubble->Show(next->OnShow);
        }
    });
    Utils::Job::RunAsync(seq);
}

void ViewBubbleAchievement::BindButton(Engine::Button& button) {
    mClick = button.AddClickListener([this] { Click(); });
}

void ViewBubbleAchievement::Click() {
    if (mOpen) {
        mOpen();
    }
}

} // namespace Game::UI
