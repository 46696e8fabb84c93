/*
 * Drives the ship part of the HUD through the shared parameters it watches and checks the widgets,
 * sounds, coins and outgoing calls that follow. The fixture builds the widgets, hands them to the
 * HUD with two fakes, and shows the window once all is connected. A test then publishes a state or
 * sets a value, clicks a button, and moves the time forward where an effect comes late. One fake
 * stands for the harbour and chooses the result of a click; the other writes calls from several
 * interfaces into one list, so their order can be compared too.
 */
#include "WindowFixture.h"
#include "core/models/ModelCity.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/SpriteAtlas.h"
#include "services/ShipReminder.h"
#include "ui/IHudBusAnimation.h"
#include "ui/IHudPlayerStatLevel.h"
#include "ui/IHudPremiumTourists.h"
#include "ui/IHudShip.h"
#include "ui/IHudShipAnalytics.h"
#include "ui/IHudTutorial.h"
#include "ui/IMessageHook.h"
#include "ui/UIHud.h"
#include "ui/UIMessage.h"
#include "ui/UIMessageExtensions.h"

#include <gmock/gmock.h>

namespace {

using Game::Utils::BigInteger;
using Game::Utils::Parameter;
using Game::Utils::TimeSpan;
using Controls = Game::UI::HudShipControls;
using States = Controls::ShipStates;
using Results = Controls::Results;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The harbour as the controls see it: it answers clicks with a chosen result
// and keeps the state the HUD last handled.
class FakeShip : public Game::UI::IHudShip {
public:
    // A test sets this before a click to choose whether the harbour accepts or refuses.
    Results Answer = Results::Ok;
    int Clicks = 0;
    States Previous = States::NotAvailable;

    Results ClickOnShip() override {
        ++Clicks;
        return Answer;
    }
    States PreviousState() const override { return Previous; }
    // The controls store the state they handled here, and the state test reads it back after each
    // step.
    void SetPreviousState(States state) override { Previous = state; }
};

// Everything the controls tell the rest of the game, as one trace.
class Reports : public Game::UI::IHudShipAnalytics,
                public Game::UI::IHudPlayerStatLevel,
                public Game::UI::IHudTutorial,
                public Game::UI::IHudPremiumTourists,
                public Game::UI::IHudBusAnimation,
                public Game::UI::IMessageHook {
public:
    // One list for all the interfaces, so a test can compare the order of calls across them.
    // Publishing a state may already add entries; tests that care only about a click clear it
    // first.
    std::vector<std::string> Calls;

    void OnTouristShipArrived(const BigInteger& tourists, const BigInteger& maximum, int level) override {
        Calls.push_back("arrived " + tourists.ToString() + "/" + maximum.ToString() + " ship " +
                        std::to_string(level));
    }
    // The amounts are not written down, so a test on this call checks only the ship's level.
    void OnTouristShipSent(const BigInteger&, const BigInteger&, int level) override {
        Calls.push_back("sent ship " + std::to_string(level));
    }
    void OnNotEnoughTouristSpace(const BigInteger&, const BigInteger&) override {
        Calls.push_back("no space");
    }
    void OnTouristOffBoat(const BigInteger&, const BigInteger&, const std::string& revenue) override {
        Calls.push_back("off boat " + revenue);
    }
    // Leaves no trace, so no test here can tell whether it was called. The same holds for the two
    // empty tutorial methods below.
    void AddSpentCoinsBuilding(const BigInteger&) override {}
    void AddReceivedCoinsTourist(const BigInteger& coins) override {
        Calls.push_back("stat " + coins.ToString());
    }
    void RunShopTutorial() override {}
    void RunXSpeedTutorial() override {}
    void RunTutorialNewVisitors() override { Calls.push_back("new visitors"); }
    void Open(const BigInteger& offered) override { Calls.push_back("premium " + offered.ToString()); }
    void ShowBusAnimation(const BigInteger& revenue) override {
        Calls.push_back("bus " + revenue.ToString());
    }
    // Only the id is kept; the tests compare it with the ids in UIMessageExtensions and never see
    // the wording.
    void OnMessage(int id, const std::string&) override { Calls.push_back("toast " + std::to_string(id)); }
};

class HudShipControlsTest : public Testing::WindowFixture {
protected:
    // New York matters: the hint for new visitors is expected for this city and not for London.
    Game::Models::ModelCity city{Game::Config::City::NewYork,
                                 "",
                                 "",
                                 "",
                                 "New York",
                                 Game::Config::CityAvailableState::Available,
                                 TimeSpan::Zero()};
    std::shared_ptr<FakeShip> ship = std::make_shared<FakeShip>();
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    std::shared_ptr<Game::Services::ServiceTourist::ShipStateParameter> state =
        std::make_shared<Game::Services::ServiceTourist::ShipStateParameter>();
    std::shared_ptr<Game::Services::ServiceTourist::ShipUpgradeParameter> upgrade =
        std::make_shared<Game::Services::ServiceTourist::ShipUpgradeParameter>();
    std::shared_ptr<Parameter<TimeSpan>> span = std::make_shared<Parameter<TimeSpan>>();
    std::shared_ptr<Parameter<BigInteger>> revenue = std::make_shared<Parameter<BigInteger>>(BigInteger(0));
    // The starting balance from which payments are measured: an unload worth 250 must bring it to
    // 1250.
    std::shared_ptr<Parameter<BigInteger>> coins = std::make_shared<Parameter<BigInteger>>(BigInteger(1000));
    std::shared_ptr<Engine::SpriteAtlas> atlas = std::make_shared<Engine::SpriteAtlas>("AtlasMega");
    // The level, 1 here and 2 for the vessel, appears in the trace as "ship 1". Each ship names a
    // small and a big sprite, and both must be in the atlas below.
    Game::Models::ModelShip boat{
        1, "Poor Boat", "ship_00", "ship_00_big", 3, 5, 120, 1.0f, Game::Config::SoundType::Boat1};
    Game::Models::ModelShip vessel{
        2, "Small Vessel", "ship_01", "ship_01_big", 8, 10, 600, 1.0f, Game::Config::SoundType::Boat1};

