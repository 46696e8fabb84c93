/*
 * Drives a task window from outside: tasks and counters go into a hand-filled engine, the window
 * is opened, and the tests read back its rows, reward marks, sounds and the coins paid. The first
 * fixture shows the window directly; the one derived from it puts the window under a popup
 * manager, with a HUD and a claim dialog beside it. Window, dialog and step rewards share one
 * coins parameter, so a payment by any route shows up in the same number. A test that needs tasks
 * adds them before opening, then moves a counter to make a step reachable.
 */
#include "ui/UITask.h"

#include "WindowFixture.h"
#include "core/models/ModelTask.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/VerticalLayoutGroup.h"
#include "framework/BigInteger.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/TaskParameterReward.h"
#include "ui/ITaskWindowAnalytics.h"
#include "ui/UIClaim.h"
#include "ui/UITaskItemQuest.h"
#include "ui/UITaskItemReward.h"
#include "ui/windows/EscTutorialBlockStrategy.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Services::ModelTask;
using Game::Services::ServiceTask;
using Game::Services::ServiceTasks;
using Game::Services::TaskCounter;
using Game::Services::TaskStep;
using Game::UI::UIClaim;
using Game::UI::UITask;
using Game::UI::UITaskItemQuest;
using Game::UI::UITaskItemReward;
using Game::Utils::BigInteger;
using Game::Utils::Parameter;
using States = ServiceTask::StepStates;

// The task window built the way the scene builds it, in a smaller frame: two
// lists on their tab toggles, one login day, and an engine filled by hand
// with one counter per task so each test moves exactly the task it means.
class UITaskTest : public Testing::WindowFixture {
public:
    UITaskTest() {
        window = &MakeWindow<UITask>("UITask");
        // The tabs, lists, day and signs below all hang under the first child of the window's
        // object, so MakeWindow has to have created that child already.
        Engine::GameObject& panel = window->GetGameObject().GetChild(0);
        Engine::ToggleGroup& group = scene.CreateUIObject("Tabs", &panel).AddComponent<Engine::ToggleGroup>();
        daily = &Toggle(panel, group, "ToggleDaily", true);
        achievements = &Toggle(panel, group, "ToggleAchievements", false);
        Engine::GameObject& day = scene.CreateUIObject("Reward0", &panel);
        UITaskItemReward& reward = day.AddComponent<UITaskItemReward>();
        // The one day object has Id 0. The login test reaches its first step only, so the second
        // step needs no object here.
        reward.Id = 0;
        reward.BackCurr = scene.CreateUIObject("BackCurr", &day).Handle();
        reward.DoneCurr = scene.CreateUIObject("DoneCurr", &day).Handle();
        reward.DonePrev = scene.CreateUIObject("DonePrev", &day).Handle();
        // Each list starts with one inactive row handed to the window. The factory below builds
        // further rows the same way, under whatever parent the window passes in.
        window->ItemQuest = Engine::Scene::HandleOf(MakeRow(List(panel, "Quests")));
        window->ItemAchievement = Engine::Scene::HandleOf(MakeRow(List(panel, "Achievements")));
        window->Rewards = {Engine::Scene::HandleOf(reward)};
        window->ToggleDaily = Engine::Scene::HandleOf(*daily);
        window->ToggleAchievements = Engine::Scene::HandleOf(*achievements);
        window->DailyTaskRewardSign = scene.CreateUIObject("DailySign", &panel).Handle();
        window->AchievementRewardSign = scene.CreateUIObject("AchievementSign", &panel).Handle();
        window->SetItemFactory([this](Engine::GameObject& parent) { return &MakeRow(parent); });
        // Comes after the toggle handles are filled in, so that the window has both tabs to bind.
        window->BindTabs();
        window->AddCloseButton(CloseButton(*window));
        window->SetSoundsPlayer(&player);
        // The engine goes in by address and stays owned by the fixture, while coins and level go
        // in as shared pointers that the tests keep using to change or read the values.
        window->SetTasks(&engine);
        window->SetUserLevel(level);
        window->SetUserRevenueCoins(coins);
        dayItem = &reward;
    }

    Engine::Toggle& Toggle(Engine::GameObject& parent, Engine::ToggleGroup& group, const char* name,
                           bool on) {
        Engine::GameObject& object = scene.CreateUIObject(name, &parent);
        object.AddComponent<Engine::Image>();
        Engine::Toggle& toggle = object.AddComponent<Engine::Toggle>();
        // The starting state is set without notifying, so building the tabs does not pass for a
        // switch by the player.
        toggle.SetIsOnWithoutNotify(on);
        toggle.SetGroup(&group);
        return toggle;
    }

