/*
 * Pins down the life of a window: which hooks and events run, in what order, and with what state
 * and sort order, as it is shown, sighted, hidden or closed. The window's hooks go to a trace that
 * TakeTrace returns and empties, while Record gathers the public events in a list of its own. An
 * animated Show or Close needs frames to finish, so Settle or Steps follows it; Sight and Hide do
 * their work inside the call. Later tests break hooks or cut animations short and check that the
 * window still ends in a usable state, and the last one covers a tab that follows its toggle.
 */
#include "WindowFixture.h"
#include "engine/Toggle.h"
#include "support/LogCapture.h"
#include "ui/UITab.h"
#include "ui/windows/EscTutorialBlockStrategy.h"

#include <gmock/gmock.h>
#include <ostream>
#include <stdexcept>

namespace {

using Game::UI::Windows::WindowState;
using ::testing::ElementsAre;
using Testing::HudWindow;
using Testing::TraceWindow;
using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so shop starts out never shown and events starts
// empty.
class WindowBaseTest : public Testing::WindowFixture {
protected:
    TraceWindow& shop = MakeWindow<TraceWindow>("Shop");
    Strings events;

    // Listeners run in the order they were added, so one added before Record is heard before the
    // entry is written. Call it once per window, as a second call would write each event twice.
    void Record(Game::UI::Windows::WindowAnimated& window) {
        window.AddOnSighted([this](auto&) { events.push_back("Sighted"); });
        window.AddOnShowed([this](auto&) { events.push_back("Showed"); });
        window.AddOnHidden([this](auto&) { events.push_back("Hidden"); });
        // The sort order is read inside the event, so "Closing@1" means the window was already in
        // front when its closing was announced.
        window.AddOnClosing([this, &window](auto&, const std::any&) {
            events.push_back("Closing@" + std::to_string(SortOrder(window)));
        });
        // The cast throws if the result holds anything but a std::string, so the tests close with
        // a std::string or with nothing.
        window.AddOnClosed([this](auto&, const std::any& result) {
            events.push_back(result.has_value() ? "Closed:" + std::any_cast<std::string>(result) : "Closed");
        });
    }
};

// In front while it comes in, then at the order of a window simply on
// screen, so the next window coming in is drawn over it.
TEST_F(WindowBaseTest, ShowRunsItsHooksAroundTheEntranceInFrontThenRestsOnScreen) {
    Record(shop);
    // Wrapped in std::string because a bare literal would be stored as const char*, and the
    // any_cast at the end of the test would throw.
    shop.Show(std::string("tab"));
    EXPECT_THAT(TakeTrace(), ElementsAre("Shop.OnInitialize", "Shop.OnAppearing"));
    EXPECT_EQ(shop.State(), WindowState::Appearing);
    EXPECT_EQ(SortOrder(shop), 1);

    // The animator starts at its resting pose when activated; the pending
    // "SetHide" keeps the window off screen until the entrance begins, from
    // the call on: shown after the frame's animators ran, it is drawn
    // hidden in that frame, not at rest for one frame.
    EXPECT_EQ(Alpha(shop), 0.0f);
    backend.Step();
    EXPECT_EQ(Alpha(shop), 0.0f);

    Settle();
    EXPECT_THAT(TakeTrace(), ElementsAre("Shop.OnAppeared"));
    EXPECT_THAT(events, ElementsAre("Showed"));
    EXPECT_EQ(shop.State(), WindowState::OnScreen);
    EXPECT_EQ(Alpha(shop), 1.0f);
    EXPECT_EQ(SortOrder(shop), 0);
    EXPECT_EQ(std::any_cast<std::string>(shop.Data.at(0)), "tab");
}

TEST_F(WindowBaseTest, SightAppearsInsideTheCallAndResetsTheEntranceAnimation) {
    // Counts calls instead of animating, so the test can tell a reset to the default pose from a
    // play.
    auto& extra = shop.GetGameObject().AddComponent<Testing::CountingBehaviour>();
    shop.OnShow = Engine::Scene::HandleOf<Game::Utils::AnimatorBehaviour>(extra);
    Record(shop);

    shop.Sight({});
    EXPECT_THAT(TakeTrace(), ElementsAre("Shop.OnInitialize", "Shop.OnAppearing", "Shop.OnAppeared"));
    EXPECT_THAT(events, ElementsAre("Sighted"));
    EXPECT_EQ(shop.State(), WindowState::OnScreen);
    EXPECT_EQ(SortOrder(shop), 0);
    // Sight skips the entrance, so the extra animation is put in its default state once and never
    // played.
    EXPECT_EQ(extra.Defaults, 1);
    EXPECT_EQ(extra.Plays, 0);

    // Show plays the extra animation and never resets it.
    shop.Hide();
    shop.Show({});
    Settle();
    EXPECT_EQ(extra.Defaults, 1);
    EXPECT_EQ(extra.Plays, 1);
}

TEST_F(WindowBaseTest, CloseRaisesClosingFirstAndClosedWhenTheExitHasPlayed) {
    shop.Show({});
    Settle();
    // Drops the hooks of the entrance, so the trace below holds those of the exit alone. Record
    // comes after the show for the same reason.
    TakeTrace();
    Record(shop);

    // Before any frame runs, Close has raised Closing, moved the window from order 0 to 1 and
    // started the exit. Closed and its result wait until the exit is over.
    shop.Close(std::string("paid"));
    EXPECT_THAT(events, ElementsAre("Closing@1"));
    EXPECT_THAT(TakeTrace(), ElementsAre("Shop.OnDisappearing"));
    EXPECT_EQ(shop.State(), WindowState::Closing);

    Settle();
    EXPECT_THAT(TakeTrace(), ElementsAre("Shop.OnDisappeared", "Shop.OnDispose"));
    EXPECT_THAT(events, ElementsAre("Closing@1", "Closed:paid"));
    EXPECT_FALSE(shop.GetGameObject().ActiveSelf());
    EXPECT_EQ(shop.State(), WindowState::Inactive);
}

TEST_F(WindowBaseTest, HideTakesAWindowOffAtOnceAndKeepsOneThatCannotBeHiddenBehind) {
    HudWindow& hud = MakeWindow<HudWindow>("Hud");
    Record(shop);

    // Inactive: nothing at all.
    shop.Hide();
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_TRUE(events.empty());

    shop.Sight({});
    hud.Sight({});
    TakeTrace();
    events.clear();

    shop.Hide();
    EXPECT_THAT(TakeTrace(), ElementsAre("Shop.OnDisappearing", "Shop.OnDisappeared", "Shop.OnDispose"));
    EXPECT_THAT(events, ElementsAre("Hidden"));
    EXPECT_FALSE(shop.GetGameObject().ActiveSelf());

    // The HUD is not taken off the screen but sent behind: none of its disappearing hooks run, and
    // it gets order -1, below the 0 of a window at rest and the 1 of one coming or going.
    hud.Hide();
    EXPECT_THAT(TakeTrace(), ElementsAre("Hud.OnShowInBackground"));
    EXPECT_TRUE(hud.GetGameObject().ActiveSelf());
    EXPECT_EQ(hud.State(), WindowState::Background);
    EXPECT_EQ(SortOrder(hud), -1);
}

TEST_F(WindowBaseTest, BindingsLiveFromEachInitialisationToTheDisposal) {
    HudWindow& hud = MakeWindow<HudWindow>("Hud");
    auto coins = std::make_shared<Game::Utils::Parameter<int>>(0);
    shop.Coins = coins;
    hud.Coins = coins;

    shop.Show({});
    hud.Sight({});
    EXPECT_EQ(shop.CoinsHeard, 1); // the binding's first call
    coins->SetValue(1);
    EXPECT_EQ(shop.CoinsHeard, 2);

    // The HUD in the background keeps its binding; sighted again on top of
    // that, it still holds one, not two.
    hud.Hide();
    hud.Sight({});
    // Read after the second Sight, because binding calls the handler once by itself. From here one
    // change must add exactly 1; a leftover binding would make it 2.
    const int hudBefore = hud.CoinsHeard;
    coins->SetValue(2);
    EXPECT_EQ(hud.CoinsHeard, hudBefore + 1);

    shop.Close();
    Settle();
    // The count taken after the exit must not move any more, which shows that disposal dropped the
    // binding.
    const int shopAfterClose = shop.CoinsHeard;
    coins->SetValue(3);
    EXPECT_EQ(shop.CoinsHeard, shopAfterClose);
}

TEST_F(WindowBaseTest, ButtonsAndTheBackKeyPlayTheirSoundThenRunTheHandler) {
    shop.Show({});
    Settle();
    TakeTrace();

    bool bought = false;
    // The sound is checked inside the handler, since a check after the call could not tell which
    // of the two came first.
    EXPECT_TRUE(shop.Act(Game::Config::SoundType::Purchase, [&] {
        EXPECT_THAT(Sounds(), ElementsAre("Purchase"));
        bought = true;
    }));
    EXPECT_TRUE(bought);

    PressBack();
    // Sounds() keeps what it has returned, unlike TakeTrace, so the purchase is still in the list.
    EXPECT_THAT(Sounds(), ElementsAre("Purchase", "ButtonClick"));
    EXPECT_EQ(shop.Credited, 1);
    EXPECT_EQ(shop.State(), WindowState::Closing);
}

TEST_F(WindowBaseTest, TheBackKeyDoesNothingWhileATutorialPanelIsUp) {
    auto tutorialActive = std::make_shared<Game::Utils::Parameter<bool>>(true);
    shop.SetEscBlocker(std::make_shared<Game::UI::Windows::EscTutorialBlockStrategy>(tutorialActive));
    shop.Show({});
    Settle();

    PressBack();
    EXPECT_EQ(shop.Credited, 0);
    EXPECT_TRUE(Sounds().empty());

    // The blocker asks the flag at each press, so the same window accepts the back key as soon as
    // the flag drops.
    tutorialActive->SetValue(false);
    PressBack();
    EXPECT_EQ(shop.Credited, 1);
}

TEST_F(WindowBaseTest, AWindowKeptBehindIgnoresTheBackKeyAndItsButtons) {
    HudWindow& hud = MakeWindow<HudWindow>("Hud");
    hud.Sight({});
    hud.Hide();

    PressBack();
    // The button itself takes the click and returns true; it is the window that must refuse it
    // while in the background, with no credit and no sound.
    EXPECT_TRUE(CloseButton(hud).Click());
    EXPECT_EQ(hud.Credited, 0);
    EXPECT_TRUE(Sounds().empty());
}

// A second press during the exit animation must not pay the reward again.
TEST_F(WindowBaseTest, AWindowIsClosedOnceHoweverOftenItsCloseIsPressed) {
    shop.Show({});
    Settle();
    Record(shop);

    EXPECT_TRUE(CloseButton(shop).Click());
    // Three frames bring the window into the middle of its exit, where the button, the back key
    // and a direct Close each try to close it again.
    Steps(3);
    ASSERT_EQ(shop.State(), WindowState::Closing);
    EXPECT_TRUE(CloseButton(shop).Click());
    PressBack();
    shop.Close();

    Settle();
    EXPECT_EQ(shop.Credited, 1);
    EXPECT_THAT(Sounds(), ElementsAre("ButtonClick"));
    EXPECT_THAT(events, ElementsAre("Closing@1", "Closed"));
}

TEST_F(WindowBaseTest, WithoutAnAnimatorAShowCompletesInsideTheCall) {
    TraceWindow& plain = MakeWindow<TraceWindow>("Plain", {.Animated = false});
    Record(plain);
    plain.Show({});
    EXPECT_THAT(TakeTrace(), ElementsAre("Plain.OnInitialize", "Plain.OnAppearing", "Plain.OnAppeared"));
    EXPECT_THAT(events, ElementsAre("Showed"));

    plain.Close();
    // There is no exit to play, so Closed follows Closing in the same call, with no Settle in
    // between.
    EXPECT_THAT(events, ElementsAre("Showed", "Closing@1", "Closed"));
}

TEST_F(WindowBaseTest, AWindowWithoutACanvasReportsItAndGoesOn) {
    // Capturing starts before the window is made, so the report is caught at whatever point it is
    // raised.
    Testing::LogCapture log;
    TraceWindow& bare = MakeWindow<TraceWindow>("Bare", {.WithCanvas = false});
    Record(bare);
    bare.Sight({});
    EXPECT_TRUE(log.Contains(
        "Please, put WindowAnimated script (or its descendants) on the node with Canvas script!"));
    EXPECT_THAT(events, ElementsAre("Sighted"));
}

TEST_F(WindowBaseTest, AHookThatThrowsEndsItsFlowWithoutItsEvent) {
    Testing::LogCapture log;
    Record(shop);
    shop.DuringInitialize = [] { throw std::runtime_error("broken data"); };
    shop.Show({});
    // 60 frames give the rest of the flow time to run if it had gone on. The trace then shows that
    // it stopped at OnInitialize.
    Steps(60);
    EXPECT_TRUE(log.Contains("[Shop] Unhandled exception: broken data"));
    EXPECT_THAT(TakeTrace(), ElementsAre("Shop.OnInitialize"));

    // The hook still throws. Sight reports it in the log under its own name and lets nothing
    // escape to the caller, so the test carries on.
    shop.Sight({});
    EXPECT_TRUE(log.Contains("[Shop] Sight threw: broken data"));
    EXPECT_TRUE(events.empty());
}

struct BrokenHookCase {
    // "Close" or "Hide".
    const char* Flow;
    // A hook of the window, or the extra exit animation's "OnHide.Play".
    const char* Hook;
};

// GoogleTest finds this overload by argument type and uses it to print a failing case as, say,
// "Hide OnDispose" instead of raw bytes.
void PrintTo(const BrokenHookCase& c, std::ostream* os) {
    *os << c.Flow << " " << c.Hook;
}

class WindowBrokenHookTest : public WindowBaseTest, public ::testing::WithParamInterface<BrokenHookCase> {};

// A window left on screen by a broken hook keeps its shade over whatever the
// manager brought up in its place: the window must go all the same, its
// bindings with it, and open again as before.
TEST_P(WindowBrokenHookTest, AWindowWhoseHookThrowsStillLeavesTheScreen) {
    const BrokenHookCase& c = GetParam();
    // Turned into a std::string so that the text is compared and not the two pointers.
    const bool closing = std::string(c.Flow) == "Close";
    Testing::LogCapture log;
    auto coins = std::make_shared<Game::Utils::Parameter<int>>(0);
    shop.Coins = coins;
    auto& exit = shop.GetGameObject().AddComponent<Testing::CountingBehaviour>();
    shop.OnHide = Engine::Scene::HandleOf<Game::Utils::AnimatorBehaviour>(exit);
    // The window is shown in full before anything is set to throw, so the fault hits the exit and
    // not the entrance.
    shop.Show({});
    Settle();
    if (std::string(c.Hook) == "OnHide.Play") {
        exit.ThrowOnPlay = true;
    } else if (std::string(c.Hook) == "OnClosing") {
        // Heard first: the listeners after it still hear the close.
        shop.AddOnClosing([](auto&, const std::any&) { throw std::runtime_error("a listener broke"); });
    } else {
        // Covers the hooks of the window itself, which are chosen by name; the two branches above
        // handle faults that come from outside it.
        shop.ThrowingHook = c.Hook;
    }
    Record(shop);

    if (closing) {
        shop.Close(std::string("paid"));
    } else {
        shop.Hide();
    }
    Settle();
    EXPECT_TRUE(log.Contains("[Shop] " + std::string(c.Flow))) << "not logged";
    EXPECT_TRUE(log.Contains("broke"));
    EXPECT_FALSE(shop.GetGameObject().ActiveSelf());
    EXPECT_EQ(shop.State(), WindowState::Inactive);
    // The events must be the same as in an undisturbed exit, down to the result passed to Close.
    if (closing) {
        EXPECT_THAT(events, ElementsAre("Closing@1", "Closed:paid"));
    } else {
        EXPECT_THAT(events, ElementsAre("Hidden"));
    }
    // The baseline is read after the exit, so any later rise would come from a binding that
    // outlived the window.
    const int heard = shop.CoinsHeard;
    coins->SetValue(5);
    EXPECT_EQ(shop.CoinsHeard, heard);

    // Disarms the hook and the animation before opening again. The throwing OnClosing listener can
    // stay, since Show does not raise that event.
    shop.ThrowingHook.clear();
    exit.ThrowOnPlay = false;
    shop.Show({});
    Settle();
    EXPECT_EQ(shop.State(), WindowState::OnScreen);
}

// Hide raises no Closing event, so that case is paired with Close alone.
INSTANTIATE_TEST_SUITE_P(
    Hooks, WindowBrokenHookTest,
    ::testing::Values(BrokenHookCase{"Close", "OnClosing"}, BrokenHookCase{"Close", "OnDisappearing"},
                      BrokenHookCase{"Close", "OnDisappeared"}, BrokenHookCase{"Close", "OnDispose"},
                      BrokenHookCase{"Close", "OnHide.Play"}, BrokenHookCase{"Hide", "OnDisappearing"},
                      BrokenHookCase{"Hide", "OnDispose"}),
    [](const ::testing::TestParamInfo<BrokenHookCase>& info) {
        std::string name = std::string(info.param.Flow) + info.param.Hook;
        // Test names may hold only letters, digits and underscores, so the dot goes:
        // "CloseOnHide.Play" becomes "CloseOnHidePlay".
        std::erase(name, '.');
        return name;
    });

TEST_F(WindowBaseTest, AnEntranceCutShortByHideOrCloseNeverReportsItself) {
    Record(shop);
    shop.Show({});
    // Five frames leave the entrance still running, so Hide and, further down, Close cut it off
    // before OnAppeared.
    Steps(5);
    shop.Hide();
    Settle();
    EXPECT_THAT(events, ElementsAre("Hidden"));

    events.clear();
    TakeTrace();
    shop.Show({});
    Steps(5);
    shop.Close();
    Settle();
    EXPECT_THAT(events, ElementsAre("Closing@1", "Closed"));
    EXPECT_THAT(TakeTrace(), ::testing::Not(::testing::Contains("Shop.OnAppeared")));
}

// The window manager brings a window back during its own exit when another
// request for it was waiting; the rest of that exit must not switch it off.
TEST_F(WindowBaseTest, AWindowBroughtBackDuringItsExitStaysOnScreen) {
    shop.Show({});
    Settle();
    Record(shop);
    // Added after Record, so Closing is logged before Sight is called. Closed still comes ahead of
    // Sighted: the old closing is finished off before the window counts as back.
    shop.AddOnClosing([this](auto&, const std::any&) { shop.Sight(std::string("next")); });

    shop.Close();
    EXPECT_THAT(events, ElementsAre("Closing@1", "Closed", "Sighted"));
    // Long enough for the first exit to have played out, had it still been running.
    Steps(60);
    EXPECT_TRUE(shop.GetGameObject().ActiveSelf());
    EXPECT_EQ(shop.State(), WindowState::OnScreen);
    EXPECT_EQ(SortOrder(shop), 0);
    EXPECT_EQ(std::any_cast<std::string>(shop.Data.back()), "next");
}

TEST_F(WindowBaseTest, ATabFollowsItsToggleWhileEnabled) {
    Engine::GameObject& header = scene.CreateUIObject("Tab");
    Engine::Toggle& toggle = header.AddComponent<Engine::Toggle>();
    Engine::GameObject& page = scene.CreateUIObject("Page");
    Engine::GameObject& on = scene.CreateUIObject("On");
    Engine::GameObject& off = scene.CreateUIObject("Off");
    int otherListener = 0;
    Engine::HookConnection other = toggle.AddValueChangedListener([&](bool) { ++otherListener; });

    // The header is switched off before the tab is added, so the tab is first enabled when its
    // handles are all in place.
    header.SetActive(false);
    auto& tab = header.AddComponent<Game::UI::UITab>();
    tab.Toggle = Engine::Scene::HandleOf(toggle);
    tab.StateEnabled = on.Handle();
    tab.StateDisabled = off.Handle();
    tab.Tabs = {page.Handle()};

    // Set without notifying, so the page can appear only because the tab reads the toggle when it
    // is enabled. The other listener does not count this change.
    toggle.SetIsOnWithoutNotify(true);
    header.SetActive(true);
    EXPECT_TRUE(page.ActiveSelf());
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());

    toggle.SetIsOn(false);
    EXPECT_FALSE(page.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());

    header.SetActive(false);
    // The tab is disabled and must miss this change, while the other listener hears it. Its total
    // of 2 is this change and the earlier switch to off.
    toggle.SetIsOn(true);
    EXPECT_FALSE(page.ActiveSelf());
    EXPECT_EQ(otherListener, 2);
}

} // namespace
