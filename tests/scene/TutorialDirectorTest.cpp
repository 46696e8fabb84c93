// The tutorial director over its real panels and hands, on a driven clock:
// when each panel comes up, what a tap does, the shared "TutorialActive"
// flag, the hands' guards and the typing of the lines.
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/RichText.h"
#include "engine/Transform.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/animation/TextAnimator.h"
#include "field/animation/ViewTutorialButtonHand.h"
#include "framework/Parameter.h"
#include "framework/scene/RuntimeBinding.h"
#include "scene/Anchors.h"
#include "scene/TutorialFrame.h"
#include "scene/UiParts.h"
#include "ui/ITutorialDirectorAnalytics.h"
#include "ui/TutorialScene.h"
#include "ui/UITutorial.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Scenes::TutorialFrame;
using Game::UI::UITutorial;
using Panel = UITutorial::Panel;
using Flag = std::shared_ptr<Game::Utils::Parameter<bool>>;

// The clock moves only by steps of this length, so a time is measured as a count of frames times
// Dt.
constexpr float Dt = 1.0f / 60.0f;
// A delay ends on the step its time goes below zero, and the sequence starts
// the next job a frame later.
constexpr float Slack = 2 * Dt + 1e-4f;

// Counts rather than flags, so that an event reported twice shows as 2 and fails a test that
// expects 1.
struct Analytics final : Game::UI::ITutorialDirectorAnalytics {
    int BoatFinger = 0;
    int TouristFinger = 0;
    int Tourist7 = 0;
    int Offline = 0;
    void OnTutorialTourist3BoatFinger() override { ++BoatFinger; }
    void OnTutorialTourist5TouristFinger() override { ++TouristFinger; }
    void OnTutorialTourist7() override { ++Tourist7; }
    void OnTutorialTourist8Offline() override { ++Offline; }
};

// Each call makes a separate flag that starts false, as on a first launch with nothing passed yet.
Flag MakeFlag() {
    return std::make_shared<Game::Utils::Parameter<bool>>(false);
}

// The director as the scene builds it, over four stand-in HUD buttons, with
// no board and no window manager.
class TutorialDirectorTest : public ::testing::Test {
protected:
    Engine::HeadlessBackend backend{1280, 2272};
    Game::Utils::RuntimeBinding binding{backend.GetRuntime()};
    // The order of these members matters: MakeButton runs in the initializers below and uses the
    // scene and the HUD canvas, and the tutorial frame takes the addresses of the four finished
    // buttons.
    Engine::Scene& scene = backend.GetScene();
    Engine::GameObject& hud = Game::Scenes::UiParts::ScreenCanvas(backend.GetRuntime(), "Hud", 10);
    Engine::Button& quickBuild = MakeButton("QuickBuild");
    Engine::Button& speedUp = MakeButton("SpeedUp");
    Engine::Button& ship = MakeButton("Ship");
    Engine::Button& tourists = MakeButton("Tourists");
    TutorialFrame::Widgets w =
        TutorialFrame::Build(backend.GetRuntime(), nullptr, {&quickBuild, &speedUp, &ship, &tourists});
    UITutorial& director = *w.Tutorial;
    // The director gets the same shared parameters, so a test reads here what the director saved,
    // and can set a flag under it to play a later stage of the game.
    UITutorial::Flags flags{MakeFlag(), MakeFlag(), MakeFlag(), MakeFlag(),
                            MakeFlag(), MakeFlag(), MakeFlag(), MakeFlag()};
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();

    TutorialDirectorTest() {
        director.SetFlags(flags);
        director.SetTextAnimator(std::make_shared<Game::Animation::TextAnimator>(nullptr));
        director.SetAnalytics(analytics);
    }

    Engine::Button& MakeButton(const std::string& name) {
        return Game::Scenes::UiParts::ImageButton(scene, name, hud, Game::Scenes::Anchors::Bottom,
                                                  {0.0f, 0.0f}, {140.0f, 140.0f}, Engine::Color::White());
    }

