/*
 * Fills the task window and keeps it current. OnInitialize sorts the service's tasks into quests,
 * achievements and daily rewards, gives them to the rows and then binds the user level, the money
 * labels and the badges to their sources. The lists have to be filled before those bindings are
 * added, because the callbacks walk the rows and mRewardTasks. Field dragging is switched off
 * while the window is shown and back on when it goes.
 */
#include "ui/UITask.h"

#include "core/models/ModelTask.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "engine/Toggle.h"
#include "field/IDragDropControl.h"
#include "framework/Binding.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/ServiceTasksExtensions.h"
#include "ui/ITaskWindowAnalytics.h"
#include "ui/UIClaim.h"
#include "ui/UITaskItemQuest.h"
#include "ui/UITaskItemReward.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <algorithm>
#include <string_view>

namespace Game::UI {

namespace {

using Scripts::Utils::NumericsExtension;
using Services::ServiceTask;
using Utils::BigInteger;
using Utils::Bind;

// Null when the task has no current step or the step has no model, so callers test the result
// before reading TaskType.
const Services::ModelTask* ModelOf(const ServiceTask& task) {
    const Services::TaskStep* step = task.CurrentStep.Value();
    return step != nullptr ? step->Model.get() : nullptr;
}

// An achieved task that is not activated does not count, and an empty list gives false.
bool AnyAchieved(const std::vector<UITask::Task>& tasks) {
    return std::any_of(tasks.begin(), tasks.end(), [](const UITask::Task& task) {
        return task->IsActivated() && task->State.Value() == ServiceTask::StepStates::Achieved;
    });
}

} // namespace

void UITask::ClickClose() {
    Close();
}

void UITask::ClaimStep(const Task& task) {
    // The task is captured by copy, so the action does not depend on the caller's reference still
    // being there when it runs.
    HandleInput(Config::SoundType::OnAchieve, [this, task] {
        if (mPopups == nullptr) {
            Utils::Log::Error("[UITask] No window manager; the claim dialog does not open");
            return;
        }
        mPopups->Show<UIClaim>(std::make_shared<Windows::LastPresentationStrategy>(false, false), task);
    });
}

// Null tasks and tasks without a model are dropped. The order of the result comes from
// SortByProgress, not from the input.
std::vector<UITask::Task> UITask::FilterTasksByType(int taskType, const std::vector<Task>& tasks) {
    std::vector<Task> picked;
    for (const Task& task : tasks) {
        const Services::ModelTask* model = task ? ModelOf(*task) : nullptr;
        if (model != nullptr && model->TaskType == taskType) {
            picked.push_back(task);
        }
    }
    return Services::ServiceTasksExtensions::SortByProgress(picked);
}

std::shared_ptr<const Engine::Sprite> UITask::RewardSprite(int rewardType, RewardSize size) const {
    using Names = std::string_view;
    // The coins have no small picture: the small days show the medium one.
    static constexpr Names Coins[] = {"tasks_coins_big", "tasks_coins_med", "tasks_coins_med"};
    // Both tables are indexed by the value of RewardSize, so their order must follow that enum: 0
    // picks big, 1 medium and 2 small. Without an atlas, or for another reward type, there is no
    // sprite.
    static constexpr Names Bucks[] = {"tasks_buks_big", "tasks_buks_med", "tasks_buks_sml"};
    if (!mAtlasMega) {
        return nullptr;
    }
    const int i = static_cast<int>(size);
    if (rewardType == Services::ModelTask::RewardTypeCoins) {
        return mAtlasMega->GetSprite(Coins[i]);
    }
    if (rewardType == Services::ModelTask::RewardTypeBucks) {
        return mAtlasMega->GetSprite(Bucks[i]);
    }
    return nullptr;
}

void UITask::OnInitialize(const std::any& data) {
    if (mTasks == nullptr) {
        Utils::Log::Error("[UITask] No task service; the window lists nothing");
        // The requested tab is still selected, though its lists stay unfilled.
        TrySetTab(data);
        return;
    }
    const std::vector<Task> tasks = mTasks->Tasks();
    Fill(mQuests, ItemQuest, FilterTasksByType(Services::ModelTask::TaskTypeQuest, tasks));
    Fill(mAchievements, ItemAchievement, FilterTasksByType(Services::ModelTask::TaskTypeAchievement, tasks));

    // Emptied first, so that initializing again does not list the same reward tasks twice.
    mRewardTasks.clear();
    for (const Task& task : tasks) {
        const Services::ModelTask* model = ModelOf(*task);
        if (model != nullptr && model->TaskType == Services::ModelTask::TaskTypeDailyReward) {
            mRewardTasks.push_back(task);
        }
    }
    if (!mRewardTasks.empty()) {
        for (Engine::ComponentHandle<UITaskItemReward> handle : Rewards) {
            if (UITaskItemReward* item = GetScene().Resolve(handle)) {
                // Each reward item gets the same task, the first daily reward found. Further ones
                // still count towards the daily sign in UpdateBadges.
                item->Initialize(*this, mRewardTasks.front());
            }
        }
    }

    if (mAnalytics) {
        mAnalytics->OnAchievementUiOpened();
    }
    if (mUserLevel) {
        // The level itself is ignored: a change of it is the cue to ask each achievement again
        // whether it is activated. Without a level source this is done once.
        Bindings().Add(Bind<int>(mUserLevel, [this](const int&) { UpdateAchievementsVisibility(); }));
    } else {
        UpdateAchievementsVisibility();
    }
    // Makes the callback for one money label. The label is resolved at each change instead of
    // being held as a pointer, so one that is unset or gone is skipped.
    const auto money = [this](Engine::ComponentHandle<Engine::Label> handle) {
        return [this, handle](const BigInteger& value) {
            if (Engine::Label* label = handle.IsSet() ? GetScene().Resolve(handle) : nullptr) {
                label->SetText(NumericsExtension::FormatM(value));
            }
        };
    };
    if (mUserRevenueCoins) {
        Bindings().Add(Bind<BigInteger>(mUserRevenueCoins, money(RevenueCoins)));
    }
    if (mUserRevenueBucks) {
        Bindings().Add(Bind<BigInteger>(mUserRevenueBucks, money(RevenueBucks)));
    }
    // The engine outlives the window; the binding only borrows its badge.
    const std::shared_ptr<Utils::Parameter<Services::AchievementsStates>> badge(std::shared_ptr<void>(),
                                                                                &mTasks->HasAchievements());
    // The badge pointer is built with the aliasing constructor and an empty owner, so it points at
    // the service's own parameter without counting or deleting it. The service must therefore
    // outlive this binding.
    Bindings().Add(Bind<Services::AchievementsStates>(badge, [this](const auto&) { UpdateBadges(); }));
    TrySetTab(data);
}

// The list is made from its template on the first call and reused later, when only its rows are
// refreshed. If the template cannot be resolved, the list stays null and Rows reports no rows.
void UITask::Fill(std::unique_ptr<List>& list, Engine::ComponentHandle<UITaskItemQuest> templ,
                  const std::vector<Task>& tasks) {
    if (!list) {
        UITaskItemQuest* item = templ.IsSet() ? GetScene().Resolve(templ) : nullptr;
        if (item == nullptr) {
            Utils::Log::Error("[UITask] No row template; a task list stays empty");
            return;
        }
        // The list's own bind step does nothing, because a row also needs this window; the loop
        // below hands over both.
        list = std::make_unique<List>(
            *item, [](const Task&, UITaskItemQuest&) {}, mItemFactory);
    }
    list->Refresh(tasks);
    const std::vector<UITaskItemQuest*> rows = list->Views();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row i takes task i, so the views must come in the order of the tasks and not outnumber
        // them.
        rows[i]->Initialize(*this, tasks[i]);
    }
}

