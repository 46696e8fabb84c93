#pragma once

#include "engine/ComponentHandle.h"
#include "ui/BubbleQueue.h"
#include "ui/ViewBubbleBase.h"

#include <functional>
#include <memory>

namespace Engine {
class Label;
}
namespace Game::Services {
class ServiceTasks;
}

namespace Game::UI {

// The HUD's bubble announcing a reached achievement step, at once while the
// HUD is on screen. A tap opens the task window on the achievements tab. It
// listens to the achievement chains as a task hook, registered once however
// often the HUD initialises it.
class ViewBubbleAchievement : public ViewBubbleBase {
public:
    static constexpr int AchievementQueueId = 2;

    ViewBubbleAchievement() { QueueId = AchievementQueueId; }

    // Whether the HUD is on screen, and what a tap opens.
    void Initialize(std::shared_ptr<BubbleQueue> queue, Services::ServiceTasks* tasks,
                    std::function<bool()> isHudActive, std::function<void()> open);
    void OnAchieved(Services::ServiceTask& task) override;

    Engine::ComponentHandle<Engine::Label> Text;

private:
    bool mListening = false;
};

} // namespace Game::UI