    // Two different signs of a tutorial: this shared flag rises when a panel appears, while the
    // director's object is already active from the call that asked for the panel.
    bool Active() const { return flags.TutorialActive->Value(); }
    bool DirectorActive() const { return director.GetGameObject().ActiveSelf(); }
    Engine::GameObject& PanelObject(Panel panel) { return director.GetPanel(panel)->GetGameObject(); }
    // Clicks the panel's button directly, not through a press on the screen, so a tap reaches its
    // panel even when another one lies over it.
    void Tap(Panel panel) { w.Taps[static_cast<std::size_t>(panel)]->Click(); }
    // A hand's picture, which sits on the button it points at.
    static Engine::GameObject& Picture(Engine::Button& button, const std::string& hand) {
        // The child is named after its hand: "ShipTutorialHand" is looked up as
        // "ShipTutorialHandPicture". It exists before the hand starts, so a test may take it early
        // and watch it become active.
        Engine::Transform* found = button.GetTransform().Find(hand + "Picture");
        EXPECT_NE(found, nullptr) << hand;
        return found->GetGameObject();
    }

    // Frames until `done`, at most `limit`; -1 when it never was.
    int FramesUntil(const std::function<bool()>& done, int limit = 60 * 30) {
        // The condition is checked before each step, so 0 means it held already in the frame of
        // the call. The default limit of 1800 frames is 30 seconds, and a -1 fails the comparisons
        // with a delay as well.
        for (int frame = 0; frame <= limit; ++frame) {
            if (done()) {
                return frame;
            }
            backend.Step(Dt);
        }
        return -1;
    }
    // These helpers return void because a fatal assertion needs that. It ends only the helper, so
    // a test goes on after the failure is recorded.
    void TypeOut(Panel panel) {
        ASSERT_GE(FramesUntil([&] { return !director.IsTyping(panel)->Value(); }), 0);
    }
    void HideOut(Panel panel) {
        ASSERT_GE(FramesUntil([&] { return !PanelObject(panel).ActiveSelf(); }), 0);
    }
    // The order is fixed: a tap during the typing is ignored, so the line must be finished first,
    // and the wait at the end leaves the panel gone before it is asked for again.
    void ShowAndClose(Panel panel, const std::function<void()>& run) {
        run();
        TypeOut(panel);
        Tap(panel);
        HideOut(panel);
    }
};

// One panel's expected behaviour. The delay is in seconds from the call to the panel's appearance.
// The flag and the counter are given as pointers to members, so the table names a field and the
// test reads it from its own objects; null means there is nothing to check.
struct EntryRow {
    const char* Name;
    std::function<void(UITutorial&)> Run;
    Panel Which;
    float Delay;
    // The saved flag the tap turns true, and that stops the entry point
    // from showing again; none for the panels shown whenever asked.
    Flag UITutorial::Flags::*Saved;
    // Whether that flag also stops the entry point (the offline window
    // checks it itself).
    bool Guarded;
    // The analytics count the entry point or the tap raises once.
    int Analytics::*Reported;
};