void UITask::BindTabs() {
    // Old listeners go first, so that binding again does not leave two clicks per change.
    mTabListeners.clear();
    for (Engine::ComponentHandle<Engine::Toggle> handle : {ToggleDaily, ToggleAchievements}) {
        if (Engine::Toggle* toggle = handle.IsSet() ? GetScene().Resolve(handle) : nullptr) {
            mTabListeners.push_back(toggle->AddValueChangedListener([this](bool on) {
                // Only a change to on makes the click, so turning one toggle off and the other on
                // sounds once. mSettingTab keeps the changes made by TrySetTab silent.
                if (on && !mSettingTab) {
                    HandleInput(Config::SoundType::ButtonClick, [] {});
                }
            }));
        }
    }
}

void UITask::TrySetTab(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // and the tab then stays as it is.
    const Tabs* tab = std::any_cast<Tabs>(&data);
    if (tab == nullptr) {
        return;
    }
    Engine::ComponentHandle<Engine::Toggle> handle;
    switch (*tab) {
    case Tabs::Daily:
        handle = ToggleDaily;
        break;
    case Tabs::Achievements:
        handle = ToggleAchievements;
        break;
    default:
        Utils::Log::Error("[UITask] Unknown tab " + std::to_string(static_cast<int>(*tab)) +
                          "; the tab stays as it is");
        return;
    }
    if (Engine::Toggle* toggle = handle.IsSet() ? GetScene().Resolve(handle) : nullptr) {
        // The flag covers just this call, so it silences listeners that run inside SetIsOn and
        // leaves later taps audible.
        mSettingTab = true;
        toggle->SetIsOn(true);
        mSettingTab = false;
    }
}

