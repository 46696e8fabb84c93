/*
 * Drives a Popups queue with show requests, closes and back-key presses, then checks what is
 * queued, what each window's state is and which window is reported on top. The fixture registers
 * twelve windows and records every top-window change in events, from which it also derives frozen.
 * Most tests begin with StartUp, ask for windows through a presentation strategy, and then either
 * settle the animations or advance them a few steps to act in the middle of an entrance. Two
 * tables hold cases that differ just in their requests; the tests after them build longer
 * sequences, two of them on a Popups of their own.
 */
#include "ui/windows/Popups.h"

#include "WindowFixture.h"
#include "engine/DrawOrder.h"
#include "support/LogCapture.h"
#include "ui/UILoad.h"
#include "ui/windows/AfterPresentationStrategy.h"
#include "ui/windows/BeforePresentationStrategy.h"
#include "ui/windows/BlockPresentationStrategy.h"
#include "ui/windows/EscTutorialBlockStrategy.h"
#include "ui/windows/FirstPresentationStrategy.h"
#include "ui/windows/LastPresentationStrategy.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Game::UI::Windows;
using Game::UI::UILoad;
using Testing::HudWindow;
using Testing::TraceWindow;

// One type per window, as the game registers one window per type.
struct Shop : TraceWindow {
    using TraceWindow::TraceWindow;
};
struct Task : TraceWindow {
    using TraceWindow::TraceWindow;
};
struct Earnings : TraceWindow {
    using TraceWindow::TraceWindow;
};
struct Building : TraceWindow {
    using TraceWindow::TraceWindow;
};
struct Experience : TraceWindow {
    using TraceWindow::TraceWindow;
};
struct Confirm : TraceWindow {
    using TraceWindow::TraceWindow;
};
struct Speed : TraceWindow {
    using TraceWindow::TraceWindow;
};
struct Map : TraceWindow {
    using TraceWindow::TraceWindow;
};
struct NewCity : TraceWindow {
    using TraceWindow::TraceWindow;
};
struct CityDone : TraceWindow {
    using TraceWindow::TraceWindow;
};
// Derives from the same base as the others but is never passed to Add, so a lookup by this type
// has to come back empty.
struct NeverRegistered : TraceWindow {
    using TraceWindow::TraceWindow;
};

// The cast yields null both for a null window and for one that is not a WindowAnimated, so an
// emptied queue is recorded as "none".
std::string NameOf(const IWindow* window) {
    const auto* animated = dynamic_cast<const WindowAnimated*>(window);
    return animated != nullptr ? animated->Name() : "none";
}

// Short codes keep the expected queue strings readable: "Hud:back" is a window in the Background
// state, "Shop:off" an inactive one.
std::string StateText(WindowState state) {
    switch (state) {
    case WindowState::Inactive:
        return "off";
    case WindowState::Appearing:
        return "in";
    case WindowState::OnScreen:
        return "on";
    case WindowState::Background:
        return "back";
    case WindowState::Closing:
        return "out";
    }
    // Reached just for a value outside the enumerators above. With no default label, a compiler
    // can still warn when a new state is left out of the switch.
    return "?";
}

// The game's windows registered in the game's order, each built as the scene
// builds it, and the board's freeze as the composition root drives it.
class PopupsFixture : public Testing::WindowFixture {
public:
    // The blocker strategy is given here once and reaches the windows when they are registered;
    // the registration test checks that the shop has one.
    Popups popups{std::make_shared<EscTutorialBlockStrategy>(nullptr)};
    UILoad& load = MakeWindow<UILoad>("Load");
    HudWindow& hud = MakeWindow<HudWindow>("Hud");
    Earnings& earnings = MakeWindow<Earnings>("Earnings");
    Building& building = MakeWindow<Building>("Building");
    Experience& experience = MakeWindow<Experience>("Experience");
    Shop& shop = MakeWindow<Shop>("Shop");
    Speed& speed = MakeWindow<Speed>("Speed");
    Task& task = MakeWindow<Task>("Task");
    Map& map = MakeWindow<Map>("Map");
    NewCity& newCity = MakeWindow<NewCity>("NewCity");
    CityDone& cityDone = MakeWindow<CityDone>("CityDone");
    Confirm& confirm = MakeWindow<Confirm>("Confirm");
    std::vector<std::string> events;
    // Starts true because no window is on top yet. It turns false when the HUD is reported.
    bool frozen = true;