// All rows run on one director, one after another, so each must leave it idle, with no panel
// running, before the next begins. The counters can be compared with 1 because no two rows raise
// the same one.
TEST_F(TutorialDirectorTest, EachPanelComesUpAtItsMomentTakesOneTapOnceTypedAndSetsItsFlag) {
    const std::vector<EntryRow> rows = {
        {"shop", [](UITutorial& t) { t.RunShopTutorial(); }, Panel::ShopTutorial, 0.0f,
         &UITutorial::Flags::TutorialShopPassed, true, nullptr},
        {"level 2", [](UITutorial& t) { t.RunTutorialLevel2(); }, Panel::TutorialLevel2, 1.0f, nullptr, false,
         nullptr},
        {"first boat", [](UITutorial& t) { t.RunTutorialFirstBoat(); }, Panel::TutorialFirstBoat, 0.0f,
         nullptr, false, &Analytics::BoatFinger},
        {"new boat", [](UITutorial& t) { t.RunTutorialNewBoatAvailable(); }, Panel::TutorialNewBoatAvailable,
         1.0f, nullptr, false, &Analytics::Tourist7},
        {"new city", [](UITutorial& t) { t.RunNewCityAvailableTutorial(); }, Panel::CityAvailable, 1.0f,
         &UITutorial::Flags::TutorialCityAvailablePassed, true, nullptr},
        {"first offline", [](UITutorial& t) { t.RunTutorialFirstOffline(); }, Panel::TutorialFirstOffline,
         1.0f, &UITutorial::Flags::TutorialFirstOfflinePassed, false, &Analytics::Offline},
    };
    for (const EntryRow& row : rows) {
        SCOPED_TRACE(row.Name);
        row.Run(director);
        EXPECT_TRUE(DirectorActive()) << "at once, before the panel appears";
        // No step has been made since the call, so a panel without a delay gives exactly 0. A
        // delay of one second is 60 frames, and the slack accepts 58 to 62.
        const int appeared = FramesUntil([&] { return Active(); });
        if (row.Delay == 0.0f) {
            EXPECT_EQ(appeared, 0) << "in the frame of the call";
        } else {
            EXPECT_NEAR(appeared * Dt, row.Delay, Slack);
        }
        EXPECT_TRUE(PanelObject(row.Which).ActiveSelf());

        // Typing: a tap does nothing.
        backend.Step(Dt);
        Tap(row.Which);
        // Half a second gives a hide started by mistake time to run. The line must still be typing
        // afterwards, so the tap has neither closed the panel nor completed the text.
        backend.Advance(0.5);
        EXPECT_TRUE(PanelObject(row.Which).ActiveSelf());
        EXPECT_TRUE(director.IsTyping(row.Which)->Value());

        TypeOut(row.Which);
        EXPECT_EQ(w.Lines[static_cast<std::size_t>(row.Which)]->Text(),
                  TutorialFrame::ScriptOf(row.Which).Line);
        // The first tap closes the panel and the second, a frame later, falls into the hide. If
        // the second were taken too, the counter checked below could reach 2.
        Tap(row.Which);
        backend.Step(Dt);
        Tap(row.Which); // during the hide: ignored
        // "TutorialActive" holds through the hide, up to the frame the panel goes.
        int hideFrames = 0;
        // The limit of 600 frames, ten seconds, turns a hide that never ends into a failure
        // instead of an endless loop. The flag is checked before each step, so it must hold in the
        // last frame the panel is still active.
        while (PanelObject(row.Which).ActiveSelf() && hideFrames < 600) {
            EXPECT_TRUE(Active());
            backend.Step(Dt);
            ++hideFrames;
        }
        EXPECT_GT(hideFrames, 1) << "the hide animation plays";
        EXPECT_FALSE(Active()) << "false in the frame the panel was deactivated";
        // The second also covers the first boat's hand, which starts after the hide, so its report
        // is counted before the check below.
        backend.Advance(1.0);
        EXPECT_FALSE(DirectorActive());
        EXPECT_EQ(director.PanelsRunning(), 0);
        if (row.Saved != nullptr) {
            EXPECT_TRUE((flags.*row.Saved)->Value());
        }
        if (row.Reported != nullptr) {
            EXPECT_EQ((*analytics).*row.Reported, 1) << "once, however many taps";
        }

        // Once passed, a guarded entry point does nothing.
        if (row.Guarded) {
            row.Run(director);
            // Longer than the longest delay in the table, one second, so a panel that was only
            // late would be caught here.
            backend.Advance(1.5);
            EXPECT_FALSE(DirectorActive());
            EXPECT_FALSE(PanelObject(row.Which).ActiveSelf());
        }
    }
}

// Unlike the panels in the table, the greeting leaves the director active after its hide, and
// closing it does not mark the first play as passed.
TEST_F(TutorialDirectorTest, TheGreetingKeepsTheDirectorActiveAndRunsOnlyUntilTheFirstPlayIsPassed) {
    director.RunBaseTutorial();
    EXPECT_NEAR(FramesUntil([&] { return Active(); }) * Dt, 0.5f, Slack);
    TypeOut(Panel::Scene1);
    Tap(Panel::Scene1);
    HideOut(Panel::Scene1);
    EXPECT_FALSE(Active());
    EXPECT_TRUE(DirectorActive()) << "through the whole first play";
    EXPECT_FALSE(flags.TutorialPassed->Value());

    // The greeting left the director active, so it is switched off by hand. Otherwise the last
    // checks could not tell whether the second call had started it again.
    director.GetGameObject().SetActive(false);
    flags.TutorialPassed->SetValue(true);
    director.RunBaseTutorial();
    backend.Advance(1.0);
    EXPECT_FALSE(DirectorActive());
    EXPECT_FALSE(Active());
}

TEST_F(TutorialDirectorTest, ATapOnAPanelWhoseFlagIsSetMeanwhileDoesNothingOnceTheFirstPlayIsPassed) {
    flags.TutorialPassed->SetValue(true);
    director.RunShopTutorial();
    TypeOut(Panel::ShopTutorial);
    // Set only after the panel was asked for: the entry point checks the same flag and would not
    // have shown the panel at all.
    flags.TutorialShopPassed->SetValue(true);
    Tap(Panel::ShopTutorial);
    backend.Advance(1.0);
    EXPECT_TRUE(PanelObject(Panel::ShopTutorial).ActiveSelf()) << "no row of the dispatch takes it";
}