    Engine::GameObject& List(Engine::GameObject& panel, const char* name) {
        Engine::GameObject& view = scene.CreateUIObject(name, &panel);
        // The view is 1000 high and a row at least 200, so five rows fill it; no test here puts
        // more than three tasks in one list.
        view.GetRectTransform()->SetSizeDelta({1000.0f, 1000.0f});
        Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
        Engine::GameObject& content = scene.CreateUIObject("Content", &view);
        content.AddComponent<Engine::VerticalLayoutGroup>().SetFitHeight(true);
        scroll.SetContent(content.GetRectTransform());
        return content;
    }

    UITaskItemQuest& MakeRow(Engine::GameObject& content) {
        Engine::GameObject& row = scene.CreateUIObject("Item", &content);
        row.AddComponent<Engine::LayoutElement>().SetMinHeight(200.0f);
        UITaskItemQuest& item = row.AddComponent<UITaskItemQuest>();
        // Makes a child of the row with an empty label and returns its handle. Rows keep handles
        // rather than pointers, so readers have to go through Resolve.
        const auto label = [&](const char* name) {
            return Engine::Scene::HandleOf(scene.CreateUIObject(name, &row).AddComponent<Engine::Label>(""));
        };
        item.TextTitle = label("TextTitle");
        item.TextProgress = label("TextProgress");
        item.TextReward = label("TextReward");
        Engine::GameObject& claim = scene.CreateUIObject("ButtonClaim", &row);
        claim.AddComponent<Engine::Image>();
        item.ButtonClaim = Engine::Scene::HandleOf(claim.AddComponent<Engine::Button>());
        item.IconDone = scene.CreateUIObject("IconDone", &row).Handle();
        // Has to follow the assignment of ButtonClaim, or there would be no button to bind.
        item.BindButtons();
        // Rows start inactive, so a row that a test finds active was switched on after it was
        // built.
        row.SetActive(false);
        return item;
    }

    // A task of `type` named `name` on its own counter, with steps of the
    // given targets, each paying 100 coins.
    std::shared_ptr<ServiceTask> Add(int id, int type, const std::string& name, std::vector<int> targets,
                                     bool activated = true) {
        // The name comes from the id, so id 1 runs on "c1". Two tasks with different ids therefore
        // never move each other's progress.
        auto counter = std::make_shared<TaskCounter>("c" + std::to_string(id));
        std::vector<TaskStep> steps;
        // Targets count from the step before, not from zero. With {5, 10} the first step is
        // reached at 5 and the second at 5 + 10 = 15, which is why the claim test sets the counter
        // to 15.
        for (int target : targets) {
            // The target is stored twice, as text in the model and as a number in the step. Both
            // come from the same value here and must stay equal if either is changed.
            auto model = std::make_shared<ModelTask>(id, counter->Name(), type, 0, name, name + " more", 0,
                                                     std::to_string(target), 100, "1|100");
            steps.push_back({model, BigInteger(target),
                             std::make_shared<Game::Services::TaskParameterReward>(coins, BigInteger(100))});
        }
        engine.Add(counter);
        auto task =
            std::make_shared<ServiceTask>(id, counter, 0, activated, BigInteger(), std::move(steps), nullptr);
        engine.Add(task);
        return task;
    }
    // Sets the counter's total, it does not add to it: going from 5 to 15 takes Count(task, 15),
    // not 10.
    static void Count(const std::shared_ptr<ServiceTask>& task, int value) {
        task->Parameter()->SetValue(BigInteger(value));
    }

    // Shows the window without the popup manager and waits until its entrance is over. Empty data
    // means that no tab is asked for.
    void Open(std::any data = {}) {
        window->Show(std::move(data));
        Settle();
    }
    // Clicks without settling, so the caller decides when the frames run. The ASSERT checks that a
    // player could see the button, but on failure it leaves only this helper, and the test that
    // called it goes on.
    void Tap(Engine::ComponentHandle<Engine::Button> handle) {
        Engine::Button* button = scene.Resolve(handle);
        ASSERT_TRUE(button != nullptr && button->GetGameObject().ActiveInHierarchy());
        button->Click();
    }
    // Keeps the order of the rows, so comparing the result checks sorting as well as content. Each
    // row's title handle must still resolve.
    std::vector<std::string> Titles(const std::vector<UITaskItemQuest*>& rows) const {
        std::vector<std::string> titles;
        for (const UITaskItemQuest* row : rows) {
            titles.push_back(scene.Resolve(row->TextTitle)->Text());
        }
        return titles;
    }
    // Looks at the object's own flag and not at its parents, so the answer holds even under a
    // hidden panel. The handle must resolve to a live object.
    bool Active(Engine::ObjectHandle handle) const { return scene.Resolve(handle)->ActiveSelf(); }