    PopupsFixture() {
        // The order of this list is the registration order, and tests depend on it: iteration has
        // to start at the loading window, and a lookup by the base type TraceWindow has to give
        // the HUD.
        for (IWindow* window : std::vector<IWindow*>{&load, &hud, &earnings, &building, &experience, &shop,
                                                     &speed, &task, &map, &newCity, &cityDone, &confirm}) {
            popups.Add(*window);
        }
        popups.AddOnActiveWindowChanged([this](IWindow* window) {
            events.push_back(NameOf(window));
            // Compares identity with the HUD, so a null window, reported when the queue empties,
            // keeps the board frozen just as any other popup does.
            frozen = window != &hud;
        });
    }

    // The queue from the bottom up, each window with its condition.
    std::string QueueText() const {
        std::string text;
        for (const PresentationQueue::Entry& entry : popups.Queue()) {
            // Name and state come from WindowAnimated, so every window queued in these tests has
            // to derive from it.
            const auto* window = dynamic_cast<const WindowAnimated*>(entry->GetWindow());
            text += (text.empty() ? "" : " ") + window->Name() + ":" + StateText(window->State());
        }
        return text;
    }
    // Repeats are kept, so a window that is reported twice in a row appears twice, as in
    // "Load,Hud,Hud".
    std::string EventsText() const {
        std::string text;
        for (const std::string& e : events) {
            text += (text.empty() ? "" : ",") + e;
        }
        return text;
    }

    // Start-up: the loading screen, then the HUD over it.
    void StartUp() {
        // Initialize brings up the loading window by itself. It has to settle before the HUD is
        // asked for, so that both reach the events as "Load,Hud"; the HUD then goes directly above
        // it and, being on top, comes in at once.
        popups.Initialize();
        Settle();
        popups.Show<HudWindow>(std::make_shared<AfterPresentationStrategy<UILoad>>());
        Settle();
    }
    // Makes the request without settling, so a caller can stack another one while this window is
    // still coming in. The flags go to the strategy in the order single, show previous.
    template <class T> void Last(bool isSingle = false, bool showPrevious = false, std::any data = {}) {
        popups.Show<T>(std::make_shared<LastPresentationStrategy>(isSingle, showPrevious), std::move(data));
    }
    // Like Last, this leaves the animations where they are; the caller decides how far they run.
    template <class T> void Block(std::any data = {}) {
        popups.Show<T>(std::make_shared<BlockPresentationStrategy>(), std::move(data));
    }
    // Closes through the window itself, as a close button would, and plays the exit out, so the
    // next window is already up on return. The queue must not be empty.
    void CloseTop() {
        dynamic_cast<WindowAnimated*>(popups.TopWindow())->Close();
        Settle();
    }
    // Whether the player sees `front` over `back`: both are drawn, `front` later.
    bool DrawnOver(const WindowAnimated& front, const WindowAnimated& back) const {
        // The list is in drawing order, so a later place means nearer to the player. Both windows
        // must be found before the places are compared: a missing front would get the end
        // position, which is past every real place, and would pass as drawn over the back.
        const std::vector<Engine::Canvas*> canvases = Engine::DrawOrder::Canvases(scene);
        const auto place = [&canvases](const WindowAnimated& window) {
            return std::find(canvases.begin(), canvases.end(), window.GetComponent<Engine::Canvas>());
        };
        return place(front) != canvases.end() && place(back) != canvases.end() && place(back) < place(front);
    }
    // The windows the back key closed so far, in order.
    std::vector<std::string> BackKeyCloses() const {
        // Reads the whole trace since the fixture was made, so the result grows from press to
        // press. A line "Shop.ClickClose" gives "Shop", the part before its first dot.
        std::vector<std::string> closes;
        for (const std::string& line : trace) {
            if (line.ends_with(".ClickClose")) {
                closes.push_back(line.substr(0, line.find('.')));
            }
        }
        return closes;
    }
};

// One row of the strategy table. Name becomes part of the test's name, so it has to be unique and
// made of letters, digits and underscores.
struct QueueCase {
    const char* Name;
    std::function<void(PopupsFixture&)> Requests;
    // Bottom to top, once everything has played.
    const char* Queue;
    // Every top-window change since start-up began.
    const char* Events;
    bool Frozen;
};

// GoogleTest finds this by argument type and prints the case by name; otherwise it would fall back
// to dumping the bytes of the struct.
void PrintTo(const QueueCase& c, std::ostream* os) {
    *os << c.Name;
}