// A sign needs both the service's Available state and an achieved task in its own tab. With
// Available and one achieved quest, the daily sign lights and the achievement sign stays dark. The
// reward tasks count as daily although they have no quest row.
void UITask::UpdateBadges() {
    const bool available =
        mTasks != nullptr && mTasks->HasAchievements().Value() == Services::AchievementsStates::Available;
    std::vector<Task> daily;
    for (UITaskItemQuest* row : Quests()) {
        daily.push_back(row->Task());
    }
    daily.insert(daily.end(), mRewardTasks.begin(), mRewardTasks.end());
    std::vector<Task> achievements;
    for (UITaskItemQuest* row : Achievements()) {
        achievements.push_back(row->Task());
    }
    if (Engine::GameObject* sign = GetScene().Resolve(DailyTaskRewardSign)) {
        sign->SetActive(available && AnyAchieved(daily));
    }
    if (Engine::GameObject* sign = GetScene().Resolve(AchievementRewardSign)) {
        sign->SetActive(available && AnyAchieved(achievements));
    }
}

void UITask::UpdateAchievementsVisibility() {
    for (UITaskItemQuest* row : Achievements()) {
        // A row without a task is hidden too.
        row->GetGameObject().SetActive(row->Task() && row->Task()->IsActivated());
    }
}

void UITask::OnAppeared() {
    SetDragEnabled(false);
}

void UITask::OnDisappeared() {
    SetDragEnabled(true);
}

void UITask::OnDispose() {
    // Repeated here so that a window disposed of without disappearing first does not leave
    // dragging switched off.
    SetDragEnabled(true);
    for (UITaskItemQuest* row : Quests()) {
        row->Dispose();
    }
    for (UITaskItemQuest* row : Achievements()) {
        row->Dispose();
    }
}

void UITask::SetDragEnabled(bool enabled) {
    if (mDragDrop != nullptr) {
        mDragDrop->SetIsEnabled(enabled);
    }
}

// A list that was not made reads as empty, so callers can loop over the rows without a null check.
std::vector<UITaskItemQuest*> UITask::Rows(const std::unique_ptr<List>& list) {
    return list ? list->Views() : std::vector<UITaskItemQuest*>{};
}

std::vector<UITaskItemQuest*> UITask::Quests() const {
    return Rows(mQuests);
}

std::vector<UITaskItemQuest*> UITask::Achievements() const {
    return Rows(mAchievements);
}

} // namespace Game::UI
