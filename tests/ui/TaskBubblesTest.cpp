// The HUD's daily and quest bubbles, with the achievement bubble on the same
// queue: when each shows, what it shows, and that they take turns.
#include "WindowFixture.h"
#include "core/models/ModelTask.h"
#include "engine/Label.h"
#include "engine/Toggle.h"
#include "framework/BigInteger.h"
#include "services/tasks/ServiceTasks.h"
#include "ui/BubbleQueue.h"
#include "ui/ViewBubbleAchievement.h"
#include "ui/ViewBubbleDaily.h"
#include "ui/ViewBubbleQuest.h"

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
using Game::UI::BubbleQueue;
using Game::UI::ViewBubbleAchievement;
using Game::UI::ViewBubbleBase;
using Game::UI::ViewBubbleDaily;
using Game::UI::ViewBubbleQuest;
using Game::Utils::BigInteger;
using Game::Utils::Parameter;

// A HUD-like object with the three bubbles, each a label (the quest bubble
// two rows of mark and label, fewer than the three quests), over an engine
// filled by hand: one counter per task, each step reached at 5.
class TaskBubblesTest : public Testing::WindowFixture {
public:
    // Every bubble starts inactive, so a test that finds one shown knows the queue brought it up.
    // Nothing is registered with the queue until Initialize is called.
    TaskBubblesTest() {
        daily = &Bubble<ViewBubbleDaily>("BubbleDaily", dailyText);
        achievement = &Bubble<ViewBubbleAchievement>("BubbleAchievement", achievementText);
        Engine::GameObject& object = scene.CreateUIObject("BubbleQuest", &hud);
        quest = &object.AddComponent<ViewBubbleQuest>();
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject& row = scene.CreateUIObject("Quest" + std::to_string(i), &object);
            Engine::Toggle& mark = scene.CreateUIObject("IsDone", &row).AddComponent<Engine::Toggle>();
            Engine::Label& text = scene.CreateUIObject("Text", &row).AddComponent<Engine::Label>("");
            // The handles go to the bubble while the raw pointers go to marks and texts, in the
            // same order, so index i means the same row in all three.
            quest->QuestInfos.push_back({Engine::Scene::HandleOf(mark), Engine::Scene::HandleOf(text)});
            marks.push_back(&mark);
            texts.push_back(&text);
        }
        object.SetActive(false);
        login = Add(1, ModelTask::TaskTypeDailyReward, "Day 1");
        // The order of adding decides which quest gets which row: "Merge" takes row 0, "Buy" row
        // 1, and "Open" is left without one.
        quests = {Add(2, ModelTask::TaskTypeQuest, "Merge"), Add(3, ModelTask::TaskTypeQuest, "Buy"),
                  Add(4, ModelTask::TaskTypeQuest, "Open")};
        chain = Add(5, ModelTask::TaskTypeAchievement, "Mad Merger");
    }

    // Makes a bubble with a single label, hands the label back through the reference argument and
    // leaves the bubble's object inactive.
    template <class T> T& Bubble(const char* name, Engine::Label*& text) {
        Engine::GameObject& object = scene.CreateUIObject(name, &hud);
        text = &scene.CreateUIObject("Text", &object).AddComponent<Engine::Label>("");
        T& bubble = object.AddComponent<T>();
        bubble.Text = Engine::Scene::HandleOf(*text);
        object.SetActive(false);
        return bubble;
    }
    // Gives each task a counter of its own, named after its id, so reaching one task moves no
    // other. The step's threshold of 5 must stay equal to the value Reach sets.
    std::shared_ptr<ServiceTask> Add(int id, int type, const std::string& name) {
        auto counter = std::make_shared<TaskCounter>("c" + std::to_string(id));
        auto model = std::make_shared<ModelTask>(id, counter->Name(), type, 3, name, "", 0, "5", 0, "2|3");
        engine.Add(counter);
        auto task =
            std::make_shared<ServiceTask>(id, counter, 0, true, BigInteger(),
                                          std::vector<TaskStep>{{model, BigInteger(5), nullptr}}, nullptr);
        engine.Add(task);
        return task;
    }
    // As the HUD does at each initialisation.
    void Initialize() {
        // Evaluated each time a bubble asks, not once here, so a test can hide or show the HUD
        // after registering.
        const auto active = [this] { return hud.ActiveSelf(); };
        // Returns a callback that records the tab instead of opening anything. The daily and quest
        // bubbles both ask for "Daily".
        const auto open = [this](const char* tab) { return [this, tab] { opened.push_back(tab); }; };
        daily->Initialize(queue, &engine, active, open("Daily"), level);
        quest->Initialize(queue, &engine, active, open("Daily"), tutorialPassed);
        achievement->Initialize(queue, &engine, active, open("Achievements"));
    }
    // Takes effect at once, without a step of the clock: the achievement bubble is expected to
    // show right after this call when the queue is idle.
    static void Reach(const std::shared_ptr<ServiceTask>& task) {
        task->Parameter()->SetValue(BigInteger(5));
    }
    static bool Shown(const ViewBubbleBase* bubble) { return bubble->GetGameObject().ActiveSelf(); }
    void Wait(float seconds) {
        // Advances in steps of 0.1 s. The bound sits half a step short so that rounding in t
        // cannot add or drop one: Wait(0.5f) stops below 0.45 and makes exactly five steps.
        for (float t = 0.0f; t < seconds - 0.05f; t += 0.1f) {
            backend.Step(0.1f);
        }
    }

    // Members are initialised before the constructor body runs, so the HUD object exists when the
    // bubbles are created under it.
    Engine::GameObject& hud = scene.CreateUIObject("UIHud");
    ServiceTasks engine{nullptr, nullptr, [] { return Game::Utils::DateTime(); }};
    std::shared_ptr<BubbleQueue> queue = std::make_shared<BubbleQueue>();
    // 0-based: the third level is 2.
    std::shared_ptr<Parameter<int>> level = std::make_shared<Parameter<int>>(0);
    std::shared_ptr<Parameter<bool>> tutorialPassed = std::make_shared<Parameter<bool>>(true);
    std::shared_ptr<ServiceTask> login;
    std::vector<std::shared_ptr<ServiceTask>> quests;
    std::shared_ptr<ServiceTask> chain;
    ViewBubbleDaily* daily = nullptr;
    ViewBubbleQuest* quest = nullptr;
    ViewBubbleAchievement* achievement = nullptr;
    Engine::Label* dailyText = nullptr;
    Engine::Label* achievementText = nullptr;
    std::vector<Engine::Toggle*> marks;
    std::vector<Engine::Label*> texts;
    std::vector<std::string> opened;
};