class PopupsQueueTest : public PopupsFixture, public ::testing::WithParamInterface<QueueCase> {};

// The requests may stop in the middle of an entrance, so the last animations are played out here
// before anything is compared. A row therefore needs a Settle of its own just where a later
// request depends on an earlier window being up.
TEST_P(PopupsQueueTest, PlacesAndRevealsWindowsByStrategy) {
    GetParam().Requests(*this);
    Settle();
    EXPECT_EQ(QueueText(), GetParam().Queue);
    EXPECT_EQ(EventsText(), GetParam().Events);
    EXPECT_EQ(frozen, GetParam().Frozen);
}

const QueueCase kQueueCases[] = {
    {"StartUpShowsTheHudOverTheLoadingScreen", [](PopupsFixture& f) { f.StartUp(); }, "Load:off Hud:on",
     "Load,Hud", false},
    {"LastPutsTheHudBehind",
     [](PopupsFixture& f) {
         f.StartUp();
         f.Last<Shop>();
     },
     "Load:off Hud:back Shop:on", "Load,Hud,Shop", true},
    {"ClosingTheTopSightsTheWindowBelow",
     [](PopupsFixture& f) {
         // The settle after each request lets that window finish its entrance and be reported.
         // Without the first one the shop would be covered while still coming in and would be
         // missing from the events before "Task".
         f.StartUp();
         f.Last<Shop>();
         f.Settle();
         f.Last<Task>();
         f.Settle();
         f.CloseTop();
     },
     "Load:off Hud:back Shop:on", "Load,Hud,Shop,Task,Shop", true},
    {"ClosingEverythingComesBackToTheHud",
     [](PopupsFixture& f) {
         f.StartUp();
         f.Last<Shop>();
         f.Settle();
         f.CloseTop();
     },
     "Load:off Hud:on", "Load,Hud,Shop,Hud", false},
    {"BlocksWaitBelowTheBlockOnTopInRequestOrder",
     [](PopupsFixture& f) {
         // Building is up when the other two arrive. Experience goes under it, and Earnings goes
         // under Experience, directly above the HUD. Read from the top down, the queue keeps the
         // order of the requests.
         f.StartUp();
         f.Block<Building>();
         f.Settle();
         f.Block<Experience>();
         f.Block<Earnings>();
     },
     "Load:off Hud:back Earnings:off Experience:off Building:on", "Load,Hud,Building", true},
    {"WaitingBlocksAreSightedOneAtATime",
     [](PopupsFixture& f) {
         // Same requests as in the case before, then two closes: the first brings up Experience,
         // the second Earnings. The HUD is not reported in between, so the board stays frozen
         // through the whole chain.
         f.StartUp();
         f.Block<Building>();
         f.Settle();
         f.Block<Experience>();
         f.Block<Earnings>();
         f.CloseTop();
         f.CloseTop();
     },
     "Load:off Hud:back Earnings:on", "Load,Hud,Building,Experience,Earnings", true},
    {"ABlockWithNoneQueuedComesUpOnTop",
     [](PopupsFixture& f) {
         f.StartUp();
         f.Block<Building>();
     },
     "Load:off Hud:back Building:on", "Load,Hud,Building", true},
    {"AfterTheHudWaitsUnderTheWindowOnTop",
     [](PopupsFixture& f) {
         // The new entry goes right above the HUD and so under the shop. Not being on top, it
         // stays inactive and raises no event.
         f.StartUp();
         f.Last<Shop>();
         f.Settle();
         f.popups.Show<CityDone>(std::make_shared<AfterPresentationStrategy<HudWindow>>());
     },
     "Load:off Hud:back CityDone:off Shop:on", "Load,Hud,Shop", true},
    {"AfterTheHudIsSightedWhenTheWindowsAboveClose",
     [](PopupsFixture& f) {
         f.StartUp();
         f.Last<Shop>();
         f.Settle();
         f.popups.Show<CityDone>(std::make_shared<AfterPresentationStrategy<HudWindow>>());
         f.CloseTop();
     },
     "Load:off Hud:back CityDone:on", "Load,Hud,Shop,CityDone", true},
    {"AfterTheTopWindowComesUpAtOnce",
     [](PopupsFixture& f) {
         // Here the place right above the HUD is the top of the queue, so the same strategy that
         // waits under a shop shows the window immediately.
         f.StartUp();
         f.popups.Show<CityDone>(std::make_shared<AfterPresentationStrategy<HudWindow>>());
     },
     "Load:off Hud:back CityDone:on", "Load,Hud,CityDone", true},
    {"FirstOfflineReturnQueuesTheEarningsBelowTheTasks",
     [](PopupsFixture& f) {
         // The tasks are still coming in when the earnings are asked for. Their place in the queue
         // already counts, so the earnings go below them and wait.
         f.StartUp();
         f.Last<Task>();
         f.popups.Show<Earnings>(std::make_shared<BeforePresentationStrategy<Task>>());
     },
     "Load:off Hud:back Earnings:off Task:on", "Load,Hud,Task", true},
    {"TheEarningsAreSightedWhenTheTasksClose",
     [](PopupsFixture& f) {
         f.StartUp();
         f.Last<Task>();
         f.popups.Show<Earnings>(std::make_shared<BeforePresentationStrategy<Task>>());
         f.Settle();
         f.CloseTop();
     },
     "Load:off Hud:back Earnings:on", "Load,Hud,Task,Earnings", true},
    {"BeforeAWindowNotQueuedComesUpOnTop",
     [](PopupsFixture& f) {
         // With no Task entry to go under, the request falls back to the top of the queue instead
         // of being dropped.
         f.StartUp();
         f.popups.Show<Earnings>(std::make_shared<BeforePresentationStrategy<Task>>());
     },
     "Load:off Hud:back Earnings:on", "Load,Hud,Earnings", true},
    {"ASingleLastIsRefusedWhileItsWindowIsQueued",
     [](PopupsFixture& f) {
         // The first flag makes the request single: the second one finds Confirm queued and is
         // dropped, leaving one entry and one event. Without the flag a repeated request brings
         // the window up again, as the tests for repeated earnings show.
         f.StartUp();
         f.Last<Confirm>(true, true);
         f.Settle();
         f.Last<Confirm>(true, true);
     },
     "Load:off Hud:back Confirm:on", "Load,Hud,Confirm", true},
    {"ShowPreviousSparesTheHudWhichStaysBehind",
     [](PopupsFixture& f) {
         // The HUD ends in the background with the show-previous flag set, the same as in the shop
         // case that leaves the flag off.
         f.StartUp();
         f.Last<Speed>(false, true);
     },
     "Load:off Hud:back Speed:on", "Load,Hud,Speed", true},
    {"AnEntranceEndingUnderANewerWindowLeavesTheHidingToIt",
     [](PopupsFixture& f) {
         // Two steps leave the shop partway in when the block covers it. The shop ends inactive
         // and is never reported, since it was not on top when its entrance ended; the HUD behind
         // goes to the background rather than off.
         f.StartUp();
         f.Last<Shop>();
         f.Steps(2);
         f.Block<Building>();
     },
     "Load:off Hud:back Shop:off Building:on", "Load,Hud,Building", true},
    {"FirstGoesUnderEverythingAndWaits",
     [](PopupsFixture& f) {
         // The map goes to the very bottom, under even the loading window. The top does not
         // change, so there is no event and the board stays free.
         f.StartUp();
         f.popups.Show<Map>(std::make_shared<FirstPresentationStrategy>());
     },
     "Map:off Load:off Hud:on", "Load,Hud", false},
    {"ClosingTheLastWindowEmptiesTheQueueAndKeepsTheBoardFrozen",
     [](PopupsFixture& f) {
         // Skips StartUp, so the shop is the single entry. Closing it reports a null window, which
         // the recorder writes as "none" and which does not release the board.
         f.popups.Show<Shop>(std::make_shared<LastPresentationStrategy>());
         f.Settle();
         f.CloseTop();
     },
     "", "Shop,none", true},
};

