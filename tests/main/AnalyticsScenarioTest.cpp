// The analytics start-up as the composition root waits for it, and the game's
// events as the places in the game raise them, on the real scene.
#include "GameRig.h"
#include "ScriptedPlayer.h"
#include "core/models/ModelTask.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/ViewLevel.h"
#include "framework/Parameter.h"
#include "framework/scene/RuntimeBinding.h"
#include "main/Main.h"
#include "main/MainSceneReferences.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/MemoryEventRecorder.h"
#include "scene/SceneContent.h"
#include "services/tasks/ServiceTask.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/TaskStep.h"
#include "support/LogCapture.h"
#include "support/SourceResources.h"
#include "ui/UIShop.h"
#include "ui/UIShopItem.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Platform::Analytics;
using Sdk = LocalAnalyticsSdk;
using Game::Main;

// The remote configuration gives a new game 500 coins instead of none.
Sdk::Options RemoteStartBalance() {
    Sdk::Options options;
    options.Latency = std::chrono::milliseconds(1);
    options.RemoteValues = {{"start_user_coins_balance", "500"}};
    return options;
}

// The SDKs the hub's analytics service is made over.
std::function<Platform::Integration::AnalyticsSdks()>
ServiceOver(Sdk::Options options, std::shared_ptr<MemoryEventRecorder> events) {
    return [options = std::move(options), events] {
        return Platform::Integration::AnalyticsSdks{std::make_unique<Sdk>(options, events),
                                                    std::make_shared<LocalAttributionSdk>(events)};
    };
}

struct StartupCase {
    const char* Name;
    DependencyStatus Status;
    Sdk::FetchOutcomes Fetch;
    Sdk::ActivateOutcomes Activate;
    bool Inline;
    // The coins of the new game once saved.
    const char* Coins;
    // Seconds of frames before the game runs, at most.
    double Within;
};