TEST_F(TaskBubblesTest, TheDailyBubbleWaitsForTheThirdLevelThenShowsOnceARunASecondLater) {
    // Keeps the quest bubble's opening show away, which would otherwise take a turn on the same
    // queue and upset the timings below.
    tutorialPassed->SetValue(false);
    Reach(login);
    Initialize();
    // The value 1 is the second level, one short of what the bubble waits for, even though its
    // task is already reached.
    level->SetValue(1);
    Wait(2.0f);
    EXPECT_FALSE(Shown(daily));

    level->SetValue(2);
    // Half a second after the level change is too early and one and a half is enough, which
    // brackets the one second delay.
    Wait(0.5f);
    EXPECT_FALSE(Shown(daily));
    Wait(1.0f);
    EXPECT_TRUE(Shown(daily));
    EXPECT_EQ(dailyText->Text(), "Day 1 task completed!");
    daily->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"Daily"}));

    // Gone after its 7 s, and not again this run: neither a new level nor the
    // HUD sighted again brings it back.
    Wait(8.0f);
    EXPECT_FALSE(Shown(daily));
    level->SetValue(3);
    // Registers the bubble again while its task is still reached and the level is high enough, so
    // only its own memory of having been presented holds it back.
    Initialize();
    Wait(3.0f);
    EXPECT_FALSE(Shown(daily));
    EXPECT_TRUE(daily->IsBubblePresented());
}