INSTANTIATE_TEST_SUITE_P(Strategies, PopupsQueueTest, ::testing::ValuesIn(kQueueCases),
                         [](const ::testing::TestParamInfo<QueueCase>& info) { return info.param.Name; });

// One row of the back-key table. The length of Closes is also the number of presses, and the shop
// comes last in each row because it lies beneath everything that Over adds.
struct BackKeyCase {
    const char* Name;
    // Windows asked for over the shop; they are still coming in when the key
    // first goes down.
    std::function<void(PopupsFixture&)> Over;
    // What each press closes, the top first.
    std::vector<std::string> Closes;
};

void PrintTo(const BackKeyCase& c, std::ostream* os) {
    *os << c.Name;
}

class PopupsBackKeyTest : public PopupsFixture, public ::testing::WithParamInterface<BackKeyCase> {};

// Windows below the top one are still on screen until the top one has come
// in; a press must close the top one alone, and credit its close once.
TEST_P(PopupsBackKeyTest, EachPressClosesTheTopWindowOnly) {
    // The shop is fully up before the case's windows are asked for, so it is a finished window
    // that an early press could close by mistake.
    StartUp();
    Last<Shop>();
    Settle();
    GetParam().Over(*this);
    Steps(3);

    const std::vector<std::string>& closes = GetParam().Closes;
    for (std::size_t press = 0; press < closes.size(); ++press) {
        PressBack();
        // Compares all closes so far with the first press + 1 expected names, so {"Building",
        // "Shop"} must give Building alone after the first press. The check runs before settling,
        // which catches a lower window that closes on the same press.
        EXPECT_EQ(BackKeyCloses(), std::vector<std::string>(closes.begin(), closes.begin() + press + 1))
            << "press " << press + 1;
        // Lets the exit finish and the window beneath take the top before the next press.
        Settle();
    }
    EXPECT_EQ(QueueText(), "Load:off Hud:on");
    // One click sound for each expected close, so a press that was handled twice would show up
    // here as well.
    EXPECT_EQ(Sounds(), std::vector<std::string>(closes.size(), "ButtonClick"));
    EXPECT_EQ(shop.Credited, 1);
    EXPECT_FALSE(frozen);
}

