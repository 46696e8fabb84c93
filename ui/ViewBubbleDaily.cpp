/*
 * Announces an achieved daily task in response to the user level. Initialize picks the tasks and
 * binds the level to TryShow, which waits through ShowWhenHudActive and then shows the bubble
 * through the shared queue. mWaiting blocks a second wait, and mIsBubblePresented stops further
 * attempts once the text has been written.
 */
#include "ui/ViewBubbleDaily.h"

#include "core/models/ModelTask.h"
#include "framework/Binding.h"
#include "services/tasks/ServiceTask.h"
#include "services/tasks/ServiceTasks.h"

namespace Game::UI {

void ViewBubbleDaily::Initialize(std::shared_ptr<BubbleQueue> queue, Services::ServiceTasks* tasks,
                                 std::function<bool()> isHudActive, std::function<void()> open,
                                 std::shared_ptr<Utils::Parameter<int>> userLevel) {
    Link(std::move(queue), std::move(isHudActive), std::move(open));
    if (!mTasksTaken && tasks != nullptr) {
        mTasksTaken = true;
        mTasks = TasksOfType(tasks, Services::ModelTask::TaskTypeDailyReward);
    }
    // Drops the earlier binding, so calling Initialize again leaves one listener on the level.
    Dispose();
    if (userLevel) {
        mBinding.Add(Utils::Bind<int>(userLevel, [this](const int& level) { TryShow(level); }));
    }
}

void ViewBubbleDaily::Dispose() {
    mBinding.Dispose();
}

void ViewBubbleDaily::OnDestroy() {
    Dispose();
}

void ViewBubbleDaily::TryShow(int userLevel) {
    // One is added to the level before comparing: were StartFromLevel 5, a 3 is refused (4 < 5)
    // and a 4 passes. Only the first task's state counts.
    if (userLevel + 1 < StartFromLevel || mIsBubblePresented || mWaiting || mTasks.empty() ||
        mTasks.front()->State.Value() != Services::ServiceTask::StepStates::Achieved) {
        return;
    }
    mWaiting = true;
    ShowWhenHudActive([](ViewBubbleBase& base) {
        // The cast holds because ShowWhenHudActive hands back the bubble it was called on.
        auto& bubble = static_cast<ViewBubbleDaily&>(base);
        bubble.mWaiting = false;
        if (bubble.mIsBubblePresented) {
            return;
        }
        bubble.Show([&bubble] {
            const Services::ModelTask* model = ModelOf(*bubble.mTasks.front());
            bubble.Write(bubble.Text,
                         (model != nullptr ? model->TaskName : std::string("Daily")) + " task completed!");
            bubble.mIsBubblePresented = true;
        });
    });
}

} // namespace Game::UI
