/*
 * Checks the toast message on a headless backend whose clock moves only when a test advances it.
 * The message helpers go through one UIMessage, which passes each message to its hooks but puts a
 * text on screen only when no toast is showing. The tests therefore compare two records: the label
 * and active flag for what the player sees, and the recording hook for what was sent. Timing is
 * checked by looking just before and just after a toast should leave.
 */
#include "ui/UIMessage.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/scene/RuntimeBinding.h"
#include "ui/MessageAnimatorController.h"
#include "ui/UIMessageExtensions.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Game::UI::UIMessage;
using Game::UI::UIMessageExtensions;
using ::testing::ElementsAre;
using ::testing::Pair;

class RecordingHook : public Game::UI::IMessageHook {
public:
    std::vector<std::pair<int, std::string>> Messages;
    // Keeps every message in order of arrival, which lets a test see messages that never reached
    // the screen.
    void OnMessage(int id, const std::string& text) override { Messages.emplace_back(id, text); }
};

// The toast as the scene builds it: its own canvas above the windows, a
// canvas group for the fades, the animator, a button over the whole toast and
// the label.
class UIMessageTest : public ::testing::Test {
protected:
    // Declared first because the scene reference, the runtime binding and the dispatcher scope
    // below all draw on it; it is also destroyed last, after them.
    Engine::HeadlessBackend backend;
    Engine::Scene& scene = backend.GetScene();
    Game::Utils::RuntimeBinding binding{backend.GetRuntime()};
    Game::Utils::MainThreadDispatcher::Scope scope{backend.GetRuntime().Dispatcher()};
    std::shared_ptr<RecordingHook> hook = std::make_shared<RecordingHook>();
    Engine::GameObject& object = scene.CreateUIObject("Toast");
    Engine::Label* label = nullptr;
    UIMessage* toast = nullptr;

    UIMessageTest() {
        object.AddComponent<Engine::Canvas>(backend.GetRuntime().GetScreen()).SetSortOrder(100);
        object.AddComponent<Engine::CanvasGroup>();
        auto& animator = object.AddComponent<Engine::Animator>(Game::UI::MessageAnimatorController::Create());
        object.AddComponent<Engine::Image>();
        object.AddComponent<Engine::Button>();
        label = &scene.CreateUIObject("Text", &object).AddComponent<Engine::Label>();
        // Hidden before the UIMessage component is added, so the toast starts out of sight and
        // becomes visible only through a message.
        object.SetActive(false);
        toast = &object.AddComponent<UIMessage>();
        toast->Animator = Engine::Scene::HandleOf(animator);
        toast->Text = Engine::Scene::HandleOf(*label);
        toast->SetHooks({hook});
    }

    bool Visible() const { return object.ActiveSelf(); }
    // Clicks whether or not the toast is visible, then runs one step so that the click's effects
    // can begin.
    void Tap() {
        object.GetComponent<Engine::Button>()->Click();
        backend.Step();
    }
};

TEST_F(UIMessageTest, OneToastAtATimeAndEveryMessageReachesTheHooks) {
    UIMessageExtensions::NoFields(*toast);
    // Sent while the first toast is up, so its text must not replace the label, though the hook
    // still receives it.
    UIMessageExtensions::NoADS(*toast);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(label->GetGameObject().ActiveSelf());
    EXPECT_EQ(label->Text(), "Not enough space");

    backend.Advance(1.0);
    UIMessageExtensions::NoTourists(*toast);
    EXPECT_EQ(label->Text(), "Not enough space");
    EXPECT_THAT(hook->Messages,
                ElementsAre(Pair(2, "Not enough space"), Pair(3, "Ad not available now"),
                            Pair(4, "You have reached max number of tourists. Achieve new level")));

    // It goes by itself, and nothing dropped comes after it.
    backend.Advance(1.5);
    EXPECT_FALSE(Visible());
    backend.Advance(3.0);
    EXPECT_FALSE(Visible());
}

TEST_F(UIMessageTest, TheCityHelpersWriteTheBuildingToReach) {
    UIMessageExtensions::LondonNotAvailable(*toast, 12);
    // Lets the London toast run out before the next message. Both helpers send id 5, so only the
    // text tells the cities apart.
    backend.Advance(3.0);
    UIMessageExtensions::TokyoNotAvailable(*toast, 7);
    EXPECT_THAT(
        hook->Messages,
        ElementsAre(
            Pair(5, "Complete New York City by reaching 12th building, and start your London journey!"),
            Pair(5, "Complete London by reaching 7th building, and start your Tokyo journey!")));
}

TEST_F(UIMessageTest, SettingTheHooksReplacesTheList) {
    auto second = std::make_shared<RecordingHook>();
    // The first hook must then receive nothing, which an added rather than replaced list would
    // fail.
    toast->SetHooks({second});
    UIMessageExtensions::NoADS(*toast);
    EXPECT_TRUE(hook->Messages.empty());
    EXPECT_EQ(second->Messages.size(), 1u);
    EXPECT_EQ(toast->Hooks().size(), 1u);
}

TEST_F(UIMessageTest, ATapSendsTheToastAwayAndNothingLeftOverTouchesTheNext) {
    // A tap on a toast that was never shown must not bring it up.
    Tap();
    EXPECT_FALSE(Visible());

    UIMessageExtensions::NoFields(*toast);
    backend.Advance(0.5);
    Tap();
    // A second tap lands while the first one's animation is playing; it must neither prolong the
    // exit nor leave a wait behind.
    Tap();
    // The tap's own animation plays before the toast goes.
    backend.Advance(0.1);
    EXPECT_TRUE(Visible());
    backend.Advance(0.3);
    EXPECT_FALSE(Visible());

    // The show's wait and the taps' are over; the next toast lasts its time.
    UIMessageExtensions::NoADS(*toast);
    // The tapped toast began about 0.9 s before this one, so a leftover wait from it would run out
    // early and hide the new toast too soon. Still visible at 1.5 s and gone at 2.5 s, this one
    // keeps its own time.
    backend.Advance(1.5);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(label->Text(), "Ad not available now");
    backend.Advance(1.0);
    EXPECT_FALSE(Visible());
}

} // namespace