    Game::UI::UIHud& hud = MakeWindow<Game::UI::UIHud>("UIHud", Options{.Animated = false});
    // Kept after the HUD has received its copy: the pointers lead to the same objects, so tests
    // read and click the widgets through it.
    Controls::Widgets w;

    HudShipControlsTest() {
        // The clips are registered under the same paths that the player's table gives below, such
        // as "Sounds/Boat1".
        for (const char* name : {"Boat1", "ShipMoving", "ShipUnload"}) {
            resources.Register<Engine::AudioClip>(std::string("Sounds/") + name,
                                                  std::make_shared<const Engine::AudioClip>(name, 0.2f));
        }
        player.Initialize({{"Boat1", "Sounds/Boat1"},
                           {"ShipMoving", "Sounds/ShipMoving"},
                           {"ShipUnload", "Sounds/ShipUnload"}},
                          false, false);
        for (const char* name : {"ship_00", "ship_00_big", "ship_01", "ship_01_big"}) {
            // Twice as wide as high, so that a stretched picture would show in the size checked by
            // the upgrade test.
            atlas->Add(Engine::Sprite(name, {}, {0.0f, 0.0f, 40.0f, 20.0f}));
        }
        // These two amounts make up the "7/20" in the expected arrival call.
        city.Tourists->TouristsCurrentAmount->SetValue(BigInteger(7));
        city.Tourists->TouristsMaximumAmount->SetValue(BigInteger(20));

        Engine::GameObject& root = hud.GetGameObject();
        auto button = [&](const char* name) {
            Engine::GameObject& object = scene.CreateUIObject(name, &root);
            object.AddComponent<Engine::Image>();
            return &object.AddComponent<Engine::Button>();
        };
        auto image = [&](const char* name) {
            return &scene.CreateUIObject(name, &root).AddComponent<Engine::Image>();
        };
        w.ButtonShip = button("ButtonShip");
        w.ShipTimer = button("ShipTimer");
        w.TextShipTimer =
            &scene.CreateUIObject("Text", &w.ShipTimer->GetGameObject()).AddComponent<Engine::Label>();
        w.ButtonTourists = button("ButtonTourists");
        w.TextTouristsRevenue = &scene.CreateUIObject("Revenue", &w.ButtonTourists->GetGameObject())
                                     .AddComponent<Engine::Label>();
        w.ButtonShipProgress = &scene.CreateUIObject("ButtonShipProgress", &root);
        // Starts hidden, so the state test can tell that handling a state shows it.
        w.ButtonShipProgress->SetActive(false);
        w.ImageShipFrom = image("ImageShipFrom");
        w.ImageShipTo = image("ImageShipTo");
        w.ImageShipCurrent = image("ImageShipCurrent");
        w.TextUpgradeProgress =
            &scene.CreateUIObject("TextUpgradeProgress", &root).AddComponent<Engine::Label>();
        w.SliderUpgradeProgress = &scene.CreateUIObject("Slider", &root).AddComponent<Engine::Slider>();
        w.Reminder = &w.ButtonShip->GetGameObject().AddComponent<Game::Services::ShipReminder>();
        Game::UI::UIHud::Widgets widgets;
        widgets.Ship = w;
        hud.SetWidgets(widgets);
        hud.SetSoundsPlayer(&player);

        // Shown, so the toasts only reach their hooks.
        Engine::GameObject& toast = scene.CreateUIObject("Toast");
        auto& messages = toast.AddComponent<Game::UI::UIMessage>();
        // The toasts go into the same trace as the other calls, so a test sees whether one came
        // before or after a report.
        messages.SetHooks({reports});

        // The premium tourists are not connected here on purpose of the countdown test, which
        // first needs a click without them.
        Controls& c = hud.Ship;
        c.SetShip(ship);
        c.SetShipState(state);
        c.SetShipUpgrade(upgrade);
        c.SetShipArrivalSpan(span);
        c.SetTouristUnloadRevenue(revenue);
        c.SetUserRevenueCoins(coins);
        // Hands out the address of the fixture's city, so a test can change the city after this
        // set-up and the controls see the change.
        c.SetActiveCity([this] { return &city; });
        c.SetAtlasMega(atlas);
        c.SetMessages(&messages);
        c.SetPlayerStatLevel(reports);
        c.SetAnalytics(reports);
        c.SetTutorial(reports);
        c.SetBusAnimation(reports);
        // Shown only after the widgets and all the parameters above are connected.
        hud.Show({});
        Settle();
    }

