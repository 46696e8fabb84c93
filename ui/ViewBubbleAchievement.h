#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "services/tasks/IServiceTaskHooks.h"
#include "ui/BubbleQueue.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class Label;
} // namespace Engine
namespace Game::Services {
class ServiceTasks;
}

namespace Game::UI {

// A speech bubble over the HUD that announces a reached achievement step:
// it holds 6 s, fades out over 1 s and makes way for the next bubble in
// its queue. A tap opens the task window on the achievements tab. It
// listens to the achievement chains as a task hook, registered once however
// often the HUD initialises it.
class ViewBubbleAchievement : public Engine::Component {
public:
    static constexpr float HoldTime = 6.0f;
    static constexpr float FadeTime = 1.0f;
    static constexpr int AchievementQueueId = 2;

    // Whether the HUD is on screen, and what a tap opens.
    void Initialize(std::shared_ptr<BubbleQueue> queue, Services::ServiceTasks* tasks,
                    std::function<bool()> isHudActive, std::function<void()> open);
    // Shows now, or waits in the queue behind the bubble on screen.
    void Show(std::function<void()> onShow);
    void Click();
    // The bubble's own button; once, when the scene builds it.
    void BindButton(Engine::Button& button);
    void OnAchieved(Services::ServiceTask& task);

    Engine::ComponentHandle<Engine::Label> Text;
    int QueueId = AchievementQueueId;

private:
    class Hooks;

    std::shared_ptr<BubbleQueue> mQueue;
    std::shared_ptr<Hooks> mHooks;
    std::function<bool()> mIsHudActive;
    std::function<void()> mOpen;
    Engine::HookConnection mClick;
};

} // namespace Game::UI
