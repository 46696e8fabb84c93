#pragma once

#include "engine/ComponentHandle.h"
#include "framework/Parameter.h"
#include "ui/BubbleQueue.h"
#include "ui/ViewBubbleBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Label;
class Toggle;
} // namespace Engine
namespace Game::Services {
class ServiceTasks;
}

namespace Game::UI {

// The HUD's bubble listing the day's quests with their done marks: once
// when the player is past the first-play tutorial, then whenever a quest
// is done that its marks do not show yet. A tap opens the task window on
// the day's tab. It listens to the quests as a task hook, registered once
// however often the HUD initialises it.
class ViewBubbleQuest : public ViewBubbleBase {
public:
    static constexpr int QuestQueueId = 1;
    // The bubble lists at most this many quests, and never more rows than the
    // scene gave it.
    static constexpr std::size_t MaxRows = 3;

    struct QuestInfo {
        Engine::ComponentHandle<Engine::Toggle> IsDone;
        Engine::ComponentHandle<Engine::Label> Text;
    };

    ViewBubbleQuest() { QueueId = QuestQueueId; }

    // `tutorialPassed` is "TutorialPassed": the opening show waits for it.
    void Initialize(std::shared_ptr<BubbleQueue> queue, Services::ServiceTasks* tasks,
                    std::function<bool()> isHudActive, std::function<void()> open,
                    std::shared_ptr<Utils::Parameter<bool>> tutorialPassed);
    void OnAchieved(Services::ServiceTask& task) override;

    bool WasShownOnStart() const { return mWasShownOnStart; }

    // Scene-set: the rows, top to bottom.
    std::vector<QuestInfo> QuestInfos;

private:
    std::size_t RowCount() const;
    static bool IsDone(const Services::ServiceTask& task);
    bool RowsDiffer() const;
    void SetupRows();

    std::vector<std::shared_ptr<Services::ServiceTask>> mTasks;
    bool mListening = false;
    bool mWasShownOnStart = false;
    bool mOpeningOnItsWay = false;
};

} // namespace Game::UI