    ServiceTasks engine{nullptr, nullptr, [] { return Game::Utils::DateTime(); }};
    // The rewards made in Add pay into this same object that the window is given, so the tests
    // read a payment here without asking the window.
    std::shared_ptr<Parameter<BigInteger>> coins = std::make_shared<Parameter<BigInteger>>(BigInteger(0));
    std::shared_ptr<Parameter<int>> level = std::make_shared<Parameter<int>>(0);
    Engine::Toggle* daily = nullptr;
    Engine::Toggle* achievements = nullptr;
    UITaskItemReward* dayItem = nullptr;
    UITask* window = nullptr;
};

TEST_F(UITaskTest, EachTabListsItsTypeDoneFirstThenTheFurthestAlong) {
    const auto slow = Add(1, ModelTask::TaskTypeQuest, "Slow", {10});
    const auto done = Add(2, ModelTask::TaskTypeQuest, "Done", {10});
    const auto fast = Add(3, ModelTask::TaskTypeQuest, "Fast", {10});
    Add(4, ModelTask::TaskTypeAchievement, "Chain", {10, 20});
    // A login day is neither a quest nor an achievement, so it must turn up in neither list.
    Add(5, ModelTask::TaskTypeDailyReward, "Day", {1});
    Count(slow, 2);
    Count(fast, 7);
    // The quests were added as Slow, Done, Fast, so the expected Done, Fast (7 of 10), Slow (2 of
    // 10) cannot be the order of adding.
    Count(done, 10);
    // Reaching the target is not enough to finish a quest; claiming its only step is what
    // completes it.
    done->Claim();
    Open();

    EXPECT_EQ(Titles(window->Quests()), (std::vector<std::string>{"Done", "Fast", "Slow"}));
    EXPECT_EQ(Titles(window->Achievements()), (std::vector<std::string>{"Chain"}));
    // A finished quest shows its mark instead of its reward and progress.
    const UITaskItemQuest& first = *window->Quests()[0];
    EXPECT_TRUE(Active(first.IconDone));
    EXPECT_FALSE(scene.Resolve(first.TextReward)->GetGameObject().ActiveSelf());
    EXPECT_EQ(scene.Resolve(window->Quests()[1]->TextProgress)->Text(), "7/10");
}

// The window under the manager, over a HUD, with the claim dialog a row's
// claim opens, as the game registers them.
class UITaskClaimTest : public UITaskTest {
public:
    // By the time this body runs the base constructor has built the task window and the member
    // initialisers have made the manager, the HUD and the dialog, so what is left is to wire them
    // together.
    UITaskClaimTest() {
        Engine::GameObject& panel = claim.GetGameObject().GetChild(0);
        Engine::GameObject& ok = scene.CreateUIObject("ButtonOk", &panel);
        ok.AddComponent<Engine::Image>();
        okButton = &ok.AddComponent<Engine::Button>();
        claim.AddOkButton(*okButton);
        claim.AddCloseButton(CloseButton(claim));
        reward = &scene.CreateUIObject("TextReward", &panel).AddComponent<Engine::Label>("");
        claim.TextReward = Engine::Scene::HandleOf(*reward);
        claim.SetSoundsPlayer(&player);
        claim.SetUserRevenueCoins(coins);
        for (Game::UI::Windows::IWindow* w : std::vector<Game::UI::Windows::IWindow*>{&hud, window, &claim}) {
            popups.Add(*w);
        }
        window->SetPopups(&popups);
        // Runs once all three windows are registered. Afterwards the HUD is what remains on top
        // when nothing else is open, which the later checks for &hud rely on.
        popups.Initialize();
        Settle();
    }
    // Shows a window through the manager, unlike Open, and waits for the animations. T selects the
    // registered window, and data reaches it as its argument.
    template <class T> void Last(std::any data = {}) {
        popups.Show<T>(std::make_shared<Game::UI::Windows::LastPresentationStrategy>(false, false),
                       std::move(data));
        Settle();
    }
    // Clicks and lets the result play out. A test that needs a second press during the exit has to
    // call Click itself instead.
    void Press(Engine::Button& button) {
        button.Click();
        Settle();
    }

