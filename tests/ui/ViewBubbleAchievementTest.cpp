/*
 * Tests a bubble queue on its own, then an achievement bubble that uses one. Setting a counter to
 * its target reaches a task step; the engine passes this on to the bubble, which shows itself if a
 * callback says the HUD is on screen. The test holds the same queue as the bubble, so it can see
 * what is current and what still waits. Initialize must come before a step is reached, and time
 * passes only when a test steps the backend.
 */
#include "ui/ViewBubbleAchievement.h"

#include "WindowFixture.h"
#include "core/models/ModelTask.h"
#include "engine/Label.h"
#include "framework/BigInteger.h"
#include "services/tasks/ServiceTasks.h"
#include "ui/BubbleQueue.h"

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
using Game::Utils::BigInteger;

TEST(BubbleQueueTest, ANewEntryTakesTheLastFreedPlaceAndARepeatKeepsItsOwn) {
    BubbleQueue queue;
    std::vector<int> shown;
    const auto entry = [&](int id, int mark) {
        // The mark is separate from the id, so the result tells which callback ran: 22 and not 2
        // proves that the repeat replaced the old entry.
        queue.Store(id, nullptr, [&shown, mark] { shown.push_back(mark); });
    };
    entry(0, 0);
    entry(1, 1);
    entry(2, 2);
    // Place 1 falls free first, then place 0. The next new id takes place 0, ahead of id 2 in
    // place 2, so the queue is read as 3, 22.
    queue.Remove(1);
    queue.Remove(0);
    entry(3, 3);  // into the place 0 left
    entry(2, 22); // replaces its own entry where it is
    std::vector<int> order;
    // First leaves its entry in the queue, so the loop ends only because each pass removes the one
    // it has shown.
    while (const std::optional<BubbleQueue::Entry> first = queue.First()) {
        first->OnShow();
        queue.Remove(first->Id);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 22}));
}

// The bubble on a HUD-like object over an engine with two achievement chains
// on their own counters.
class ViewBubbleAchievementTest : public Testing::WindowFixture {
public:
    ViewBubbleAchievementTest() {
        Engine::GameObject& object = scene.CreateUIObject("BubbleAchievement", &hud);
        text = &scene.CreateUIObject("Text", &object).AddComponent<Engine::Label>("");
        bubble = &object.AddComponent<ViewBubbleAchievement>();
        bubble->Text = Engine::Scene::HandleOf(*text);
        // Starts hidden, so a bubble seen active was shown by its own code.
        object.SetActive(false);
        first = Chain(1, "Mad Merger");
        second = Chain(2, "Builder Tycoon");
    }

    std::shared_ptr<ServiceTask> Chain(int id, const std::string& name) {
        auto counter = std::make_shared<TaskCounter>("c" + std::to_string(id));
        // The target of 5 is the value that Reach sets, so one call reaches the chain's only step.
        auto model = std::make_shared<ModelTask>(id, counter->Name(), ModelTask::TaskTypeAchievement, 3, name,
                                                 "", 0, "5", 0, "2|3");
        engine.Add(counter);
        auto task =
            std::make_shared<ServiceTask>(id, counter, 0, true, BigInteger(),
                                          std::vector<TaskStep>{{model, BigInteger(5), nullptr}}, nullptr);
        engine.Add(task);
        return task;
    }
    // The callbacks read the fixture's fields when called, so a test can change hudActive after
    // this and the bubble sees it.
    void Initialize() {
        bubble->Initialize(
            queue, &engine, [this] { return hudActive; }, [this] { ++opened; });
    }
    static void Reach(const std::shared_ptr<ServiceTask>& task) {
        task->Parameter()->SetValue(BigInteger(5));
    }
    bool Shown() const { return bubble->GetGameObject().ActiveSelf(); }
    void Wait(float seconds) {
        // Summing 0.1 as a float is not exact, so a wait may run one step over. The tests keep
        // half a second away from the 7 s limit on both sides.
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            backend.Step(0.1f);
        }
    }

    Engine::GameObject& hud = scene.CreateUIObject("UIHud");
    ServiceTasks engine{nullptr, nullptr, [] { return Game::Utils::DateTime(); }};
    std::shared_ptr<BubbleQueue> queue = std::make_shared<BubbleQueue>();
    std::shared_ptr<ServiceTask> first;
    std::shared_ptr<ServiceTask> second;
    ViewBubbleAchievement* bubble = nullptr;
    Engine::Label* text = nullptr;
    bool hudActive = true;
    int opened = 0;
};

TEST_F(ViewBubbleAchievementTest, AReachedStepShowsOnceForSevenSecondsThoughTheHudInitialisedItTwice) {
    Initialize();
    Initialize();
    Reach(first);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->Text(), "Mad Merger task completed!");
    bubble->Click();
    EXPECT_EQ(opened, 1);

    // A second chain while the bubble is up takes the bubble's own place in
    // the queue, which goes with it: one bubble, its 7 s, and then none.
    Reach(second);
    Wait(6.5f);
    EXPECT_TRUE(Shown());
    // 6.5 + 1 = 7.5 s in all, just past the bubble's 7 s.
    Wait(1.0f);
    EXPECT_FALSE(Shown());
    Wait(8.0f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(queue->Current, nullptr);
    EXPECT_FALSE(queue->First().has_value());
}

TEST_F(ViewBubbleAchievementTest, NoBubbleWhileTheHudIsNotOnScreen) {
    Initialize();
    // Changed after Initialize, so the answer has to be asked for when the step is reached and not
    // stored earlier.
    hudActive = false;
    Reach(first);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(queue->Current, nullptr);
}

} // namespace