TEST_F(TaskBubblesTest, TheDailyBubbleWaitsForTheHudAndLetsGoOfTheLevelWhenDisposed) {
    tutorialPassed->SetValue(false);
    Reach(login);
    Initialize();
    // After this the level change below must go unheard, although it would otherwise bring up the
    // bubble.
    daily->Dispose();
    level->SetValue(2);
    Wait(2.0f);
    EXPECT_FALSE(Shown(daily));

    hud.SetActive(false);
    // The level is already 2, so only the hidden HUD holds the bubble back for these 3 s. Once the
    // HUD is active, half a second is enough: the one second delay does not start afresh.
    Initialize();
    Wait(3.0f);
    EXPECT_FALSE(Shown(daily));
    hud.SetActive(true);
    Wait(0.5f);
    EXPECT_TRUE(Shown(daily));
}

TEST_F(TaskBubblesTest, TheQuestBubbleOpensWithTheMarksOfAsManyQuestsAsItHasRows) {
    tutorialPassed->SetValue(false);
    Initialize();
    // Reached before the opening show, so the opening bubble must come up with this mark already
    // on.
    Reach(quests[0]);
    Wait(2.0f);
    // Before the opening show a reached quest has no bubble of its own.
    EXPECT_FALSE(Shown(quest));

    tutorialPassed->SetValue(true);
    Initialize();
    // The second registration is deliberate input for the end of the test, where a quest reached
    // once must not produce two bubbles.
    Initialize();
    Wait(1.5f);
    ASSERT_TRUE(Shown(quest));
    EXPECT_TRUE(quest->WasShownOnStart());
    EXPECT_EQ(texts[0]->Text(), "Merge");
    EXPECT_EQ(texts[1]->Text(), "Buy");
    EXPECT_TRUE(marks[0]->IsOn());
    EXPECT_FALSE(marks[1]->IsOn());
    quest->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"Daily"}));

    // The third quest has no row: it changes no mark, so it shows nothing.
    Wait(8.0f);
    ASSERT_FALSE(Shown(quest));
    Reach(quests[2]);
    Wait(3.0f);
    EXPECT_FALSE(Shown(quest));
    // The second one does, once, though the HUD registered the bubble twice.
    Reach(quests[1]);
    Wait(1.5f);
    ASSERT_TRUE(Shown(quest));
    EXPECT_TRUE(marks[1]->IsOn());
    Wait(8.0f);
    EXPECT_FALSE(Shown(quest));
    // A bubble queued twice would appear once the first had gone, so the test waits through the
    // time a second one would take.
    Wait(8.0f);
    EXPECT_FALSE(Shown(quest));
}

TEST_F(TaskBubblesTest, QuestsReachedWhileAnotherBubbleShowsMakeOneQuestBubbleAfterIt) {
    // The tutorial counts as passed here, so the opening quest bubble comes first; 9 s cover its
    // delay and its 7 s on screen, leaving the queue idle.
    Initialize();
    Wait(9.0f);
    ASSERT_FALSE(Shown(quest));

    Reach(chain);
    ASSERT_TRUE(Shown(achievement));
    EXPECT_EQ(achievementText->Text(), "Mad Merger task completed!");
    // Both quests are reached while the achievement bubble holds the queue, so they have to wait
    // and be merged into one show.
    Reach(quests[0]);
    Reach(quests[1]);
    // 5 s fall within the achievement bubble's 7 s, and the next 3 s pass its end, by which time
    // the quest bubble has taken its turn.
    Wait(5.0f);
    EXPECT_TRUE(Shown(achievement));
    EXPECT_FALSE(Shown(quest));
    Wait(3.0f);
    EXPECT_FALSE(Shown(achievement));
    ASSERT_TRUE(Shown(quest));
    EXPECT_TRUE(marks[0]->IsOn());
    EXPECT_TRUE(marks[1]->IsOn());
    Wait(8.0f);
    EXPECT_FALSE(Shown(quest));
    Wait(8.0f);
    EXPECT_FALSE(Shown(quest));
    // With the last bubble gone the queue must hold no current one, or later bubbles would find it
    // occupied.
    EXPECT_EQ(queue->Current, nullptr);
}

} // namespace