    Game::UI::Windows::Popups popups{std::make_shared<Game::UI::Windows::EscTutorialBlockStrategy>(nullptr)};
    Testing::HudWindow& hud = MakeWindow<Testing::HudWindow>("Hud");
    UIClaim& claim = MakeWindow<UIClaim>("UIClaim");
    Engine::Button* okButton = nullptr;
    Engine::Label* reward = nullptr;
};

TEST_F(UITaskClaimTest, ARowsClaimOpensTheDialogWhoseOkAndCloseEachPayTheStepOnce) {
    const auto quest = Add(1, ModelTask::TaskTypeQuest, "Merge", {5, 10});
    Last<UITask>();
    EXPECT_FALSE(Active(window->DailyTaskRewardSign));
    // The counter moves while the window is open, and the sign is checked with no frame in
    // between: it has to follow inside the SetValue call.
    Count(quest, 5);
    EXPECT_TRUE(Active(window->DailyTaskRewardSign));

    // OK pays the first step, and the window comes back with the next one.
    Tap(window->Quests()[0]->ButtonClaim);
    Settle();
    ASSERT_EQ(popups.TopWindow(), &claim);
    EXPECT_EQ(reward->Text(), "X 100");
    // Opening the dialog pays nothing yet; the 100 arrives only with the press on OK below.
    EXPECT_EQ(coins->Value(), BigInteger(0));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"OnAchieve", "OnAchieve"}));
    Press(*okButton);
    EXPECT_EQ(coins->Value(), BigInteger(100));
    ASSERT_EQ(popups.TopWindow(), window);
    // Read from the window again after the dialog, so the checks look at the row it shows now.
    UITaskItemQuest& row = *window->Quests()[0];
    EXPECT_FALSE(scene.Resolve(row.ButtonClaim)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Active(window->DailyTaskRewardSign));
    // The counter still stands at 5, but those 5 belong to the step just paid, so the next step
    // starts at 0 of 10.
    EXPECT_EQ(scene.Resolve(row.TextProgress)->Text(), "0/10");

    // Closing pays the second as OK would; a press on the dialog going pays nothing more.
    Count(quest, 15);
    // 15 covers the 5 of the paid step and the 10 of this one, so the claim button is back.
    Tap(row.ButtonClaim);
    Settle();
    ASSERT_EQ(popups.TopWindow(), &claim);
    // Two raw clicks with no frame between them, so OK is pressed while the dialog is already
    // closing. The total must be 100 + 100 = 200, not 300.
    CloseButton(claim).Click();
    okButton->Click();
    Settle();
    EXPECT_EQ(coins->Value(), BigInteger(200));
    // Both steps are now claimed, and only that completes the quest.
    EXPECT_TRUE(quest->IsCompleted.Value());
    EXPECT_EQ(popups.TopWindow(), window);
}

TEST_F(UITaskClaimTest, AStepNotReachedClaimsNothingAndAStepWithoutARewardShowsNoAmount) {
    // Built by hand because Add gives every step a reward, while this step needs a null one. The
    // model refers to the counter by its name, so the two strings "free" must match.
    auto counter = std::make_shared<TaskCounter>("free");
    auto model =
        std::make_shared<ModelTask>(9, "free", ModelTask::TaskTypeQuest, 0, "Free", "", 0, "5", 100, "");
    engine.Add(counter);
    auto free = std::make_shared<ServiceTask>(
        9, counter, 0, true, BigInteger(), std::vector<TaskStep>{{model, BigInteger(5), nullptr}}, nullptr);
    engine.Add(free);
    // Its counter is never moved, so the quest stays at 0 of 5 for the whole test.
    const auto quest = Add(1, ModelTask::TaskTypeQuest, "Merge", {5});

    // The dialog is opened with the task as its data, skipping the row, whose claim button would
    // be the usual way in.
    Last<UIClaim>(free);
    EXPECT_EQ(reward->Text(), "");
    Press(*okButton);
    // The task window was never opened here, so closing the dialog uncovers the HUD.
    EXPECT_EQ(popups.TopWindow(), &hud);

    // The amount is shown even for a step not yet reached; what must be refused is the payment, so
    // OK leaves both the coins and the claimed steps at 0.
    Last<UIClaim>(quest);
    EXPECT_EQ(reward->Text(), "X 100");
    Press(*okButton);
    EXPECT_EQ(coins->Value(), BigInteger(0));
    EXPECT_EQ(quest->ClaimedSteps(), 0);
    EXPECT_EQ(popups.TopWindow(), &hud);
}