TEST(AnalyticsStartupTest, TheGameStartsOnWhatTheAnalyticsStartupLeftAndAHangingFetchTimesOut) {
    using S = DependencyStatus;
    using F = Sdk::FetchOutcomes;
    using A = Sdk::ActivateOutcomes;
    const StartupCase cases[] = {
        {"fetched on the SDK's thread", S::Available, F::Succeeds, A::Activates, false, "500", 9.0},
        {"fetched at once", S::Available, F::Succeeds, A::Activates, true, "500", 0.1},
        {"dependencies missing", S::UnavailableOther, F::Succeeds, A::Activates, true, "0", 0.1},
        {"fetch fails", S::Available, F::Throws, A::Activates, true, "0", 0.1},
        {"nothing activated", S::Available, F::Succeeds, A::ActivatesNothing, true, "0", 0.1},
        {"fetch never answers", S::Available, F::Hangs, A::Activates, true, "0", 2.5},
    };
    for (const StartupCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Testing::LogCapture log;
        Sdk::Options options = RemoteStartBalance();
        options.Status = c.Status;
        options.Fetch = c.Fetch;
        options.Activate = c.Activate;
        options.Inline = c.Inline;
        Engine::MemoryPreferenceStore store;
        Engine::HeadlessBackend backend;
        const Engine::Resources resources(Testing::SourceResources::Root() + "/resources");
        // Fades and clip loads of the sound player run in this runtime.
        const Game::Utils::RuntimeBinding binding(backend.GetRuntime(), &resources);
        Game::MainReferences references =
            Game::MainSceneReferences::OfRuntime(backend.GetRuntime(), store, resources);
        // Only the hanging fetch is meant to run into the time-out.
        references.AnalyticsTimeoutSeconds = c.Fetch == F::Hangs ? 2.0 : 10.0;
        references.Analytics = ServiceOver(options, std::make_shared<MemoryEventRecorder>());
        Main& main = backend.GetScene().CreateGameObject("Main").AddComponent<Main>(std::move(references));
        // A worker's answer takes real time; frames go at about a window's pace meanwhile.
        while (main.State() != Main::Lifecycle::Running &&
               backend.GetRuntime().GetClock().Time() < c.Within + 0.05) {
            backend.Step();
            if (!c.Inline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        ASSERT_EQ(main.State(), Main::Lifecycle::Running);
        EXPECT_EQ(log.Contains("[Main] The analytics start-up gave no answer within 2 s"),
                  c.Fetch == F::Hangs);
        backend.Pause();
        EXPECT_EQ(store.GetString(Main::UserRevenueCoinsField), c.Coins);
    }
}

// The scene with the analytics service, its events recorded.
struct AnalyticsGame {
    AnalyticsGame() {
        Sdk::Options options = RemoteStartBalance();
        options.Inline = true;
        Rig = std::make_unique<Testing::GameRig>(store, Testing::GameRig::DefaultSeed,
                                                 ServiceOver(options, Events));
    }

    // The recorded log events of that name.
    std::vector<AnalyticsEvent> Named(const std::string& name) const {
        std::vector<AnalyticsEvent> found;
        for (const AnalyticsEvent& event : Events->Events()) {
            if (event.Kind == AnalyticsEvent::Kinds::Log && event.Name == name) {
                found.push_back(event);
            }
        }
        return found;
    }

    Engine::MemoryPreferenceStore store;
    std::shared_ptr<MemoryEventRecorder> Events = std::make_shared<MemoryEventRecorder>();
    std::unique_ptr<Testing::GameRig> Rig;
};

// The names of an event's parameters, in order.
std::vector<std::string> NamesOf(const AnalyticsEvent& event) {
    std::vector<std::string> names;
    for (const AnalyticsEvent::Parameter& parameter : event.Parameters) {
        names.push_back(parameter.Name);
    }
    return names;
}

std::vector<std::string> WithStatistics(std::vector<std::string> own) {
    std::vector<std::string> names = {"coins_amount",      "buks_amount",         "exp_amount",
                                      "session_num",       "coins_per_sec",       "level_num",
                                      "free_field_amount", "speedup_coefficient", "city"};
    names.insert(names.end(), own.begin(), own.end());
    return names;
}

TEST(AnalyticsScenarioTest, ThePlacesOfTheGameReportTheirEventsWithThePlayersStatistics) {
    AnalyticsGame game;
    ASSERT_TRUE(game.Rig->StartUp());
    // The remote start balance reached the new game.
    EXPECT_EQ(game.Rig->Coins(), Game::Utils::BigInteger(500));

    Testing::ScriptedPlayer player(*game.Rig);
    player.Play(120);
    // The new levels open plots as they come, so the board may not have
    // filled up: then the lowest building goes in the trash by hand.
    if (player.Trashed() == 0) {
        player.TrashLowest();
    }
    ASSERT_GT(player.Trashed(), 0);
    // A quest brought to its target, then claimed, through the task engine.
    Game::Services::ServiceTasks& tasks =
        *game.Rig->GetMain().GetContainer()->Resolve<Game::Services::ServiceTasks>();
    std::shared_ptr<Game::Services::ServiceTask> quest;
    for (const std::shared_ptr<Game::Services::ServiceTask>& task : tasks.Tasks()) {
        const Game::Services::TaskStep* step = task->CurrentStep.Value();
        if (!quest && step != nullptr && step->Model &&
            step->Model->TaskType == Game::Services::ModelTask::TaskTypeQuest) {
            quest = task;
        }
    }
    ASSERT_NE(quest, nullptr);
    const Game::Services::ModelTask row = *quest->CurrentStep.Value()->Model;
    quest->Parameter()->SetValue(quest->Parameter()->Value() + quest->ProgressMax.Value() -
                                 quest->ProgressCurrent.Value());
    quest->Claim();

    struct Expected {
        const char* Event;
        std::vector<std::string> Own;
    };
    const Expected expected[] = {
        // The first session's reminders, from the notification plan.
        {"push_scheduled", {"notification_alias"}},
        // The box generator's drops, from the board.
        {"box_dropped", {}},
        // The HUD's quick-build button.
        {"building_purchase_button", {"building_level", "building_cost"}},
        // The trash can.
        {"building_removed", {"building_level"}},
        // The task engine's hooks.
        {"achievement_complete", {"achievement_id"}},
        {"achievement_claim", {"achievement_id", "currency", "achievement_reward"}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.Event);
        const std::vector<AnalyticsEvent> events = game.Named(e.Event);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(NamesOf(events.front()), WithStatistics(e.Own));
        EXPECT_EQ(events.front().Parameters.at(8).Value,
                  (AnalyticsEvent::Parameter{"", std::string("NewYork")}.Value));
    }
    // A building thrown away reports its level counted from 1.
    const AnalyticsEvent removed = game.Named("building_removed").front();
    EXPECT_GE(std::get<std::int64_t>(removed.Parameters.at(9).Value), 1);
    // The rows' own numbers and rewards.
    const AnalyticsEvent claim = game.Named("achievement_claim").back();
    EXPECT_EQ(claim.Parameters.at(9).Value, (AnalyticsEvent::Parameter{"", std::int64_t{row.Id}}.Value));
    EXPECT_EQ(claim.Parameters.at(10).Value,
              (AnalyticsEvent::Parameter{
                  "", std::string(row.RewardType() == Game::Services::ModelTask::RewardTypeBucks ? "buks"
                                                                                                 : "coins")}
                   .Value));
    EXPECT_EQ(claim.Parameters.at(11).Value,
              (AnalyticsEvent::Parameter{"", row.RewardValue().ToString()}.Value));
}

// A press and a release on the middle of the widget, then time for any
// window it opens or closes to settle.
void Tap(Testing::GameRig& rig, const Engine::Component& widget) {
    const Engine::Vector2 at = widget.GetGameObject().GetRectTransform()->GetWorldRect().Center();
    rig.Backend().Tap(at.x, at.y);
    rig.Backend().Step();
    rig.Backend().Step();
    rig.Backend().Advance(0.5);
}

TEST(AnalyticsScenarioTest, TheWindowsReportWhatThePlayerDoesInThem) {
    AnalyticsGame game;
    ASSERT_TRUE(game.Rig->StartUp());
    Testing::GameRig& rig = *game.Rig;
    Game::Scenes::SceneContent& content = rig.Content();
    rig.Level().UserRevenueCoins()->SetValue(Game::Utils::BigInteger(1'000'000));
    rig.GetMain()
        .GetContainer()
        ->Resolve<Game::Utils::Parameter<Game::Utils::BigInteger>>(Main::UserRevenueBucksField)
        ->SetValue(Game::Utils::BigInteger(100));
    game.Events->Clear();

    Tap(rig, *content.Hud.Shop);
    Game::UI::UIShopItem& row = *content.Shop.Window->Items().front();
    const Game::Utils::BigInteger price = row.CurrentCost();
    Tap(rig, *rig.Backend().GetScene().Resolve(row.ButtonBuyEnabled));
    content.Shop.Window->ClickClose();
    rig.Backend().Advance(0.5);

    // The video's own events are the ads' tests' (the overlay would take
    // the taps that follow).
    Tap(rig, *content.Hud.SpeedUp);
    Tap(rig, *content.Speed.Bucks);

    Tap(rig, *content.Hud.Settings);
    Tap(rig, *content.Settings.Music);
    Tap(rig, *content.Settings.Music);
    Tap(rig, *content.Settings.Sound);

    std::vector<std::string> names;
    for (const std::string& name : game.Events->Names()) {
        // The board goes on dropping boxes meanwhile.
        if (name != "box_dropped") {
            names.push_back(name);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"building_shop_shown", "building_bought_shop",
                                               "speedup_ui_opened",
                                               // The boost's end is reminded before the purchase is reported.
                                               "push_scheduled", "speedup_bought", "music_off", "music_on",
                                               "sounds_off"}));
    const AnalyticsEvent bought = game.Named("building_bought_shop").front();
    EXPECT_EQ(NamesOf(bought), WithStatistics({"building_level", "building_cost", "currency"}));
    EXPECT_EQ(bought.Parameters.at(9).Value, (AnalyticsEvent::Parameter{"", std::int64_t{0}}.Value));
    EXPECT_EQ(bought.Parameters.at(10).Value, (AnalyticsEvent::Parameter{"", price.ToString()}.Value));
    EXPECT_EQ(bought.Parameters.at(11).Value, (AnalyticsEvent::Parameter{"", std::string("coins")}.Value));
    const AnalyticsEvent speedup = game.Named("speedup_bought").front();
    EXPECT_EQ(NamesOf(speedup), WithStatistics({"spent_buks_speedup"}));
    EXPECT_EQ(speedup.Parameters.at(9).Value, (AnalyticsEvent::Parameter{"", std::int64_t{5}}.Value));
}

} // namespace