TEST_F(TutorialDirectorTest, APanelShownAgainWaitsForItsLineBeforeItTakesATap) {
    ShowAndClose(Panel::TutorialLevel2, [&] { director.RunTutorialLevel2(); });
    director.RunTutorialLevel2();
    ASSERT_GE(FramesUntil([&] { return Active(); }), 0);
    backend.Step(Dt);
    // The first showing ended with its line fully typed. If that state were carried over, this tap
    // would close the panel before the player had read anything.
    Tap(Panel::TutorialLevel2);
    backend.Advance(0.5);
    EXPECT_TRUE(PanelObject(Panel::TutorialLevel2).ActiveSelf());
    EXPECT_TRUE(director.IsTyping(Panel::TutorialLevel2)->Value());
    TypeOut(Panel::TutorialLevel2);
    Tap(Panel::TutorialLevel2);
    HideOut(Panel::TutorialLevel2);
}

// The director has to count its panels: with a plain on and off, the first one to go would clear
// the flag under the second.
TEST_F(TutorialDirectorTest, TwoPanelsUpAtOnceKeepTheFlagAndTheDirectorUntilTheLastHasGone) {
    director.RunTutorialFirstBoat();
    director.RunTutorialLevel2();
    // The boat's panel comes up at once and the level-2 panel after one second, so both are on
    // screen at 1.1 seconds.
    backend.Advance(1.1);
    TypeOut(Panel::TutorialFirstBoat);
    Tap(Panel::TutorialFirstBoat);
    HideOut(Panel::TutorialFirstBoat);
    backend.Advance(0.2);
    EXPECT_TRUE(Active()) << "the level-2 panel is still up";
    EXPECT_TRUE(DirectorActive());

    TypeOut(Panel::TutorialLevel2);
    Tap(Panel::TutorialLevel2);
    HideOut(Panel::TutorialLevel2);
    EXPECT_FALSE(Active());
    EXPECT_FALSE(DirectorActive());
    EXPECT_EQ(director.PanelsOnScreen(), 0);
}

TEST_F(TutorialDirectorTest, TheFirstBoatsHandStartsOnceHalfASecondAfterTheHideHoweverOftenItIsTapped) {
    director.RunTutorialFirstBoat();
    TypeOut(Panel::TutorialFirstBoat);
    Tap(Panel::TutorialFirstBoat);
    Tap(Panel::TutorialFirstBoat);
    HideOut(Panel::TutorialFirstBoat);
    Engine::GameObject& hand = Picture(ship, "ShipTutorialHand");
    // The count starts in the frame the panel went, so the hand's delay is measured from the end
    // of the hide and not from the tap.
    EXPECT_NEAR(FramesUntil([&] { return hand.ActiveSelf(); }) * Dt, UITutorial::HandDelay, Slack);
    EXPECT_EQ(analytics->BoatFinger, 1);
    // A running hand listens to its button, so the number of listeners is the number of hands. A
    // second tap that was taken would make it 2, and after the press it must be back at 0.
    EXPECT_EQ(ship.ClickListenerCount(), 1u);
    ship.Click();
    backend.Advance(0.1);
    EXPECT_FALSE(hand.ActiveSelf()) << "hidden once satisfied";
    EXPECT_EQ(ship.ClickListenerCount(), 0u);
}

// The hint is asked for once before a step and twice more after it, so the repeats meet a hand
// that was already requested. One listener on the button shows that they added none.
TEST_F(TutorialDirectorTest, TheSpeedUpHintRunsOneHandHoweverOftenItIsAskedAndPasses6SecondsAfterThePress) {
    director.RunXSpeedTutorial();
    backend.Step(Dt);
    director.RunXSpeedTutorial();
    director.RunXSpeedTutorial();
    backend.Step(Dt);
    Engine::GameObject& hand = Picture(speedUp, "XSpeedHand");
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_TRUE(director.IsXSpeedHandRunning());
    EXPECT_EQ(speedUp.ClickListenerCount(), 1u);
    EXPECT_FALSE(DirectorActive()) << "a hand alone is no tutorial in progress";

    speedUp.Click();
    // The flag is not set by the press itself but after the pass delay. With the six seconds of
    // the test's name that is 360 frames, give or take the four allowed here.
    const int frames = FramesUntil([&] { return flags.TutorialXSpeedPassed->Value(); });
    // The press is seen on the next step, the hand hidden on the one after.
    EXPECT_NEAR(frames * Dt, UITutorial::XSpeedPassDelay, Slack + 2 * Dt);
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_FALSE(director.IsXSpeedHandRunning());
    EXPECT_FALSE(Active());
}

