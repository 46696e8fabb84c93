// Plays the game in its window the way a player would reach a screen, then
// writes the frame as a PNG: the windows over the board can only be seen
// after some input, which the game's own command line does not script.
//
//   window_driver hud|shop|confirm|toast|tasks|achievements|claim|bubble|bubble_quest|bubble_daily|
//                 speed|rain|settings|earnings|ship_dock|ship_sailing|ship_back|bus|merge_hint|trash_hint|
//                 payout|map|city_completed|london|premium|video|video_paid|level_up|upgrade|quit OUT.png
//
// hud      the board and the HUD after start-up;
// shop     the shop opened with the HUD's button, with coins to spend and the
//          first levels reached, so every kind of row shows;
// confirm  the quit confirmation the back key opens;
// toast    the toast a purchase gets on a full board;
// speed    the speed-up offer the HUD's SPEED button opens, with buks to pay;
// rain     that offer bought: the coin rain of the boost over the board;
// settings the settings the Options button opens;
// earnings the offline income offered after two hours away;
// video    the shop's video row pressed: the rewarded video's overlay over
//          the shop, its countdown running;
// video_paid    that video watched to its end: the shop again, the two
//          buildings it paid on the board behind it;
// tasks    the task window from the HUD's button: the day's quests, one of
//          them ready to claim, under the login track with day 1 claimed;
// achievements  the same window on its achievements tab;
// claim    the claim dialog over it, opened with a reached quest's claim;
// bubble   the HUD's bubble announcing a reached achievement step;
// bubble_quest  the day's quests in the HUD's bubble, shown again once one is done, for a
//               player past the first-play tutorial;
// bubble_daily  the HUD's bubble of the login day to claim, at user level 3;
// quit     "Yes" on the quit confirmation: the game saves and the scene asks
//          the runner to stop (no picture then);
// ship_dock     a save at the first ship's building level: the ship waits in
//               the dock;
// ship_sailing  that ship sent with its button, its countdown running;
// ship_back     a save whose trip ends a second after the launch: the ship
//               comes back with its tourists and offers the unload.
// bus           a board that earns and the ship back with tourists, their
//               unload taken: the bus has driven into town and its payout
//               floats up with its coins;
// merge_hint    two buildings of one level and the first-play tutorial's
//               merge hint running: the hand on its way between them;
// trash_hint    the open plots full of buildings of different levels: the
//               hand on its way from the lowest to the trash can;
// payout        those buildings earning: a payout floating up.
// level_up      the third level reached in New York: its window coming in
//               with its confetti;
// upgrade       a box tapped open with an upgrade on offer: the box's
//               building and the better one side by side.
// Saves go to memory: nothing is written but the picture.
#include "app/GameScene.h"
#include "core/Container.h"
#include "core/MainFields.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/TextMesh.h"
#include "engine/Toggle.h"
#include "engine/backends/sdl2/Sdl2Backend.h"
#include "field/IFieldWorld.h"
#include "field/IUpgradeOffer.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/plugins/IGeneratorPlugin.h"
#include "field/plugins/TutorialPlugin.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "framework/scene/SceneJob.h"
#include "main/Main.h"
#include "services/WorldService.h"
#include "services/tasks/ServiceTasks.h"
#include "ui/UICityCompleted.h"
#include "ui/UIClaim.h"
#include "ui/UIConfirmClose.h"
#include "ui/UIEarnings.h"
#include "ui/UIExperience.h"
#include "ui/UIHud.h"
#include "ui/UIMap.h"
#include "ui/UIMapCity.h"
#include "ui/UIPremiumTourists.h"
#include "ui/UISettings.h"
#include "ui/AdOverlay.h"
#include "ui/UIShop.h"
#include "ui/UIShopItem.h"
#include "ui/UISpeed.h"
#include "ui/UITask.h"
#include "ui/UITaskItemQuest.h"
#include "ui/UIUpgrade.h"
#include "ui/ViewBubbleDaily.h"
#include "ui/ViewBubbleQuest.h"
#include "ui/windows/Popups.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Frames(Engine::Sdl2Backend& backend, int count) {
    for (int i = 0; i < count && !backend.QuitRequested(); ++i) {
        backend.Step();
    }
}