const BackKeyCase kBackKeyCases[] = {
    {"ABlockComingIn", [](PopupsFixture& f) { f.Block<Building>(); }, {"Building", "Shop"}},
    {"AnAfterComingIn",
     [](PopupsFixture& f) { f.popups.Show<CityDone>(std::make_shared<AfterPresentationStrategy<Shop>>()); },
     {"CityDone", "Shop"}},
    {"TwoComingIn",
     [](PopupsFixture& f) {
         // The single step starts Building's entrance before Experience is placed above it, so the
         // first press finds two windows partway in, each at a different point.
         f.Block<Building>();
         f.Steps(1);
         f.popups.Show<Experience>(std::make_shared<AfterPresentationStrategy<Building>>());
     },
     {"Experience", "Building", "Shop"}},
};

INSTANTIATE_TEST_SUITE_P(OverTheShop, PopupsBackKeyTest, ::testing::ValuesIn(kBackKeyCases),
                         [](const ::testing::TestParamInfo<BackKeyCase>& info) { return info.param.Name; });

class PopupsTest : public PopupsFixture {};

// The scene makes its windows in any order, the loading window last of all:
// ties of sort order must not let the order of making put the top window
// behind another.
TEST_F(PopupsTest, TheTopWindowIsDrawnOverTheOthersWhateverOrderTheyWereMadeIn) {
    // A separate queue with its own windows, made in an order that disagrees with the one they are
    // registered in. The fixture's own queue is never initialized here, so its windows do not come
    // up.
    Popups own{nullptr};
    auto& early = MakeWindow<Building>("Early");
    auto& ownHud = MakeWindow<HudWindow>("OwnHud");
    auto& ownShop = MakeWindow<Shop>("OwnShop");
    auto& ownLoad = MakeWindow<UILoad>("OwnLoad");
    for (IWindow* window : std::vector<IWindow*>{&ownLoad, &ownHud, &ownShop, &early}) {
        own.Add(*window);
    }
    own.Initialize();
    Settle();

    // The check comes after a few steps, while the entrance is still running and both windows are
    // drawn. Once it has settled, the loading window is off and there would be nothing to compare.
    own.Show<HudWindow>(std::make_shared<AfterPresentationStrategy<UILoad>>());
    Steps(3);
    EXPECT_TRUE(DrawnOver(ownHud, ownLoad)) << "the HUD comes in over the loading window";
    Settle();

    own.Show<Building>(std::make_shared<BlockPresentationStrategy>());
    Steps(3);
    EXPECT_TRUE(DrawnOver(early, ownHud)) << "a window made before the HUD comes in over it";
    Settle();
    // Takes Building out of the queue, so that the request further down is a fresh entrance over
    // the shop.
    early.Close();
    Settle();

    // Two coming in at once: the later request is the top one.
    own.Show<Shop>(std::make_shared<LastPresentationStrategy>());
    Steps(3);
    own.Show<Building>(std::make_shared<BlockPresentationStrategy>());
    Steps(3);
    EXPECT_TRUE(DrawnOver(early, ownShop)) << "both coming in";
    Settle();
    EXPECT_EQ(own.TopWindow(), &early);
    // After settling, the window to compare with is the HUD, which is still drawn in the
    // background; the shop was covered during its entrance and is hidden.
    EXPECT_TRUE(DrawnOver(early, ownHud));
}

