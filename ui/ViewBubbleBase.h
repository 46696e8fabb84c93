#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "services/tasks/IServiceTaskHooks.h"
#include "ui/BubbleQueue.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Label;
} // namespace Engine
namespace Game::Services {
class ModelTask;
class ServiceTask;
class ServiceTasks;
} // namespace Game::Services

namespace Game::UI {

// What the HUD's task bubbles share: a speech bubble over the HUD that holds
// 6 s, fades out over 1 s and makes way for the next bubble waiting in the
// queue they all show through, so one is on screen at a time. A tap opens
// the task window on the bubble's tab.
class ViewBubbleBase : public Engine::Component {
public:
    static constexpr float HoldTime = 6.0f;
    static constexpr float FadeTime = 1.0f;
    // Between a bubble's reason and its showing, so the board settles first.
    static constexpr float ShowDelay = 1.0f;

    // Shows now, or waits in the queue behind the bubble on screen.
    void Show(std::function<void()> onShow);
    void Click();
    // The bubble's own button; once, when the scene builds it.
    void BindButton(Engine::Button& button);
    // A task of the bubble's reached a step; nothing in the base.
    virtual void OnAchieved(Services::ServiceTask& task);

    int QueueId = 0;

protected:
    // The HUD's queue, whether the HUD is on screen, and what a tap opens.
    void Link(std::shared_ptr<BubbleQueue> queue, std::function<bool()> isHudActive,
              std::function<void()> open);
    bool IsHudActive() const { return mIsHudActive && mIsHudActive(); }
    // After ShowDelay and then once the HUD is on screen, `show` runs on this
    // bubble, if it is still there.
    void ShowWhenHudActive(std::function<void(ViewBubbleBase&)> show);
    // The engine's tasks whose current step is of the catalogue's `taskType`;
    // none without an engine.
    static std::vector<std::shared_ptr<Services::ServiceTask>>
    TasksOfType(const Services::ServiceTasks* tasks, int taskType);
    // The catalogue row of the task's current step; none for a step without one.
    static const Services::ModelTask* ModelOf(const Services::ServiceTask& task);
    // Registers the bubble on each task as a hook; the same forwarder every
    // time, which a task keeps once, so a HUD sighted again adds nothing.
    void Listen(const std::vector<std::shared_ptr<Services::ServiceTask>>& tasks);
    void Write(Engine::ComponentHandle<Engine::Label> handle, std::string text) const;

private:
    class Hooks;

    std::shared_ptr<BubbleQueue> mQueue;
    std::shared_ptr<Hooks> mHooks;
    std::function<bool()> mIsHudActive;
    std::function<void()> mOpen;
    Engine::HookConnection mClick;
};

} // namespace Game::UI
