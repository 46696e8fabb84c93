/*
 * Runs the shared display of HUD bubbles: one holds the screen while the others wait in a common
 * queue. A show claims the queue's Current, fills and activates the bubble, then a job sequence
 * holds it, fades it and hands the turn to the next entry. Delayed steps and task hooks reach
 * their own bubble through its handle, so they leave a vanished one alone. Link has to come before
 * Show, which returns at once without a queue, and Listen ties the bubble to tasks whose achieved
 * steps arrive at OnAchieved.
 */
#include "ui/ViewBubbleBase.h"

#include "core/models/ModelTask.h"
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
class ViewBubbleBase::Hooks final : public Services::IServiceTaskHooks {
public:
    // The scene is kept by reference, so it has to outlive the forwarder's use by the tasks.
    Hooks(Engine::Scene& scene, Engine::ComponentHandle<ViewBubbleBase> bubble)
        : mScene(scene), mBubble(bubble) {}
    void OnAchieved(Services::ServiceTask& task) override {
        if (ViewBubbleBase* bubble = mScene.Resolve(mBubble)) {
            bubble->OnAchieved(task);
        }
    }
    void OnClaimed(Services::ServiceTask&) override {}
    void OnComplete(Services::ServiceTask&) override {}

private:
    Engine::Scene& mScene;
    Engine::ComponentHandle<ViewBubbleBase> mBubble;
};

void ViewBubbleBase::Link(std::shared_ptr<BubbleQueue> queue, std::function<bool()> isHudActive,
                          std::function<void()> open) {
    mQueue = std::move(queue);
    mIsHudActive = std::move(isHudActive);
    mOpen = std::move(open);
}

void ViewBubbleBase::OnAchieved(Services::ServiceTask&) {}

void ViewBubbleBase::Listen(const std::vector<std::shared_ptr<Services::ServiceTask>>& tasks) {
    if (!mHooks) {
        mHooks = std::make_shared<Hooks>(GetScene(), Engine::Scene::HandleOf(*this));
    }
    for (const std::shared_ptr<Services::ServiceTask>& task : tasks) {
        task->Add(mHooks);
    }
}

// The pointer belongs to the step, so it is good only while that step keeps its model.
const Services::ModelTask* ViewBubbleBase::ModelOf(const Services::ServiceTask& task) {
    const Services::TaskStep* step = task.CurrentStep.Value();
    return step != nullptr ? step->Model.get() : nullptr;
}

std::vector<std::shared_ptr<Services::ServiceTask>>
ViewBubbleBase::TasksOfType(const Services::ServiceTasks* tasks, int taskType) {
    std::vector<std::shared_ptr<Services::ServiceTask>> picked;
    if (tasks == nullptr) {
        return picked;
    }
    // The choice goes by the step each task is on now; the returned list does not follow a task
    // that later moves to a step of another type.
    for (const std::shared_ptr<Services::ServiceTask>& task : tasks->Tasks()) {
        const Services::ModelTask* model = ModelOf(*task);
        if (model != nullptr && model->TaskType == taskType) {
            picked.push_back(task);
        }
    }
    return picked;
}

void ViewBubbleBase::Write(Engine::ComponentHandle<Engine::Label> handle, std::string text) const {
    if (Engine::Label* label = handle.IsSet() ? GetScene().Resolve(handle) : nullptr) {
        label->SetText(std::move(text));
    }
}

void ViewBubbleBase::ShowWhenHudActive(std::function<void(ViewBubbleBase&)> show) {
    Engine::Scene* scene = &GetScene();
    const Engine::ComponentHandle<ViewBubbleBase> self = Engine::Scene::HandleOf(*this);
    const auto resolve = [scene, self] { return scene->Resolve(self); };
    const auto seq = Utils::Job::Sequence();
    // The delay runs first and the HUD test starts after it. A bubble with no HUD test linked
    // counts as inactive, so it goes on waiting.
    Utils::Job::Delay(seq, ShowDelay);
    // A bubble gone meanwhile ends the wait and shows nothing.
    Utils::Job::Wait(seq, [resolve] {
        ViewBubbleBase* bubble = resolve();
        return bubble == nullptr || bubble->IsHudActive();
    });
    Utils::Job::Action(seq, [resolve, show = std::move(show)] {
        if (ViewBubbleBase* bubble = resolve()) {
            show(*bubble);
        }
    });
    Utils::Job::RunAsync(seq);
}

void ViewBubbleBase::Show(std::function<void()> onShow) {
    if (!mQueue) {
        return;
    }
    // A bubble asked for 2 s into another's turn waits out the remaining 5 s of its 7 (6 held, 1
    // fading), or longer if another entry is taken first.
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
    // The bubble on screen is stored too, with a copy of onShow because the call below still needs
    // it; the last step of the sequence removes the entry by id.
    mQueue->Store(QueueId, this, onShow);
    // Runs before the object is activated, so the text is in place when the bubble appears.
    if (onShow) {
        onShow();
    }
    object.SetActive(true);
    Engine::Scene* scene = &GetScene();
    const Engine::ComponentHandle<ViewBubbleBase> self = Engine::Scene::HandleOf(*this);
    const Engine::ComponentHandle<Engine::CanvasGroup> alpha = Engine::Scene::HandleOf(*group);
    std::shared_ptr<BubbleQueue> queue = mQueue;
    const int id = QueueId;
    const auto setAlpha = [scene, alpha](float value) {
        if (Engine::CanvasGroup* canvas = scene->Resolve(alpha)) {
            canvas->SetAlpha(value);
        }
    };
    const auto seq = Utils::Job::Sequence();
    // Brings the alpha back to full, since an earlier fade leaves the group at 0.
    Utils::Job::Animate(seq, HoldTime, [setAlpha](Utils::Job::AnimateStates, float) { setAlpha(1.0f); });
    // At p = 0.25 the alpha is 0.75, and at p = 1 it is 0.
    Utils::Job::Animate(seq, FadeTime,
                        [setAlpha](Utils::Job::AnimateStates, float p) { setAlpha(1.0f - p); });
    Utils::Job::Action(seq, [scene, self, queue, id] {
        if (ViewBubbleBase* bubble = scene->Resolve(self)) {
            bubble->GetGameObject().SetActive(false);
        }
        // The order matters: the entry goes before First is asked, or it could be picked again,
        // and Current is cleared before the next Show, which would otherwise only store its bubble
        // and not start it. The queue is captured by shared pointer, so the turn passes on even if
        // this bubble is gone.
        queue->Remove(id);
        queue->Current = nullptr;
        if (const std::optional<BubbleQueue::Entry> next = queue->First()) {
            next->Bubble->Show(next->OnShow);
        }
    });
    Utils::Job::RunAsync(seq);
}

void ViewBubbleBase::BindButton(Engine::Button& button) {
    mClick = button.AddClickListener([this] { Click(); });
}

void ViewBubbleBase::Click() {
    if (mOpen) {
        mOpen();
    }
}

} // namespace Game::UI