// A second absence while the first one's earnings still wait under the
// tasks: the newest earnings come up now, and only they.
TEST_F(PopupsTest, ALastForAWindowWaitingBelowBringsItUpOnceWithTheNewestData) {
    StartUp();
    Last<Task>();
    popups.Show<Earnings>(std::make_shared<BeforePresentationStrategy<Task>>(), std::string("first absence"));
    Settle();
    // The earnings already have an entry under the tasks. A request that is not single moves this
    // entry to the top and replaces its data, rather than adding a second entry.
    Last<Earnings>(false, false, std::string("second absence"));
    Settle();
    EXPECT_EQ(QueueText(), "Load:off Hud:back Task:off Earnings:on");

    CloseTop();
    EXPECT_EQ(QueueText(), "Load:off Hud:back Task:on");
    CloseTop();
    EXPECT_EQ(QueueText(), "Load:off Hud:on");
    // Data gains an item each time the window is initialized, so a size of one proves that the
    // first request, overtaken while it waited, was never shown.
    ASSERT_EQ(earnings.Data.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(earnings.Data.front()), "second absence");
    EXPECT_EQ(EventsText(), "Load,Hud,Task,Earnings,Task,Hud");
}

TEST_F(PopupsTest, RegisteredWindowsGetTheBackKeyBlockerAndResolveByType) {
    EXPECT_NE(shop.EscBlocker(), nullptr);
    EXPECT_EQ(popups.Resolve<Shop>(), &shop);
    // A lookup by the base type matches several registered windows; the HUD is expected, as the
    // earliest of them after the loading window.
    EXPECT_EQ(popups.Resolve<TraceWindow>(), &hud);
    EXPECT_EQ(popups.Resolve<NeverRegistered>(), nullptr);
    EXPECT_EQ(*popups.begin(), &load);
}

TEST_F(PopupsTest, AWindowOfNoRegisteredTypeIsReportedAndNothingIsQueued) {
    StartUp();
    // Starts capturing after StartUp, so the messages found below come from the refused request.
    Testing::LogCapture log;
    Last<NeverRegistered>();
    EXPECT_TRUE(log.Contains("[Popups] Can't find window with type "));
    // Checked apart from the fixed text, which leaves open how the log spells the rest of the
    // type's name.
    EXPECT_TRUE(log.Contains("NeverRegistered"));
    EXPECT_EQ(QueueText(), "Load:off Hud:on");
}

// The board is frozen by the top-window event; a window that shows inside
// the request (no animator) must still raise it.
TEST_F(PopupsTest, WindowsWithoutAnAnimatorStillReportTheTopWindow) {
    // None of the steps below settles or advances anything. Without an animator, each event has to
    // arrive before Show or Close returns.
    Popups plainPopups{nullptr};
    auto& plainLoad = MakeWindow<UILoad>("PlainLoad", {.Animated = false});
    auto& plainHud = MakeWindow<HudWindow>("PlainHud", {.Animated = false});
    auto& plainShop = MakeWindow<Shop>("PlainShop", {.Animated = false});
    plainPopups.Add(plainLoad);
    plainPopups.Add(plainHud);
    plainPopups.Add(plainShop);
    std::vector<std::string> seen;
    plainPopups.AddOnActiveWindowChanged([&](IWindow* window) { seen.push_back(NameOf(window)); });

    plainPopups.Initialize();
    EXPECT_THAT(seen, ::testing::ElementsAre("PlainLoad"));
    plainPopups.Show<HudWindow>(std::make_shared<AfterPresentationStrategy<UILoad>>());
    EXPECT_THAT(seen, ::testing::ElementsAre("PlainLoad", "PlainHud"));
    plainPopups.Show<Shop>(std::make_shared<LastPresentationStrategy>());
    EXPECT_THAT(seen, ::testing::ElementsAre("PlainLoad", "PlainHud", "PlainShop"));
    // Closing must report the window underneath within the call too, or the board would stay
    // frozen under the HUD.
    plainShop.Close();
    EXPECT_THAT(seen, ::testing::ElementsAre("PlainLoad", "PlainHud", "PlainShop", "PlainHud"));
}