// A press and a release on the widget's middle, as the pointer would bring them.
void Tap(Engine::Sdl2Backend& backend, const Engine::Component& widget) {
    const Engine::Vector2 at = widget.GetGameObject().GetRectTransform()->GetWorldRect().Center();
    backend.GetRuntime().Pointer().QueueDown(at);
    backend.GetRuntime().Pointer().QueueUp(at);
    Frames(backend, 3);
}

bool Shown(const Engine::Component* widget) {
    return widget != nullptr && widget->GetGameObject().ActiveInHierarchy();
}

// What a save holds once the first ship is reached (the first ship sails
// from global building level 3), and for ship_back a trip that ends a second
// after the launch with the boat's five tourists aboard.
void PrepareShipSave(Engine::IPreferenceStore& store, const Engine::Clock& clock, bool onTheWayBack,
                     double secondsLeft = 1.0) {
    using F = Game::MainFields;
    store.SetInt(F::BuildingLevelField, 3);
    store.SetInt(F::GlobalBuildingLevelField, 3);
    if (onTheWayBack) {
        const Game::Utils::DateTime departed =
            clock.Now() - Game::Utils::TimeSpan::FromSeconds(120.0 - secondsLeft);
        store.SetString(F::ShipDepartureTimeField, departed.ToInvariantString());
        store.SetString(F::TouristsOnShipAmountField, "5");
    }
}

// Runs frames until `done` holds, at most `limit`.
template <class Done> bool FramesUntil(Engine::Sdl2Backend& backend, int limit, Done done) {
    for (int i = 0; i < limit && !done() && !backend.QuitRequested(); ++i) {
        backend.Step();
    }
    return done();
}

// Every screen the driver can bring up, as the command line names them.
constexpr std::array<std::string_view, 30> Scenarios{
    "hud",       "shop",         "confirm",      "toast",      "tasks",      "achievements", "claim",
    "bubble",    "bubble_quest", "bubble_daily", "speed",      "rain",       "settings",     "earnings",
    "ship_dock", "ship_sailing", "ship_back",    "bus",        "merge_hint", "trash_hint",   "payout",
    "map",       "city_completed", "london",     "premium",    "video",      "video_paid",   "level_up",
    "upgrade",   "quit"};

std::string ScenarioList() {
    std::string list;
    for (std::string_view name : Scenarios) {
        list += (list.empty() ? "" : "|") + std::string(name);
    }
    return list;
}

// Every open plot built on, each with a level of the city not on the board
// yet, so nothing merges and nothing is left to open. A slow machine's
// start-up may already have dropped a box: it is opened, and no more come.
void FillWithDifferentLevels(Game::Views::ViewLevel& level) {
    level.Plugins().PausePlugin<Game::Plugins::IGeneratorPlugin>(true);
    std::set<int> held;
    for (Game::Views::ViewField* field : level.ViewFields()) {
        if (Game::Views::ViewBuilding* building = field->Building()) {
            if (!building->IsUnpacked()) {
                building->DoUnpack();
            }
            held.insert(building->Model().Level);
        }
    }
    for (const Game::Models::ModelBuilding& model : level.WorldService()->ActiveCity()->ModelBuildings) {
        if (!level.FieldsAvailable()) {
            break;
        }
        if (held.insert(model.Level).second) {
            level.GenerateBuilding(model, Game::Models::ModelPacking::None(), false);
        }
    }
}

// Offers every box the same building, so the upgrade window comes at the
// first tap rather than one box in ten.
struct FixedUpgradeOffer final : Game::Views::IUpgradeOffer {
    explicit FixedUpgradeOffer(Game::Models::ModelBuilding offer) : Offer(std::move(offer)) {}
    std::optional<Game::Models::ModelBuilding> GetUpgrade() override { return Offer; }
    Game::Models::ModelBuilding Offer;
};

bool PayoutShown(const Game::Views::ViewLevel& level) {
    for (const Game::Views::ViewField* field : level.ViewFields()) {
        const Game::Views::ViewBuilding* building = field->Building();
        if (building != nullptr && Shown(building->Revenue())) {
            return true;
        }
    }
    return false;
}

