#pragma once

#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "engine/ObjectHandle.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "framework/scene/Paginator.h"
#include "services/tasks/ServiceTask.h"
#include "ui/windows/Window.h"

#include <memory>
#include <vector>

namespace Engine {
class Label;
class Sprite;
class SpriteAtlas;
class Toggle;
} // namespace Engine

namespace Game::Services {
class ServiceTasks;
}
namespace Game::Views {
class IDragDropControl;
}

namespace Game::UI {

namespace Windows {
class Popups;
}
class ITaskWindowAnalytics;
class UITaskItemQuest;
class UITaskItemReward;

// The task window: a tab of the day's quests and a tab of achievement chains,
// each a recycling list of rows bound to their tasks, and over both the
// seven-day login track. Opened with a Tabs value it shows that tab; opened
// without one it keeps the tab the player left it on. A row's claim button
// opens the claim dialog over it, which pays the step once; when the dialog
// closes the window is sighted again and shows the tasks as they are then.
// The login track claims a reached day by itself.
class UITask : public Windows::Window {
public:
    enum class Tabs { Daily = 0, Achievements = 1 };
    enum class RewardSize { Big, Med, Sml };
    using Task = std::shared_ptr<Services::ServiceTask>;
    using ItemFactory = Utils::Paginator<Task, UITaskItemQuest>::ViewFactory;

    using Window::Window;

    void ClickClose() override;
    // A row's or a track day's claim: through the window's input gate with
    // the achievement sound, the claim dialog for the task.
    void ClaimStep(const Task& task);
    // The tab toggles click when the player switches tabs; once, when the
    // scene builds the window.
    void BindTabs();
    // Data that is not a Tabs value keeps the tab as it is.
    void TrySetTab(const std::any& data);
    // The atlas's picture of a reward type at a size; none for another type.
    std::shared_ptr<const Engine::Sprite> RewardSprite(int rewardType, RewardSize size) const;

    // The tasks of one catalogue type, completed first, then by progress.
    static std::vector<Task> FilterTasksByType(int taskType, const std::vector<Task>& tasks);

    std::vector<UITaskItemQuest*> Quests() const;
    std::vector<UITaskItemQuest*> Achievements() const;

    // Scene-set.
    Engine::ComponentHandle<Engine::Label> RevenueCoins;
    Engine::ComponentHandle<Engine::Label> RevenueBucks;
    Engine::ComponentHandle<UITaskItemQuest> ItemQuest;
    Engine::ComponentHandle<UITaskItemQuest> ItemAchievement;
    std::vector<Engine::ComponentHandle<UITaskItemReward>> Rewards;
    Engine::ComponentHandle<Engine::Toggle> ToggleDaily;
    Engine::ComponentHandle<Engine::Toggle> ToggleAchievements;
    Engine::ObjectHandle DailyTaskRewardSign;
    Engine::ObjectHandle AchievementRewardSign;

    // Set by the composition root.
    void SetItemFactory(ItemFactory factory) { mItemFactory = std::move(factory); }
    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }
    // The engine lives for the run.
    void SetTasks(Services::ServiceTasks* tasks) { mTasks = tasks; }
    Services::ServiceTasks* Tasks() const { return mTasks; }
    // The user level the achievement chains open by.
    void SetUserLevel(std::shared_ptr<Utils::Parameter<int>> level) { mUserLevel = std::move(level); }
    const std::shared_ptr<Utils::Parameter<int>>& UserLevel() const { return mUserLevel; }
    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins) {
        mUserRevenueCoins = std::move(coins);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    void SetUserRevenueBucks(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> bucks) {
        mUserRevenueBucks = std::move(bucks);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueBucks() const {
        return mUserRevenueBucks;
    }
    // Where the claim dialog opens; it lives for the run.
    void SetPopups(Windows::Popups* popups) { mPopups = popups; }
    Windows::Popups* Popups() const { return mPopups; }
    // Told each time the window opens; may be none.
    void SetAnalytics(std::shared_ptr<ITaskWindowAnalytics> analytics) { mAnalytics = std::move(analytics); }
    ITaskWindowAnalytics* Analytics() const { return mAnalytics.get(); }
    // The board's dragging, off while the window is on screen; may be none.
    void SetDragDrop(std::shared_ptr<Views::IDragDropControl> dragDrop) { mDragDrop = std::move(dragDrop); }
    Views::IDragDropControl* DragDrop() const { return mDragDrop.get(); }

protected:
    void OnInitialize(const std::any& data) override;
    void OnAppeared() override;
    void OnDisappeared() override;
    void OnDispose() override;

private:
    using List = Utils::Paginator<Task, UITaskItemQuest>;

    void Fill(std::unique_ptr<List>& list, Engine::ComponentHandle<UITaskItemQuest> templ,
              const std::vector<Task>& tasks);
    void UpdateBadges();
    void UpdateAchievementsVisibility();
    void SetDragEnabled(bool enabled);
    static std::vector<UITaskItemQuest*> Rows(const std::unique_ptr<List>& list);

    ItemFactory mItemFactory;
    std::unique_ptr<List> mQuests;
    std::unique_ptr<List> mAchievements;
    std::vector<Task> mRewardTasks;
    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    Services::ServiceTasks* mTasks = nullptr;
    std::shared_ptr<Utils::Parameter<int>> mUserLevel;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueBucks;
    std::shared_ptr<Views::IDragDropControl> mDragDrop;
    Windows::Popups* mPopups = nullptr;
    std::shared_ptr<ITaskWindowAnalytics> mAnalytics;
    std::vector<Engine::HookConnection> mTabListeners;
    // A tab chosen by the request's data is no click of the player's.
    bool mSettingTab = false;
};

} // namespace Game::UI