// Quick merges ask for the new-building window again while it is up: one
// entry, and each request comes up in turn with its own data.
TEST_F(PopupsTest, AWindowRequestedWhileQueuedIsNotQueuedTwiceAndEachRequestComesUp) {
    StartUp();
    Block<Building>(std::string("level 5"));
    // Three steps leave the first showing in the middle of its entrance when the second request
    // for the same window arrives.
    Steps(3);
    Block<Building>(std::string("level 6"));
    Block<Experience>();
    Settle();
    EXPECT_EQ(QueueText(), "Load:off Hud:back Experience:off Building:on");

    // Closes without settling, to look at the moment of the handover: the entry stays on top,
    // already holds "level 6", and Experience goes on waiting below.
    building.Close();
    EXPECT_EQ(QueueText(), "Load:off Hud:back Experience:off Building:on");
    EXPECT_EQ(std::any_cast<std::string>(building.Data.back()), "level 6");
    Settle();
    // The exit of the first showing must not switch off the object that the second showing is now
    // using.
    EXPECT_TRUE(building.GetGameObject().ActiveSelf());

    CloseTop();
    EXPECT_EQ(QueueText(), "Load:off Hud:back Experience:on");
    CloseTop();
    EXPECT_EQ(QueueText(), "Load:off Hud:on");
    // Building is listed twice, once for each request, though the queue held a single entry for it
    // throughout.
    EXPECT_EQ(EventsText(), "Load,Hud,Building,Building,Experience,Hud");
    EXPECT_FALSE(frozen);
}

// Asked for again on top of itself, a window must not hide itself when its
// own entrance ends (the board would stay frozen under no window).
TEST_F(PopupsTest, ALastForTheWindowOnTopKeepsItOnScreen) {
    StartUp();
    Last<Earnings>(false, false, std::string("first absence"));
    Settle();
    Last<Earnings>(false, false, std::string("second absence"));
    Settle();
    EXPECT_EQ(QueueText(), "Load:off Hud:back Earnings:on");

    // The first close ends the showing and starts the one with the newest data, so the window is
    // still up afterwards; it takes the second close to reach the HUD.
    CloseTop();
    EXPECT_EQ(std::any_cast<std::string>(earnings.Data.back()), "second absence");
    EXPECT_EQ(QueueText(), "Load:off Hud:back Earnings:on");
    CloseTop();
    EXPECT_EQ(QueueText(), "Load:off Hud:on");
    EXPECT_FALSE(frozen);
}

// The new-city reward closes the map beneath it: the map leaves the queue
// without coming back and without touching the window on top.
TEST_F(PopupsTest, AWindowClosedUnderTheTopOneJustLeavesTheQueue) {
    StartUp();
    Last<Map>();
    Settle();
    Last<NewCity>();
    Settle();
    // Counts taken before the close, so the checks below see just what closing the covered map
    // adds, which must be nothing.
    const std::size_t eventsBefore = events.size();
    const std::size_t mapInitialisations = map.Data.size();

    // The map is inactive under the new-city window at this point, so there is no exit to play and
    // no top window to hand over.
    map.Close();
    Settle();
    EXPECT_EQ(QueueText(), "Load:off Hud:back NewCity:on");
    EXPECT_EQ(map.Data.size(), mapInitialisations);
    EXPECT_EQ(events.size(), eventsBefore);

    CloseTop();
    EXPECT_EQ(QueueText(), "Load:off Hud:on");
    EXPECT_EQ(EventsText(), "Load,Hud,Map,NewCity,Hud");
}

// Building is closed before its entrance ends, so it is never reported. The HUD is reported a
// second time instead, giving "Load,Hud,Hud" and leaving the board free.
TEST_F(PopupsTest, AWindowClosedDuringItsEntranceStillHandsTheTopBack) {
    StartUp();
    Block<Building>();
    Steps(3);
    building.Close();
    Settle();
    EXPECT_EQ(QueueText(), "Load:off Hud:on");
    EXPECT_EQ(EventsText(), "Load,Hud,Hud");
    EXPECT_FALSE(frozen);
}

} // namespace