// Presses the video row of the open shop; for the paid picture, waits for
// the video's end and the buildings it pays. Empty when all went as a
// player would see it.
std::string PlayShopVideo(Engine::Sdl2Backend& backend, const Game::Scenes::SceneContent& content,
                          Game::Views::ViewLevel& level, bool toTheEnd) {
    const Engine::Button* row = nullptr;
    for (Game::UI::UIShopItem* item : content.Shop.Window->Items()) {
        if (item->State() == Game::UI::UIShopItem::States::EnabledVideo) {
            row = backend.GetScene().Resolve(item->ButtonBuyVideo);
        }
    }
    if (row == nullptr) {
        return "no video row in the shop";
    }
    const std::size_t before = level.GetState().size();
    Tap(backend, *row);
    const Game::UI::AdOverlay& overlay = *content.AdOverlay.Overlay;
    if (!overlay.IsPlaying()) {
        return "no video after the row was pressed";
    }
    if (!toTheEnd) {
        // Into the countdown: the overlay counts the window's real time.
        const int full = static_cast<int>(Game::UI::AdOverlay::RewardedSeconds);
        FramesUntil(backend, 600, [&] { return overlay.SecondsLeft() < full || !overlay.IsPlaying(); });
        std::printf("window_driver: video playing, %d seconds left\n", overlay.SecondsLeft());
        return overlay.IsPlaying() ? "" : "the video ended before its picture";
    }
    if (!FramesUntil(backend, 900, [&] { return !overlay.IsPlaying(); })) {
        return "the video never ended";
    }
    // The buildings land and the window settles.
    Frames(backend, 90);
    const std::size_t after = level.GetState().size();
    std::printf("window_driver: video paid, buildings on the board %zu -> %zu\n", before, after);
    return after == before + 2 ? "" : "the video did not pay its two buildings";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_driver %s OUT.png\n", ScenarioList().c_str());
        return 2;
    }
    const std::string scenario = argv[1];
    const bool cities = scenario == "map" || scenario == "city_completed" || scenario == "london";
    const bool ship = scenario.rfind("ship_", 0) == 0 || scenario == "bus" || scenario == "premium";
    if (std::find(Scenarios.begin(), Scenarios.end(), scenario) == Scenarios.end()) {
        std::fprintf(stderr, "window_driver: no scenario '%s'\n", scenario.c_str());
        return 2;
    }
    Engine::Sdl2Backend::OpenResult opened = Engine::Sdl2Backend::Open({});
    if (!opened.Backend) {
        std::fprintf(stderr, "window_driver: %s\n", opened.Error.c_str());
        return 1;
    }
    Engine::Sdl2Backend& backend = *opened.Backend;
    Engine::MemoryPreferenceStore preferences;
    if (ship) {
        // The bus's trip ends later, once the board earns: the tourists'
        // revenue follows the coins per second.
        PrepareShipSave(preferences, backend.GetRuntime().GetClock(),
                        scenario == "ship_back" || scenario == "bus", scenario == "bus" ? 6.0 : 1.0);
    }
    if (cities) {
        // Past the first-play tutorial, so nothing but the city screens comes up.
        preferences.SetInt(Game::Main::TutorialPassedField, 1);
    }
    Engine::Resources resources(QUAYVALE_SOURCE_DIR "/resources");
    if (scenario == "speed" || scenario == "rain") {
        preferences.SetString(Game::Main::UserRevenueBucksField, "12");
    }
    if (scenario == "earnings") {
        // A player past the first-play tutorial, back after two hours, who
        // has seen an offer before (the first ever waits behind the tasks).
        preferences.SetInt(Game::Main::TutorialPassedField, 1);
        preferences.SetInt(Game::Main::IsDailyShownOnceField, 1);
        preferences.SetString(Game::Main::SaveTimeField,
                              (backend.GetRuntime().GetClock().Now() - Game::Utils::TimeSpan::FromHours(2))
                                  .ToInvariantString());
    }
    if (scenario == "bubble_quest") {
        preferences.SetInt(Game::Main::TutorialPassedField, 1);
    }
    const App::GameScene scene(backend.GetRuntime(), preferences, resources, {.Audio = backend.Audio(), .ArtCache = {}, .Notifications = {}, .Analytics = {}, .AttributionKey = {}});
    const Game::Scenes::SceneContent& content = scene.Content();

    // Start-up and the HUD's entrance.
    Frames(backend, 60);
    if (scene.GetMain().State() != Game::Main::Lifecycle::Running) {
        std::fprintf(stderr, "window_driver: the game did not start\n");
        return 1;
    }
    Game::Views::ViewLevel& level = *content.Field.Level;
    if (scenario == "quit") {
        backend.GetRuntime().Back().QueuePress();
        Frames(backend, 40);
        Tap(backend, *content.ConfirmClose.Yes);
        const bool saved = preferences.HasKey("WorldState") && preferences.HasKey("StoreState");
        std::printf("window_driver: quit %s, game %s\n", scene.QuitRequested() ? "asked" : "not asked",
                    saved ? "saved" : "not saved");
        backend.Close();
        return scene.QuitRequested() && saved ? 0 : 1;
    }
    const bool video = scenario == "video" || scenario == "video_paid";
    std::string videoFault;
    if (scenario == "shop" || video) {
        level.UserRevenueCoins()->SetValue(Game::Utils::BigInteger(25'000));
        if (Game::Models::ModelCity* city = content.Hud.Window->City()) {
            city->UserBuildingLevelMax->SetValue(4);
        }
        Tap(backend, *content.Hud.Shop);
        Frames(backend, 40);
        if (video) {
            videoFault = PlayShopVideo(backend, content, level, scenario == "video_paid");
        }
    } else if (scenario == "confirm") {
        backend.GetRuntime().Back().QueuePress();
        Frames(backend, 40);
    } else if (scenario == "speed" || scenario == "rain") {
        Tap(backend, *content.Hud.SpeedUp);
        Frames(backend, 40);
        if (scenario == "rain") {
            Tap(backend, *content.Speed.Bucks);
            Frames(backend, 90);
        }
    } else if (scenario == "settings") {
        Tap(backend, *content.Hud.Settings);
        Frames(backend, 40);
        Tap(backend, *content.Settings.Music);
        Frames(backend, 5);
    } else if (scenario == "earnings") {
        Frames(backend, 40);
    } else if (scenario == "tasks" || scenario == "achievements" || scenario == "claim") {
        // A few merges, so the quests and chains that count them show progress.
        Game::Services::ServiceTasks& tasks =
            *scene.GetMain().GetContainer()->Resolve<Game::Services::ServiceTasks>();
        for (int i = 0; i < 12; ++i) {
            tasks.IncrementParameter("merge");
            tasks.IncrementParameter("video");
        }
        Tap(backend, *content.Hud.Tasks);
        // Long enough for day 1 to claim itself.
        Frames(backend, 150);
        if (scenario == "achievements") {
            Tap(backend, *content.Tasks.TabAchievements);
            Frames(backend, 20);
        }
        if (scenario == "claim") {
            // "Bonus Ads" has its three videos: its row offers the claim.
            for (const Game::UI::UITaskItemQuest* row : content.Tasks.Window->Quests()) {
                const Engine::Button* claim = row->ButtonClaim.IsSet()
                                                  ? backend.GetRuntime().GetScene().Resolve(row->ButtonClaim)
                                                  : nullptr;
                if (Shown(claim)) {
                    Tap(backend, *claim);
                    break;
                }
            }
            Frames(backend, 120);
        }
    } else if (scenario == "bubble_quest") {
        // The bubble's first show, then "Bonus Ads" done: the bubble comes
        // again with its mark.
        const Game::UI::ViewBubbleQuest* bubble = content.Hud.BubbleQuest;
        if (!FramesUntil(backend, 300, [&] { return Shown(bubble); }) ||
            !FramesUntil(backend, 600, [&] { return !Shown(bubble); })) {
            std::fprintf(stderr, "window_driver: the quests' bubble did not show and go\n");
            return 1;
        }
        Game::Services::ServiceTasks& tasks =
            *scene.GetMain().GetContainer()->Resolve<Game::Services::ServiceTasks>();
        for (int i = 0; i < 3; ++i) {
            tasks.IncrementParameter("video");
        }
        Frames(backend, 90);
    } else if (scenario == "bubble_daily") {
        // Enough experience for user level 3; day 1 of the login run waits.
        if (Game::Models::ModelCity* city = content.Hud.Window->City()) {
            city->ExpAmount->SetValue(Game::Utils::BigInteger(20));
        }
        // The new level's window first, its reward taken.
        Frames(backend, 40);
        if (Shown(content.LevelUp.Close)) {
            Tap(backend, *content.LevelUp.Close);
        }
        Frames(backend, 90);
    } else if (scenario == "bubble") {
        scene.GetMain().GetContainer()->Resolve<Game::Services::ServiceTasks>()->SetParameter(
            "merge", Game::Utils::BigInteger(500));
        Frames(backend, 40);
    } else if (scenario == "level_up") {
        // The third level: its reward multiplied by the free button, as New
        // York's first levels offer it. Into the entrance, confetti flying.
        content.Hud.Window->City()->UserLevel->SetValue(2);
        Frames(backend, 30);
    } else if (scenario == "upgrade") {
        const std::vector<Game::Models::ModelBuilding>& ladder = level.WorldService()->ActiveCity()->ModelBuildings;
        level.SetServiceUpgrade(std::make_shared<FixedUpgradeOffer>(ladder.at(3)));
        Game::Views::ViewBuilding* box =
            level.GenerateBuilding(ladder.at(1), Game::Models::ModelPacking::UsualPacking(), false);
        Frames(backend, 30);
        if (box != nullptr) {
            box->Click();
        }
        Frames(backend, 40);
    } else if (scenario == "toast") {
        level.UserRevenueCoins()->SetValue(Game::Utils::BigInteger(1'000'000'000));
        for (int i = 0; i < 20 && level.FieldsAvailable(); ++i) {
            Tap(backend, *content.Hud.QuickBuild);
        }
        Frames(backend, 60);
        Tap(backend, *content.Hud.QuickBuild);
        Frames(backend, 30);
    }

    std::string fieldFault;
    if (scenario == "bus") {
        FillWithDifferentLevels(level);
    }
    if (scenario == "merge_hint") {
        const Game::Models::ModelBuilding& first = level.WorldService()->ActiveCity()->ModelBuildings.front();
        level.GenerateBuilding(first, Game::Models::ModelPacking::None(), false);
        level.GenerateBuilding(first, Game::Models::ModelPacking::None(), false);
        // As the first-play tutorial runs it.
        Game::Utils::Job::RunAsync(
            level.Plugins().GetPlugin<Game::Plugins::ViewLevel::TutorialPlugin>()->Initialize(3, 4.0f));
        if (!FramesUntil(backend, 600, [&] { return Shown(level.IconFinger()); })) {
            fieldFault = "no merge hint";
        }
        Frames(backend, 30);
    } else if (scenario == "trash_hint") {
        FillWithDifferentLevels(level);
        if (!FramesUntil(backend, 300, [&] { return Shown(level.IconFingerUI()); })) {
            fieldFault = "no trash hint on a full board";
        }
        Frames(backend, 60);
    } else if (scenario == "payout") {
        FillWithDifferentLevels(level);
        if (!FramesUntil(backend, 1200, [&] { return PayoutShown(level); })) {
            fieldFault = "no payout floated up";
        }
        Frames(backend, 25);
    }

    std::string shipFault;
    if (cities) {
        Game::Services::WorldService& world =
            *scene.GetMain().GetContainer()->Resolve<Game::Services::WorldService>();
        Game::Models::ModelCity* london = world.GetModelCity(Game::Config::City::London);
        if (scenario == "city_completed") {
            // New York's last building merged: the celebration comes in behind the HUD.
            world.ActivateNextCity();
            Frames(backend, 60);
        } else {
            // London waiting (map) or open and chosen on the map (london).
            london->CityAvailableState = scenario == "map" ? Game::Config::CityAvailableState::Pending
                                                           : Game::Config::CityAvailableState::Available;
            london->TimeSpan->SetValue(scenario == "map" ? Game::Utils::TimeSpan::FromSeconds(845.0)
                                                         : Game::Utils::TimeSpan::Zero());
            Tap(backend, *content.Hud.Map);
            Frames(backend, 40);
            if (scenario == "london") {
                content.Map.Window->ScrollToCity(*london);
                Frames(backend, 40);
                for (Game::UI::UIMapCity* card : content.Map.Window->Cards()) {
                    if (card->Model().get() == london) {
                        Tap(backend, *backend.GetScene().Resolve(card->ChooseButton));
                    }
                }
                // The map goes, and boxes land on London's own board.
                Frames(backend, 600);
                if (world.ActiveCity() != london) {
                    shipFault = "the map did not switch to London";
                }
            }
        }
    }
    if (ship) {
        const Game::UI::HudShipControls& controls = content.Hud.Window->Ship;
        if (scenario == "ship_dock" && !Shown(controls.ButtonShip())) {
            shipFault = "the ship is not in the dock";
        } else if (scenario == "ship_sailing") {
            Tap(backend, *controls.ButtonShip());
            // The two-second departure, then a few seconds of the countdown.
            if (!FramesUntil(backend, 600, [&] { return Shown(controls.ShipTimer()); })) {
                shipFault = "no countdown after the ship was sent";
            }
            Frames(backend, 120);
        } else if (scenario == "ship_back" || scenario == "bus") {
            // The second left, the arrival, and the ship docked with its tourists.
            if (!FramesUntil(backend, 900, [&] { return Shown(controls.ButtonTourists()); })) {
                shipFault = "the ship did not come back with tourists";
            }
            Frames(backend, 90);
            if (scenario == "bus" && shipFault.empty()) {
                Tap(backend, *controls.ButtonTourists());
                // The drive into town, then its payout some way up. Frames
                // are the machine's: a slow one takes fewer to get there.
                const Engine::GameObject* payout =
                    &content.Field.TouristsBus->GetTransform().Find("Revenue")->GetGameObject();
                if (FramesUntil(backend, 900, [&] { return payout->ActiveInHierarchy(); })) {
                    Frames(backend, 15);
                } else {
                    shipFault = "no bus payout after the unload";
                }
            }
        } else if (scenario == "premium") {
            Tap(backend, *controls.ButtonShip());
            if (!FramesUntil(backend, 600, [&] { return Shown(controls.ShipTimer()); })) {
                shipFault = "no countdown after the ship was sent";
            }
            Frames(backend, 60);
            Tap(backend, *controls.ShipTimer());
            Frames(backend, 40);
        }
        if (shipFault.empty()) {
            std::printf("window_driver: ship button %s, countdown %s '%s', unload %s '%s'\n",
                        Shown(controls.ButtonShip()) ? "shown" : "hidden",
                        Shown(controls.ShipTimer()) ? "shown" : "hidden",
                        controls.TextShipTimer()->Text().c_str(),
                        Shown(controls.ButtonTourists()) ? "shown" : "hidden",
                        controls.TextTouristsRevenue()->Text().c_str());
        }
    }

    // The input reached the screen it was meant for.
    const Game::UI::Windows::IWindow* top = scene.GetMain().GetPopups()->TopWindow();
    const Game::UI::Windows::IWindow* expected = content.Hud.Window;
    if (scenario == "shop" || video) {
        expected = content.Shop.Window;
    } else if (scenario == "confirm") {
        expected = content.ConfirmClose.Window;
    } else if (scenario == "speed") {
        expected = content.Speed.Window;
    } else if (scenario == "settings") {
        expected = content.Settings.Window;
    } else if (scenario == "earnings") {
        expected = content.Earnings.Window;
    } else if (scenario == "tasks" || scenario == "achievements") {
        expected = content.Tasks.Window;
    } else if (scenario == "claim") {
        expected = content.Claim.Window;
    } else if (scenario == "map") {
        expected = content.Map.Window;
    } else if (scenario == "city_completed") {
        expected = content.CityCompleted.Window;
    } else if (scenario == "premium") {
        expected = content.PremiumTourists.Window;
    } else if (scenario == "level_up") {
        expected = content.LevelUp.Window;
    } else if (scenario == "upgrade") {
        expected = content.Upgrade.Window;
    }
    std::string error;
    int code = 0;
    if (!shipFault.empty() || !fieldFault.empty() || !videoFault.empty()) {
        std::fprintf(stderr, "window_driver: %s\n", (shipFault + fieldFault + videoFault).c_str());
        code = 1;
    } else if (top != expected) {
        std::fprintf(stderr, "window_driver: another window is on top after the input\n");
        code = 1;
    } else if ((scenario == "bubble_quest" && !Shown(content.Hud.BubbleQuest)) ||
               (scenario == "bubble_daily" && !Shown(content.Hud.BubbleDaily))) {
        std::fprintf(stderr, "window_driver: no bubble over the HUD\n");
        code = 1;
    } else if (scenario == "toast" && !content.Toast.Toast->ActiveSelf()) {
        std::fprintf(stderr, "window_driver: no toast after a purchase on a full board\n");
        code = 1;
    } else if (backend.QuitRequested()) {
        std::fprintf(stderr, "window_driver: the window closed before the picture\n");
        code = 1;
    } else if (!backend.WriteScreenshot(argv[2], error)) {
        std::fprintf(stderr, "window_driver: %s\n", error.c_str());
        code = 1;
    } else {
        std::printf("window_driver: %s written (%s)\n", argv[2], scenario.c_str());
    }
    backend.Close();
    return code;
}