    // Makes a new object each time, so a repeated state arrives as another pointer with equal
    // content. Without a ship the state is still sent, with an empty optional in place of the
    // boat.
    void Publish(States s, bool withShip = true) {
        state->SetValue(std::make_shared<const Controls::ShipStateInfo>(
            Controls::ShipStateInfo{s, withShip ? std::optional(boat) : std::nullopt}));
    }
    static bool Shown(const Engine::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    static bool Shown(const Engine::GameObject* object) { return object->ActiveSelf(); }
    void Wait(double seconds) { backend.Advance(seconds); }
};

// Walks through the states without moving time, so the delayed hide of a departure does not reach
// the table. Being interactable is checked on hidden buttons as well: OutOfDock hides the ship
// button but leaves it interactable, while Arriving shows it and locks it.
TEST_F(HudShipControlsTest, EachStateShowsItsButtonsAndOnlyTheEmptyDockReminds) {
    struct Case {
        States State;
        bool Ship;
        bool ShipInteractable;
        bool Timer;
        bool Tourists;
    };
    // In the order of a trip, each from the one before.
    for (const Case& c : {Case{States::InDockEmpty, true, true, false, false},
                          Case{States::Departuring, true, true, false, false},
                          Case{States::OutOfDock, false, true, true, false},
                          Case{States::OutOfDockRestore, false, true, true, false},
                          Case{States::Arriving, true, false, false, false},
                          Case{States::InDockWithTourists, true, false, false, true},
                          Case{States::InDockWithTouristsNotUnloaded, true, false, false, true},
                          Case{States::Upgraded, true, false, false, true},
                          Case{States::WaitingToUpgrade, true, false, false, true},
                          Case{States::Upgrading, true, false, false, true},
                          Case{States::NotAvailable, false, false, false, true}}) {
        Publish(c.State);
        EXPECT_EQ(Shown(w.ButtonShip), c.Ship) << static_cast<int>(c.State);
        EXPECT_EQ(w.ButtonShip->Interactable(), c.ShipInteractable) << static_cast<int>(c.State);
        EXPECT_EQ(Shown(w.ShipTimer), c.Timer) << static_cast<int>(c.State);
        EXPECT_EQ(Shown(w.ButtonTourists), c.Tourists) << static_cast<int>(c.State);
        EXPECT_EQ(w.Reminder->IsPaused(), c.State != States::InDockEmpty) << static_cast<int>(c.State);
        EXPECT_EQ(ship->Previous, c.State);
        EXPECT_TRUE(Shown(w.ButtonShipProgress));
    }
    // InDockWithTourists gives the arrival and the first hint; InDockWithTouristsNotUnloaded gives
    // only the second hint. The other states add nothing.
    EXPECT_THAT(reports->Calls, ElementsAre("arrived 7/20 ship 1", "new visitors", "new visitors"));
}

// A second arrival or a second horn would show up in the lists, since both are compared whole.
TEST_F(HudShipControlsTest, AStatePublishedAgainIsHandledOnce) {
    Publish(States::InDockWithTourists);
    Publish(States::InDockWithTourists);
    EXPECT_THAT(reports->Calls, ElementsAre("arrived 7/20 ship 1", "new visitors"));

    Publish(States::Arriving);
    Publish(States::Arriving);
    // Leaves time for late sounds, so a doubled one would be caught too.
    Wait(1.0);
    EXPECT_THAT(Sounds(), ElementsAre("Boat1", "ShipMoving"));
}

TEST_F(HudShipControlsTest, NoShipHidesTheShipAndAnUnknownStateIsRefused) {
    Publish(States::InDockEmpty);
    // The state is the same as before and only the ship is gone, yet the button must go: a
    // repeated state may not be skipped before the missing ship is dealt with.
    Publish(States::InDockEmpty, false);
    EXPECT_FALSE(Shown(w.ButtonShip));
    EXPECT_FALSE(Shown(w.ShipTimer));
    // Calls the handler directly with a number cast to the state type, and expects it to throw
    // instead of leaving the widgets as they were.
    EXPECT_THROW(hud.Ship.OnShipStateChanged(std::make_shared<const Controls::ShipStateInfo>(
                     Controls::ShipStateInfo{static_cast<States>(11), boat})),
                 std::out_of_range);
}

TEST_F(HudShipControlsTest, TheNewVisitorsHintIsForNewYorkOnly) {
    city.CityAlias = Game::Config::City::London;
    Publish(States::InDockWithTouristsNotUnloaded);
    // The empty trace also shows that this state, unlike InDockWithTourists, reports no arrival.
    EXPECT_THAT(reports->Calls, IsEmpty());
}

// The ship stays visible for a while after the departure: still there at 1.5 seconds, gone by 1.7.
TEST_F(HudShipControlsTest, TheDepartureHidesTheShipUnlessTheTripHasAlreadyStarted) {
    Publish(States::InDockEmpty);
    Publish(States::Departuring);
    Wait(1.5);
    EXPECT_TRUE(Shown(w.ButtonShip));
    Wait(0.2);
    EXPECT_FALSE(Shown(w.ButtonShip));
    EXPECT_FALSE(Shown(w.ShipTimer));

    // A departure shorter than the hide: the countdown it shows stays up.
    Publish(States::InDockEmpty);
    Publish(States::Departuring);
    Wait(0.5);
    // The trip starts at 0.5 seconds, before the hide is due. Waiting until 2.5 seconds passes
    // that moment, so a hide that ignored the new state would take the countdown away.
    Publish(States::OutOfDock);
    Wait(2.0);
    EXPECT_TRUE(Shown(w.ShipTimer));
    EXPECT_FALSE(Shown(w.ButtonShip));
}

// Fractions are cut off, so 5.9 seconds give "00:05", and negative spans show zero. From 3600
// seconds on an hour is put in front without a leading zero: 3930 is 3600 + 5 * 60 + 30, hence
// "1:05:30".
TEST_F(HudShipControlsTest, TheCountdownShowsHoursFromAnHourOn) {
    struct Case {
        double Seconds;
        const char* Text;
    };
    for (const Case& c :
         {Case{0, "00:00"}, Case{5.9, "00:05"}, Case{330, "05:30"}, Case{3599, "59:59"},
          Case{3600, "1:00:00"}, Case{3930, "1:05:30"}, Case{38400, "10:40:00"}, Case{-3, "00:00"}}) {
        // The label follows the span itself; no ship state has to be published first.
        span->SetValue(TimeSpan::FromSeconds(c.Seconds));
        EXPECT_EQ(w.TextShipTimer->Text(), c.Text) << c.Seconds;
    }
}

// The info holds the ship left behind, the ship aimed for, the steps needed and the steps done.
// With 6 and 2 the text is "2/6" and the slider stands at 2 / 6, a third.
TEST_F(HudShipControlsTest, TheUpgradeShowsTheStepsAndTheShipsOnTheWay) {
    upgrade->SetValue(
        std::make_shared<const Controls::ShipUpgradeInfo>(Controls::ShipUpgradeInfo{boat, vessel, 6, 2}));
    EXPECT_EQ(w.TextUpgradeProgress->Text(), "2/6");
    EXPECT_NEAR(w.SliderUpgradeProgress->Value(), 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(w.ImageShipFrom->GetSprite()->Name(), "ship_00");
    EXPECT_EQ(w.ImageShipTo->GetSprite()->Name(), "ship_01");
    // The current ship is the one being upgraded from, drawn with its big sprite; the two ends use
    // the small ones.
    EXPECT_EQ(w.ImageShipCurrent->GetSprite()->Name(), "ship_00_big");
    // Each fits the box it was given, unstretched.
    EXPECT_EQ(w.ImageShipTo->GetRectTransform()->SizeDelta(), (Engine::Vector2{100.0f, 50.0f}));

    // Below the first ship there is nothing to come from; past the last,
    // nothing to go to.
    upgrade->SetValue(std::make_shared<const Controls::ShipUpgradeInfo>(
        Controls::ShipUpgradeInfo{std::nullopt, boat, 3, 0}));
    EXPECT_FALSE(Shown(w.ImageShipFrom));
    EXPECT_TRUE(Shown(w.ImageShipTo));
    // After the last ship both step counts are zero. The slider must then stand at 0 and not at
    // the result of 0 / 0.
    upgrade->SetValue(std::make_shared<const Controls::ShipUpgradeInfo>(
        Controls::ShipUpgradeInfo{vessel, std::nullopt, 0, 0}));
    EXPECT_FALSE(Shown(w.ImageShipTo));
    EXPECT_EQ(w.ImageShipCurrent->GetSprite()->Name(), "ship_01_big");
    EXPECT_FLOAT_EQ(w.SliderUpgradeProgress->Value(), 0.0f);
}

// The tap takes the revenue and reports it at once, but the coins come later. The amount has to be
// remembered from the tap, because the parameter may hold the next trip's revenue by then.
TEST_F(HudShipControlsTest, TheUnloadPaysTheRevenueTakenAtTheTapFourSecondsLater) {
    Publish(States::InDockWithTouristsNotUnloaded);
    // Drops the visitor hint that publishing the state caused.
    reports->Calls.clear();
    // Large enough to show the thousands separator; the smaller amount set next is the one that
    // gets paid.
    revenue->SetValue(BigInteger(1250));
    EXPECT_EQ(w.TextTouristsRevenue->Text(), "+1,250");
    revenue->SetValue(BigInteger(250));
    EXPECT_TRUE(w.ButtonTourists->Click());
    // Emptied at the tap and not at the payment, so the same revenue cannot be collected twice.
    EXPECT_EQ(revenue->Value(), BigInteger(0));
    EXPECT_THAT(reports->Calls, ElementsAre("off boat 250", "stat 250", "bus 250"));
    EXPECT_THAT(Sounds(), ElementsAre("ButtonClick", "ShipUnload"));

    // Sent again meanwhile: that trip's revenue waits for its own unload.
    Wait(3.9);
    // At 3.9 seconds nothing is paid yet. At 4.1 the balance is 1000 + 250; paying the current
    // value instead would give 1400.
    revenue->SetValue(BigInteger(400));
    EXPECT_EQ(coins->Value(), BigInteger(1000));
    Wait(0.2);
    EXPECT_EQ(coins->Value(), BigInteger(1250));
    // Long enough for a second payment to appear if the first one were repeated or the new 400
    // were taken without a tap.
    Wait(5.0);
    EXPECT_EQ(coins->Value(), BigInteger(1250));
    EXPECT_EQ(revenue->Value(), BigInteger(400));
}

// All the refusals run in one test against the same balance, so a payment after any of them would
// show. The button must also accept the next click after each refusal.
TEST_F(HudShipControlsTest, AnUnloadThatTheHarbourRefusesPaysNothing) {
    Publish(States::InDockWithTouristsNotUnloaded);
    reports->Calls.clear();
    for (const Results result :
         {Results::ActionInProgress, Results::NotEnoughBuildings, Results::TouristLimitReached,
          Results::ShipDepratured, Results::ShipUnloading, Results::ShipNotAvailable,
          Results::JumpNotAvailable}) {
        ship->Answer = result;
        revenue->SetValue(BigInteger(250));
        EXPECT_TRUE(w.ButtonTourists->Click());
        // Goes past the four seconds after which an accepted unload pays.
        Wait(4.5);
        EXPECT_EQ(revenue->Value(), BigInteger(250)) << static_cast<int>(result);
        EXPECT_EQ(coins->Value(), BigInteger(1000)) << static_cast<int>(result);
    }
    // Only the full city says why.
    EXPECT_THAT(
        reports->Calls,
        ElementsAre("no space", "toast " + std::to_string(Game::UI::UIMessageExtensions::NoTouristsId)));
}

// The horn sounds for both clicks, whether or not the harbour lets the ship go, and no ordinary
// button click is heard. Only the accepted click is reported as sent. The refusal brings the toast
// alone, without the "no space" report that a refused unload makes.
TEST_F(HudShipControlsTest, SendingSoundsTheHornAndAFullCityIsToldSo) {
    Publish(States::InDockEmpty);
    EXPECT_TRUE(w.ButtonShip->Click());
    ship->Answer = Results::TouristLimitReached;
    EXPECT_TRUE(w.ButtonShip->Click());
    EXPECT_EQ(ship->Clicks, 2);
    EXPECT_THAT(Sounds(), ElementsAre("Boat1", "Boat1"));
    EXPECT_THAT(
        reports->Calls,
        ElementsAre("sent ship 1", "toast " + std::to_string(Game::UI::UIMessageExtensions::NoTouristsId)));
}

// With no premium tourists connected, the click ends in a toast and the button is locked for about
// a second.
TEST_F(HudShipControlsTest, TheCountdownButtonOffersThePremiumTouristsOrSaysThereIsNone) {
    Publish(States::OutOfDock);
    revenue->SetValue(BigInteger(250));
    EXPECT_TRUE(w.ShipTimer->Click());
    EXPECT_FALSE(w.ShipTimer->Interactable());
    // The lock has to run out first, because the test clicks the same button again below.
    Wait(1.1);
    EXPECT_TRUE(w.ShipTimer->Interactable());

    hud.Ship.SetPremiumTourists(reports);
    // The offer is the waiting revenue times this factor: 250 * 2.5 = 625.
    hud.Ship.SetTouristUnloadMultiplier(2.5f);
    EXPECT_TRUE(w.ShipTimer->Click());
    EXPECT_THAT(reports->Calls, ElementsAre("toast " + std::to_string(Game::UI::UIMessageExtensions::NoAdsId),
                                            "premium 625"));
}

} // namespace
