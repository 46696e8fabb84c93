#pragma once

#include "engine/ComponentHandle.h"
#include "framework/BindingContainer.h"
#include "framework/Parameter.h"
#include "ui/BubbleQueue.h"
#include "ui/ViewBubbleBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Label;
}
namespace Game::Services {
class ServiceTasks;
}

namespace Game::UI {

// The HUD's bubble announcing the login reward's day to claim: once a run,
// from the third user level, a second after the day is reached and once the
// HUD is on screen. A tap opens the task window on the day's tab.
class ViewBubbleDaily : public ViewBubbleBase {
public:
    static constexpr int DailyQueueId = 0;
    // The user level, counted from 1, from which the bubble is offered.
    static constexpr int StartFromLevel = 3;

    ViewBubbleDaily() { QueueId = DailyQueueId; }

    // `userLevel` is the active city's, 0-based; the bubble follows it until
    // Dispose.
    void Initialize(std::shared_ptr<BubbleQueue> queue, Services::ServiceTasks* tasks,
                    std::function<bool()> isHudActive, std::function<void()> open,
                    std::shared_ptr<Utils::Parameter<int>> userLevel);
    void Dispose();

    bool IsBubblePresented() const { return mIsBubblePresented; }

    Engine::ComponentHandle<Engine::Label> Text;

protected:
    void OnDestroy() override;

private:
    void TryShow(int userLevel);

    std::vector<std::shared_ptr<Services::ServiceTask>> mTasks;
    bool mTasksTaken = false;
    Utils::BindingContainer mBinding;
    bool mIsBubblePresented = false;
    // A show is on its way: the level may change again meanwhile.
    bool mWaiting = false;
};

} // namespace Game::UI
