#include "ui/ViewBubbleAchievement.h"

#include "core/models/ModelTask.h"
#include "services/tasks/ServiceTasks.h"

namespace Game::UI {

void ViewBubbleAchievement::Initialize(std::shared_ptr<BubbleQueue> queue, Services::ServiceTasks* tasks,
                                       std::function<bool()> isHudActive, std::function<void()> open) {
    Link(std::move(queue), std::move(isHudActive), std::move(open));
    // The chains are the engine's for the whole run: taken at the first
    // initialisation that has them.
    if (!mListening && tasks != nullptr) {
        mListening = true;
        Listen(TasksOfType(tasks, Services::ModelTask::TaskTypeAchievement));
    }
}

void ViewBubbleAchievement::OnAchieved(Services::ServiceTask& task) {
    const Services::ModelTask* model = ModelOf(task);
    if (model == nullptr || !IsHudActive()) {
        return;
    }
    const std::string name = model->TaskName;
    Show([this, name] { Write(Text, name + " task completed!"); });
}

} // namespace Game::UI