TEST_F(TutorialDirectorTest, TheNewVisitorsHandWaitsForTutorialsInProgressAndRunsOnce) {
    Engine::GameObject& hand = Picture(tourists, "TouristTutorialHand");
    // An active director object is all that counts as a tutorial in progress, so no panel has to
    // be shown for it.
    director.GetGameObject().SetActive(true);
    director.RunTutorialNewVisitors();
    backend.Advance(1.0);
    EXPECT_FALSE(hand.ActiveSelf());
    // A refused call must leave the flag false. Were it set here, the hand would count as done
    // without having been shown, and the later call could not start it.
    EXPECT_FALSE(flags.TutorialFirstTouristArrivedDone->Value());
    EXPECT_EQ(analytics->TouristFinger, 0);

    director.GetGameObject().SetActive(false);
    director.RunTutorialNewVisitors();
    EXPECT_TRUE(flags.TutorialFirstTouristArrivedDone->Value()) << "as the hand starts";
    EXPECT_NEAR(FramesUntil([&] { return hand.ActiveSelf(); }) * Dt, UITutorial::HandDelay, Slack);
    // The flag was set by the call that started the hand, so this repeat adds neither a report nor
    // a listener.
    director.RunTutorialNewVisitors();
    EXPECT_EQ(analytics->TouristFinger, 1);
    EXPECT_EQ(tourists.ClickListenerCount(), 1u);
}

// This hand has no delay: one step after the call its picture is up. The flag is saved at the
// call, so after the press a second call leaves the picture hidden.
TEST_F(TutorialDirectorTest, TheSecondShipHandStartsAtOnceAndOnlyOnce) {
    director.RunTutorialSecondShipSend();
    EXPECT_TRUE(flags.TutorialSecondShipSendDone->Value());
    backend.Step(Dt);
    EXPECT_TRUE(Picture(ship, "ShipTutorialHand").ActiveSelf());
    ship.Click();
    backend.Advance(0.1);
    director.RunTutorialSecondShipSend();
    backend.Advance(0.1);
    EXPECT_FALSE(Picture(ship, "ShipTutorialHand").ActiveSelf());
}

TEST_F(TutorialDirectorTest, LinesAreTypedWholeCharactersAtATimeAndCrLfBreaksTheLine) {
    const std::string line = TutorialFrame::ScriptOf(Panel::ShopTutorial).Line;
    // The line must hold a character of several bytes, here the curly apostrophe, or the check for
    // cut characters below would prove nothing.
    ASSERT_NE(line.find("\u2019"), std::string::npos);
    director.RunShopTutorial();
    const Engine::Label& label = *w.Lines[static_cast<std::size_t>(Panel::ShopTutorial)];
    std::size_t seen = 0;
    while (director.IsTyping(Panel::ShopTutorial)->Value() && seen < 1000) {
        backend.Step(Dt);
        const std::string& typed = label.Text();
        // At every step the label holds the beginning of the line, byte for byte, so nothing is
        // typed out of order or replaced later.
        ASSERT_EQ(line.compare(0, typed.size(), typed), 0);
        // Never cut inside a character: what follows is no continuation byte.
        if (typed.size() < line.size()) {
            // Continuation bytes in UTF-8 have 10 as their top two bits. The apostrophe is E2 80
            // 99: a cut after E2 would leave 80 next, and 80 masked with C0 is 80, which fails.
            ASSERT_NE(static_cast<unsigned char>(line[typed.size()]) & 0xC0, 0x80) << typed;
        }
        ++seen;
    }
    EXPECT_EQ(label.Text(), line);

    const std::string city = TutorialFrame::ScriptOf(Panel::CityAvailable).Line;
    const std::vector<Engine::TextRun> runs = Engine::RichText::Parse(city);
    // Three lines mean two breaks, so each CR LF pair counts as one. The carriage return must not
    // stay in the text either, where it would be handled as a character to draw.
    EXPECT_EQ(Engine::RichText::LineCount(runs), 3);
    EXPECT_EQ(Engine::RichText::Concatenate(runs).find('\r'), std::string::npos);
}

} // namespace
