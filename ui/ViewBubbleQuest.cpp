/*
 * Uses the toggles on screen as the record of what the player was last shown. Initialize links the
 * bubble, hooks the quests and asks for the opening show. Later achievements arrive in OnAchieved,
 * which asks for another show only if RowsDiffer finds a stale mark. Both paths go through
 * ShowWhenHudActive and fill the rows with SetupRows from Show's callback.
 */
#include "ui/ViewBubbleQuest.h"

#include "core/models/ModelTask.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "services/tasks/ServiceTask.h"
#include "services/tasks/ServiceTasks.h"

#include <algorithm>

namespace Game::UI {

using States = Services::ServiceTask::StepStates;

void ViewBubbleQuest::Initialize(std::shared_ptr<BubbleQueue> queue, Services::ServiceTasks* tasks,
                                 std::function<bool()> isHudActive, std::function<void()> open,
                                 std::shared_ptr<Utils::Parameter<bool>> tutorialPassed) {
    Link(std::move(queue), std::move(isHudActive), std::move(open));
    // A null `tasks` leaves the flag clear, so a later call can still register.
    if (!mListening && tasks != nullptr) {
        mListening = true;
        mTasks = TasksOfType(tasks, Services::ModelTask::TaskTypeQuest);
        Listen(mTasks);
    }
    if (!tutorialPassed || !tutorialPassed->Value() || mWasShownOnStart || mOpeningOnItsWay) {
        return;
    }
    // Set on request and not cleared here, so initialising again before the bubble appears asks
    // for no second opening.
    mOpeningOnItsWay = true;
    ShowWhenHudActive([](ViewBubbleBase& base) {
        auto& bubble = static_cast<ViewBubbleQuest&>(base);
        bubble.Show([&bubble] {
            bubble.SetupRows();
            bubble.mWasShownOnStart = true;
        });
    });
}

void ViewBubbleQuest::OnAchieved(Services::ServiceTask& task) {
    // Before the opening show a quest has no bubble of its own: the opening
    // one shows the marks as they are then.
    if (ModelOf(task) == nullptr || !mWasShownOnStart || !RowsDiffer()) {
        return;
    }
    ShowWhenHudActive([](ViewBubbleBase& base) {
        auto& bubble = static_cast<ViewBubbleQuest&>(base);
        bubble.Show([&bubble] { bubble.SetupRows(); });
    });
}

// Bounds the index into both mTasks and QuestInfos: five quests and two scene rows give min(3, 5,
// 2) = 2.
std::size_t ViewBubbleQuest::RowCount() const {
    return std::min({MaxRows, mTasks.size(), QuestInfos.size()});
}

// A claimed quest still counts as done, so claiming does not make its mark differ.
bool ViewBubbleQuest::IsDone(const Services::ServiceTask& task) {
    const States state = task.State.Value();
    return state == States::Achieved || state == States::Claimed;
}

// A row whose toggle is unset or gone is skipped and cannot cause a show.
bool ViewBubbleQuest::RowsDiffer() const {
    for (std::size_t i = 0; i < RowCount(); ++i) {
        const Engine::Toggle* mark =
            QuestInfos[i].IsDone.IsSet() ? GetScene().Resolve(QuestInfos[i].IsDone) : nullptr;
        if (mark != nullptr && mark->IsOn() != IsDone(*mTasks[i])) {
            return true;
        }
    }
    return false;
}

void ViewBubbleQuest::SetupRows() {
    for (std::size_t i = 0; i < RowCount(); ++i) {
        const Services::ModelTask* model = ModelOf(*mTasks[i]);
        Write(QuestInfos[i].Text, model != nullptr ? model->TaskName : std::string());
        if (Engine::Toggle* mark =
                QuestInfos[i].IsDone.IsSet() ? GetScene().Resolve(QuestInfos[i].IsDone) : nullptr) {
            // Set without notifying, so the toggle's change listeners do not take this for a
            // player's tap.
            mark->SetIsOnWithoutNotify(IsDone(*mTasks[i]));
        }
    }
}

} // namespace Game::UI