TEST_F(UITaskTest, AChainStaysHiddenUntilTheLevelOpensIt) {
    const auto chain = Add(1, ModelTask::TaskTypeAchievement, "Chain", {10}, false);
    Open();
    // The row exists from the start and is merely inactive, so hidden chains still count in
    // Achievements().
    ASSERT_EQ(window->Achievements().size(), 1u);
    EXPECT_FALSE(window->Achievements()[0]->GetGameObject().ActiveSelf());

    // The fixture gives the level to the window and not to the engine, so the test activates the
    // chain itself before it moves the level. No reopening or frame is needed for the row to show.
    chain->Activate();
    level->SetValue(5);
    EXPECT_TRUE(window->Achievements()[0]->GetGameObject().ActiveSelf());
}

TEST_F(UITaskTest, AReachedLoginDayClaimsItselfAfterTheWindowOpens) {
    // Two steps of 1 each: a count of 1 reaches the first day and leaves the second open, so
    // exactly one payment is due.
    const auto login = Add(1, ModelTask::TaskTypeDailyReward, "Day", {1, 1});
    Count(login, 1);
    Open();
    // The entrance is over and still nothing is paid: the claim comes some time after the window
    // has opened.
    EXPECT_EQ(coins->Value(), BigInteger(0));

    // 20 steps of 0.1 s make 2 s, long enough for the delayed claim to run.
    for (int i = 0; i < 20; ++i) {
        backend.Step(0.1f);
    }
    EXPECT_EQ(coins->Value(), BigInteger(100));
    // The day just claimed is still the current one, so DoneCurr is lit and DonePrev is not.
    EXPECT_EQ(dayItem->Look(), UITaskItemReward::Looks::CurrentClaimed);
    EXPECT_TRUE(Active(dayItem->DoneCurr));
    EXPECT_FALSE(Active(dayItem->DonePrev));

    // Opening again the next time shows the day claimed, and pays nothing more.
    window->Close();
    Settle();
    Open();
    // The same 2 s again, so that a second claim would have had time to show in the coins.
    for (int i = 0; i < 20; ++i) {
        backend.Step(0.1f);
    }
    EXPECT_EQ(coins->Value(), BigInteger(100));
    EXPECT_EQ(dayItem->Look(), UITaskItemReward::Looks::CurrentClaimed);
}

TEST_F(UITaskTest, ATabInTheDataSelectsItAndNoDataKeepsTheLastOne) {
    Open(UITask::Tabs::Achievements);
    EXPECT_TRUE(achievements->IsOn());
    EXPECT_FALSE(daily->IsOn());
    // Only the player's switch clicks.
    EXPECT_TRUE(Sounds().empty());
    daily->SetIsOn(true);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ButtonClick"}));
    // Leaves the window on the tab that is not the fixture's starting one, so the next opening
    // without data proves that the choice was kept.
    achievements->SetIsOn(true);
    window->Close();
    Settle();

    Open();
    EXPECT_TRUE(achievements->IsOn());
    window->Close();
    Settle();
    // A tab in the data wins over the remembered one, which is Achievements at this point.
    Open(UITask::Tabs::Daily);
    EXPECT_TRUE(daily->IsOn());
}

TEST_F(UITaskTest, AStepWithoutATargetShowsNoProgress) {
    // With a target of 0 the label must be empty, not "0/0".
    Add(1, ModelTask::TaskTypeQuest, "Free", {0});
    Open();
    EXPECT_EQ(scene.Resolve(window->Quests()[0]->TextProgress)->Text(), "");
}

struct CountingAnalytics final : Game::UI::ITaskWindowAnalytics {
    int Opened = 0;
    void OnAchievementUiOpened() override { ++Opened; }
};

TEST_F(UITaskTest, EveryOpeningIsReported) {
    auto analytics = std::make_shared<CountingAnalytics>();
    // The window shares the object with the test, which reads the count from its own pointer. It
    // is set before the first opening, so that one is counted too.
    window->SetAnalytics(analytics);
    Open(UITask::Tabs::Achievements);
    EXPECT_EQ(analytics->Opened, 1);
    window->Close();
    Settle();
    // No data this time, so the window comes up on the tab it was left on, and the opening still
    // counts.
    Open();
    EXPECT_EQ(analytics->Opened, 2);
}

} // namespace
