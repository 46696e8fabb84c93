// How the composition root wires the game: which services it makes and in
// what order, and that every collaborator a service or the board is handed is
// the one instance the rest of the game shares.
#include "GameRig.h"
#include "core/Container.h"
#include "core/MainFields.h"
#include "core/models/ServiceTimerState.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SpriteAtlas.h"
#include "field/IDragDropControl.h"
#include "field/IFieldTaskCounters.h"
#include "field/IPlayerStatLevel.h"
#include "field/ViewLevel.h"
#include "field/plugins/AdPlugin.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "main/GameAnalytics.h"
#include "main/Main.h"
#include "platform/Integration.h"
#include "platform/ads/AdMediator.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/MemoryEventRecorder.h"
#include "platform/haptics/VibrationService.h"
#include "platform/sound/SoundsPlayer.h"
#include "scene/FieldInterstitialMediator.h"
#include "services/ModelPlayerStat.h"
#include "services/ModelPlayerStatLevel.h"
#include "services/ServiceNotification.h"
#include "services/ServiceOfflineBuildings.h"
#include "services/ServiceOfflineEarning.h"
#include "services/ServiceTimer.h"
#include "services/ServiceTourist.h"
#include "services/WorldService.h"
#include "services/tasks/ServiceTasks.h"
#include "ui/RewardedPlacement.h"
#include "ui/UIBuilding.h"
#include "ui/UIBuildingLevelReward.h"
#include "ui/UICityCompleted.h"
#include "ui/UIClaim.h"
#include "ui/UIConfirmClose.h"
#include "ui/UIEarnings.h"
#include "ui/UIExperience.h"
#include "ui/UIHud.h"
#include "ui/UILoad.h"
#include "ui/UIMap.h"
#include "ui/UIMessage.h"
#include "ui/UINewCityReward.h"
#include "ui/UINotEnoughCoins.h"
#include "ui/UIPremiumTourists.h"
#include "ui/UISettings.h"
#include "ui/UIShop.h"
#include "ui/UIShopService.h"
#include "ui/UISpeed.h"
#include "ui/UITask.h"
#include "ui/UITutorial.h"
#include "ui/UIUpgrade.h"
#include "ui/windows/Popups.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Game::Container;
using Game::MainFields;

// Returns a factory rather than finished SDKs, so nothing is built until the rig's start-up side
// calls it. Each call makes a fresh recorder and a fresh pair of SDKs, so two rigs given such
// factories share no recorded events.
std::function<Platform::Integration::AnalyticsSdks()> LocalAnalytics() {
    using namespace Platform::Analytics;
    // The lambda captures nothing, so it stays valid after this function has returned; the using
    // directive above covers its body as well.
    return [] {
        // One recorder goes to both SDKs of the same call, so analytics and attribution events end
        // up in a single place. Shared ownership keeps it alive as long as either SDK holds it,
        // whichever of them is destroyed first.
        auto events = std::make_shared<MemoryEventRecorder>();
        // Answered at once on the main thread: the start-up never waits on a thread.
        LocalAnalyticsSdk::Options options;
        options.Inline = true;
        // A chance of its own for every interstitial, so each placement shows
        // which key it was made with.
        options.RemoteValues = {{"inter_box_open_chance", "0.1"},
                                {"inter_delete_chance", "0.2"},
                                {"inter_shop_chance", "0.3"},
                                {"inter_merge_chance", "0.4"},
                                {"inter_new_house_chance", "0.5"}};
        // The attribution SDK must get the same recorder as the analytics SDK; a second recorder
        // here would split the events over two stores.
        return Platform::Integration::AnalyticsSdks{std::make_unique<LocalAnalyticsSdk>(options, events),
                                                    std::make_shared<LocalAttributionSdk>(events)};
    };
}

// An object as the table means it: interfaces onto one object are the same
// collaborator, whichever of its faces a user holds.
template <class T> const void* Identity(const T* held) {
    // The branch is chosen at compile time because dynamic_cast to a void pointer compiles only
    // for polymorphic types. Plain types, and void itself, take the other branch.
    if constexpr (std::is_polymorphic_v<T>) {
        // The cast yields the address of the most derived object. If an object at 0x1000 has a
        // second interface at 0x1010, pointers through either face both give 0x1000 and compare
        // equal, where the raw addresses would differ. Null stays null, so an empty collaborator
        // can still be told apart.
        return held != nullptr ? dynamic_cast<const void*>(held) : nullptr;
    } else {
        // Without virtual functions there is no way to find the whole object, so the address is
        // taken as it is. A const void pointer also comes through here unchanged, so the helpers
        // that return one must already give the address of the whole object for their rows to
        // match.
        return held;
    }
}
// Unwraps the owner and applies the same rule to the raw pointer, so a user holding a shared
// pointer can be compared with one holding a plain pointer. The result owns nothing and serves
// only for comparison.
template <class T> const void* Identity(const std::shared_ptr<T>& held) {
    return Identity(held.get());
}

// GoogleTest makes a new fixture for each test, so each one runs against its own store, rig and
// container. The helpers return addresses rather than values: a copy that holds the same amount as
// the shared balance is still the wrong instance and must fail.
class WiringTest : public ::testing::Test {
protected:
    // A failed ASSERT here is fatal to SetUp, and GoogleTest then skips the test body. The tests
    // can therefore dereference the container and the windows without first asking whether the
    // game has started.
    void SetUp() override { ASSERT_TRUE(mRig.StartUp()); }

    // A reference to the running game's own container, not to one built for the test, so what it
    // resolves is what the game itself uses.
    Container& Services() { return *mRig.GetMain().GetContainer(); }
    // Looks a named value up by type and key together. The key matters because many values share a
    // type: coins and bucks are both BigInteger parameters, and the tutorial flags are all bool
    // parameters. The result is the holder of the value, so comparing it checks which parameter is
    // shared, not what is in it at the moment.
    template <class T> std::shared_ptr<Game::Utils::Parameter<T>> Value(const char* key) {
        return Services().Resolve<Game::Utils::Parameter<T>>(key);
    }

    // The instances the windows share with the rest of the game.
    const void* Coins() { return Value<Game::Utils::BigInteger>(MainFields::UserRevenueCoinsField).get(); }
    // Has the same type as the coins, so the compiler would accept the two being swapped in a
    // window. Only the differing addresses show such a swap.
    const void* Bucks() { return Value<Game::Utils::BigInteger>(MainFields::UserRevenueBucksField).get(); }
    // For the bool parameters, whose values say little: two flags that are both false are equal by
    // value but not by address.
    const void* Flag(const char* key) { return Value<bool>(key).get(); }
    const void* World() { return Services().Resolve<Game::Services::WorldService>().get(); }
    const void* Sounds() { return Services().Resolve<Platform::SoundPlayer::SoundsPlayer>().get(); }
    // Goes through Identity because users hold the analytics behind different types, among them
    // the toast, which has it as a hook. Each user's pointer is reduced to the whole object in the
    // same way before the two are compared.
    const void* Analytics() { return Identity(Services().Resolve<Game::GameAnalytics>()); }
    // The atlas is registered as a const type under a name, so both the const and the key belong
    // to the lookup.
    const void* Atlas() {
        return Services().Resolve<const Engine::SpriteAtlas>(MainFields::AtlasMegaField).get();
    }
    // The task service itself, as the HUD and the task window hold it. Windows that hold the task
    // counters are compared with TaskCounters below instead; the HUD has both, in separate rows.
    const void* Tasks() { return Services().Resolve<Game::Services::ServiceTasks>().get(); }
    // The counters and the level statistics as the board advances them.
    const void* TaskCounters() { return Identity(mRig.Level().Tasks()); }
    // Read from the board rather than from the container, so a match shows that a window and the
    // board use the same statistics. The ship and the level-up window are compared with the
    // container's ModelPlayerStatLevel instead.
    const void* PlayerStatLevel() { return Identity(mRig.Level().PlayerStatLevel()); }
    // The toast, the tutorial and the map belong to the scene content rather than to the
    // container, so the expected instance is read from there.
    const void* Messages() { return mRig.Content().Toast.Messages; }
    const void* Tutorial() { return mRig.Content().Tutorial.Tutorial; }
    // Main hands out the popups, so the windows' pointers are compared with its instance and not
    // with one looked up in the container.
    const void* Popups() { return mRig.GetMain().GetPopups(); }
    const void* Map() { return mRig.Content().Map.Window; }
    // The reference carries no ownership; it relies on the container keeping the configuration
    // alive. The tests use it for model lists and multipliers, which they compare by value and not
    // as table rows.
    const Game::Services::ServiceConf& Conf() { return *Services().Resolve<Game::Services::ServiceConf>(); }

    // Declared before the rig because the rig is constructed with it. Members are built in
    // declaration order and destroyed in reverse, so the store exists before the rig and outlives
    // it; swapping the two lines would pass the rig an object not yet constructed.
    Engine::MemoryPreferenceStore mStore;
    // The third argument replaces the analytics SDKs with the local ones above, which supplies the
    // five distinct interstitial chances that the last but one test depends on.
    Testing::GameRig mRig{mStore, Testing::GameRig::DefaultSeed, LocalAnalytics()};
};

// One collaborator as its user holds it, beside the instance the table names.
struct Held {
    // Used only in failure messages, after the user's name and a dot, such as "UIHud.Popups".
    std::string Member;
    // What the user really holds. Null means that nothing was wired, which is reported separately
    // from a wrong instance.
    const void* Actual;
    // The instance the rest of the game uses, taken from the container, the board, the scene or
    // Main depending on who owns it.
    const void* Expected;

    // Chosen when both pointers are already const void, as an exact non-template match wins over
    // the template. The addresses are stored as they come, with no search for the whole object.
    Held(std::string member, const void* actual, const void* expected)
        : Member(std::move(member)), Actual(actual), Expected(expected) {}
    // Takes plain and shared pointers of any type in either position and reduces both through
    // Identity. It also wins when only one side is a const void pointer, because the other
    // constructor would need a conversion. A row can thus pair a typed accessor with a helper such
    // as Coins().
    template <class A, class E>
    Held(std::string member, const A& actual, const E& expected)
        : Member(std::move(member)), Actual(Identity(actual)), Expected(Identity(expected)) {}
};

// Checks every row with non-fatal expectations, so one run lists all the wrong collaborators of a
// user instead of stopping at the first.
void ExpectEachIsTheSharedOne(const std::string& user, const std::vector<Held>& rows) {
    for (const Held& row : rows) {
        // The separate null check is needed because two nulls are equal: a missing collaborator
        // whose expected instance is missing too would pass the comparison below.
        EXPECT_NE(row.Actual, nullptr) << user << "." << row.Member << " is left empty";
        EXPECT_EQ(row.Actual, row.Expected) << user << "." << row.Member << " is not the shared instance";
    }
}

// Collaborators a user holds through a view of its own: they only have to be there.
void ExpectEachIsSet(const std::string& user, const std::vector<std::pair<const char*, bool>>& rows) {
    // The bools were worked out by the caller when it built the list, so a row can say only
    // whether something was there, not which object it was. That suits views whose type differs
    // from that of any shared instance, and callables, which have no address to compare.
    for (const auto& [member, isSet] : rows) {
        EXPECT_TRUE(isSet) << user << "." << member << " is left empty";
    }
}

// Reads the creation order without resolving anything first, so the list shows what the start-up
// made and not what the test caused. A service that pulls in others stands before them:
// ServiceTourist comes before ServiceNotification and ModelPlayerStatLevel, both of which it
// holds.
TEST_F(WiringTest, ServicesAreMadeOnFirstUseInTheStartUpsOrder) {
    // The typed entries, in the order their factories started; the named
    // values they resolve on the way are left out. The world comes first,
    // so the configurator and the ship see the default city until step 6
    // switches to the saved one; the pause detector before it, so the
    // world's resume handler is its first subscriber.
    const std::vector<std::string> typed = {
        "PauseDetector",
        "WorldService",
        "GameAnalytics",
        "ServiceTourist",
        "ServiceNotification",
        "ModelPlayerStatLevel",
        "ModelPlayerStat",
        "UIShopService",
        "ServiceTasks",
        "BasicServiceTasksConfigurator",
        "ServiceOfflineEarning",
        "ServiceTimer",
        "ServiceOfflineBuildings",
        "ServiceStorage",
        "SoundsPlayer",
        "VibrationService",
    };
    std::vector<std::string> made;
    // Keeps only the keys listed above, in the order they were made. For example, PauseDetector, a
    // named value and WorldService give PauseDetector, WorldService. A key that is not in the list
    // is dropped, so a new service has to be added there to have its place checked.
    for (const std::string& key : Services().CreationOrder()) {
        if (std::find(typed.begin(), typed.end(), key) != typed.end()) {
            made.push_back(key);
        }
    }
    // The vectors must agree in length and in each position, so a listed service that was never
    // made fails just as one made too early does.
    EXPECT_EQ(made, typed);
    // Every entry is made once, however often it is resolved afterwards.
    std::vector<std::string> all = Services().CreationOrder();
    // Sorting brings equal keys next to each other, which adjacent_find needs. It is done on a
    // copy taken for this purpose, since the order itself was checked above.
    std::sort(all.begin(), all.end());
    // adjacent_find returns the end when no two neighbours are equal. Keys a, b, a sort to a, a,
    // b, and it would stop at the first a and fail the test.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

// These services expose their collaborators as shared-pointer members, so the rows compare the
// plain addresses. The expected side is resolved from the container by type for services and by
// key for values.
TEST_F(WiringTest, TheShipAndTheOfflineServicesHoldTheSharedValuesAndServices) {
    Container& c = Services();
    // Made during start-up already, so this hands back the game's ship and does not build one for
    // the test.
    const auto ship = c.Resolve<Game::Services::ServiceTourist>();
    ExpectEachIsTheSharedOne(
        "ServiceTourist",
        {
            {"UserRevenueCoins", ship->UserRevenueCoins.get(),
             Value<Game::Utils::BigInteger>(MainFields::UserRevenueCoinsField).get()},
            {"TouristUnloadRevenue", ship->TouristUnloadRevenue.get(),
             Value<Game::Utils::BigInteger>(MainFields::TouristsUnloadRevenueField).get()},
            {"ShipJourneyCount", ship->ShipJourneyCount.get(),
             Value<int>(MainFields::ShipJourneyCountField).get()},
            {"BuildingLevel", ship->BuildingLevel.get(), Value<int>(MainFields::BuildingLevelField).get()},
            {"IsOfflineTouristIconClicked", ship->IsOfflineTouristIconClicked.get(),
             Value<bool>(MainFields::IsOfflineTouristIconClickedField).get()},
            {"Notification", ship->Notification.get(),
             c.Resolve<Game::Services::ServiceNotification>().get()},
            {"World", ship->World.get(), c.Resolve<Game::Services::WorldService>().get()},
            {"PlayerStatLevel", ship->PlayerStatLevel.get(),
             c.Resolve<Game::Services::ModelPlayerStatLevel>().get()},
        });
    // Checked for presence only; the row tables are kept for collaborators compared with a known
    // instance.
    EXPECT_NE(ship->Analytics, nullptr);

    const auto earning = c.Resolve<Game::Services::ServiceOfflineEarning>();
    const auto boxes = c.Resolve<Game::Services::ServiceOfflineBuildings>();
    // Fetched once and expected in both offline services below. If the two held different leave
    // times, each could work out the absence from another moment.
    const auto saveTime = Value<Game::Utils::DateTime>(MainFields::SaveTimeField);
    const auto tutorialPassed = Value<bool>(MainFields::TutorialPassedField);
    // The earning service holds the buildings service directly, so the Boxes row ties together the
    // two objects this part of the test examines.
    ExpectEachIsTheSharedOne(
        "ServiceOfflineEarning",
        {
            {"TimeLeave", earning->TimeLeave.get(), saveTime.get()},
            {"IsTutorialPassed", earning->IsTutorialPassed.get(), tutorialPassed.get()},
            {"Timer", earning->Timer.get(), c.Resolve<Game::Services::ServiceTimer>().get()},
            {"Boxes", earning->Boxes.get(), boxes.get()},
        });
    ExpectEachIsTheSharedOne(
        "ServiceOfflineBuildings",
        {
            {"TimeLeave", boxes->TimeLeave.get(), saveTime.get()},
            {"IsTutorialPassed", boxes->IsTutorialPassed.get(), tutorialPassed.get()},
            {"World", boxes->World.get(), c.Resolve<Game::Services::WorldService>().get()},
        });
    // Both reach the same board, through the world's view of it.
    EXPECT_NE(earning->Level, nullptr);
    // Needs the null check before it: once the first pointer is known to be set, equality proves
    // that the second is set as well, and two empty pointers cannot pass.
    EXPECT_EQ(earning->Level, boxes->Level);
    EXPECT_NE(earning->Popups, nullptr);
    EXPECT_NE(c.Resolve<Game::Services::ServiceNotification>()->Sender, nullptr);
}

// Checks the board and the shop against the same coins pointer, since an amount earned on the
// board must be the amount the shop spends from.
TEST_F(WiringTest, TheBoardAndTheShopShareTheBalancesAndTheBoardHasEveryCollaborator) {
    Game::Views::ViewLevel& level = mRig.Level();
    // Resolved once and used for both users, so the board's row and the shop's check refer to one
    // address.
    const auto coins = Value<Game::Utils::BigInteger>(MainFields::UserRevenueCoinsField);
    ExpectEachIsTheSharedOne(
        "ViewLevel", {
                         {"UserRevenueCoins", level.UserRevenueCoins().get(), coins.get()},
                         {"UserRevenueCoinsSec", level.UserRevenueCoinsSec().get(),
                          Value<Platform::Utils::BigDecimal>(MainFields::UserRevenueCoinsSecField).get()},
                         {"UpdatedFields", level.UpdatedFields().get(),
                          Value<Game::Views::FieldList>(MainFields::UpdatedFieldsField).get()},
                         {"TimeCoef", level.TimeCoef().get(), Value<float>(MainFields::TimeCoefField).get()},
                         {"TutorialFirstMergeDone", level.TutorialFirstMergeDone().get(),
                          Value<bool>(MainFields::TutorialFirstMergeDoneField).get()},
                         {"AtlasMega", level.AtlasMega().get(),
                          Services().Resolve<const Engine::SpriteAtlas>(MainFields::AtlasMegaField).get()},
                     });
    // Collaborators the board holds through its own narrow views.
    ExpectEachIsSet("ViewLevel", {
                                     {"Factory", level.Factory() != nullptr},
                                     {"Tasks", level.Tasks() != nullptr},
                                     {"DragDrop", level.DragDrop() != nullptr},
                                     {"Popups", level.Popups() != nullptr},
                                     {"TimerX", level.TimerX() != nullptr},
                                     {"SoundsPlayer", level.SoundsPlayer() != nullptr},
                                     {"Analytics", level.Analytics() != nullptr},
                                     {"PlayerStatLevel", level.PlayerStatLevel() != nullptr},
                                     {"WorldService", level.WorldService() != nullptr},
                                     {"UITutorial", level.UITutorial() != nullptr},
                                 });
    // Empty model lists would leave the board's pointers all valid while it had nothing to build
    // from, so the content is checked besides the wiring.
    EXPECT_FALSE(level.ModelFields().empty());
    EXPECT_FALSE(level.ModelGenerators().empty());

    const Game::UI::UIShop& shop = *mRig.Content().Shop.Window;
    EXPECT_EQ(shop.UserRevenueCoins().get(), coins.get());
    EXPECT_EQ(shop.ShopState().get(),
              Value<Game::UI::UIShopService::Entries>(MainFields::ShopStateField).get());
    EXPECT_EQ(shop.ShopService(), Services().Resolve<Game::UI::UIShopService>().get());
    // Compared with the board's atlas and not with the container's. The board's own row above
    // already ties that atlas to the container, so the three are one instance when both checks
    // hold.
    EXPECT_EQ(shop.AtlasMega().get(), level.AtlasMega().get());
    EXPECT_NE(shop.Analytics(), nullptr);
}

// Covers the services that hand out plain pointers through accessors or members. Several of their
// values share a type, so only the address shows that each key went to its own slot.
TEST_F(WiringTest, TheWorldTheTimerTheShopServiceAndTheStatisticsHoldTheSharedValues) {
    Container& c = Services();
    const auto world = c.Resolve<Game::Services::WorldService>();
    ExpectEachIsTheSharedOne(
        "WorldService",
        {
            {"ActiveCityAlias", world->ActiveCityAlias(),
             Value<Game::Config::City>(MainFields::ActiveCityField).get()},
            {"TimeLeave", world->TimeLeave(), Value<Game::Utils::DateTime>(MainFields::SaveTimeField).get()},
            {"GlobalBuildingLevel", world->GlobalBuildingLevel(),
             Value<int>(MainFields::GlobalBuildingLevelField).get()},
        });
    ExpectEachIsSet("WorldService", {{"Level", world->Level() != nullptr}});

    // Span, Countdown and Cooldown are three TimeSpan parameters. Passing them to the timer in
    // another order would still compile, but each row names its own key and fails if two are
    // exchanged.
    const auto timer = c.Resolve<Game::Services::ServiceTimer>();
    ExpectEachIsTheSharedOne(
        "ServiceTimer",
        {
            {"State", timer->StateValue(),
             Value<Game::Services::States::ServiceTimerState>(MainFields::XTimerStateField).get()},
            {"Span", timer->Span(), Value<Game::Utils::TimeSpan>(MainFields::XSpanField).get()},
            {"Countdown", timer->Countdown(),
             Value<Game::Utils::TimeSpan>(MainFields::XCountdownField).get()},
            {"Cooldown", timer->CooldownSpan(),
             Value<Game::Utils::TimeSpan>(MainFields::XTimerCooldownField).get()},
        });

    const auto shop = c.Resolve<Game::UI::UIShopService>();
    ExpectEachIsTheSharedOne("UIShopService",
                             {
                                 {"UserRevenueCoins", shop->UserRevenueCoins(), Coins()},
                                 {"ShopState", shop->ShopState(),
                                  Value<Game::UI::UIShopService::Entries>(MainFields::ShopStateField).get()},
                             });
    ExpectEachIsSet("UIShopService",
                    {{"Level", shop->Level() != nullptr}, {"AdMediator", shop->AdMediator() != nullptr}});
    // Configuration rather than a shared value, so it is compared with the type's own equality
    // outside the table.
    EXPECT_EQ(shop->ModelBuildings(), Conf().ModelBuildings());

    // BuksAmount and CoinsAmount have one type, as do SessionNum and FreeFieldAmount, so the rows
    // guard against a swap within each pair as well as against a private copy.
    const auto stat = c.Resolve<Game::Services::ModelPlayerStat>();
    ExpectEachIsTheSharedOne(
        "ModelPlayerStat",
        {
            {"SessionNum", stat->SessionNum, Value<int>(MainFields::SessionNumberField).get()},
            {"BuksAmount", stat->BuksAmount, Bucks()},
            {"CoinsAmount", stat->CoinsAmount, Coins()},
            {"CoinsPerSec", stat->CoinsPerSec,
             Value<Platform::Utils::BigDecimal>(MainFields::UserRevenueCoinsSecField).get()},
            {"FreeFieldAmount", stat->FreeFieldAmount, Value<int>(MainFields::FreeFieldAmountField).get()},
            {"TimeCoef", stat->TimeCoef, Value<float>(MainFields::TimeCoefField).get()},
            {"WorldService", stat->World, World()},
        });
}

// The windows, each beside the row the composition root fills it by: every
// collaborator there, and the shared ones the very instances the rest of the
// game holds.
TEST_F(WiringTest, TheHudHoldsTheSharedValuesAndServices) {
    // The HUD's members are read as the scene left them after start-up; nothing is opened or
    // clicked, so this checks the wiring alone.
    const Game::UI::UIHud& hud = *mRig.Content().Hud.Window;
    ExpectEachIsTheSharedOne(
        "UIHud",
        {
            {"UserRevenueCoins", hud.UserRevenueCoins(), Coins()},
            {"UserRevenueCoinsSec", hud.UserRevenueCoinsSec(),
             Value<Platform::Utils::BigDecimal>(MainFields::UserRevenueCoinsSecField).get()},
            {"TimeCoef", hud.TimeCoef(), Value<float>(MainFields::TimeCoefField).get()},
            {"UserRevenueBucks", hud.UserRevenueBucks(), Bucks()},
            {"UpdatedFields", hud.UpdatedFields(),
             Value<Game::Views::FieldList>(MainFields::UpdatedFieldsField).get()},
            {"AtlasMega", hud.AtlasMega(), Atlas()},
            {"SoundsPlayer", hud.GetSoundsPlayer(), Sounds()},
            {"Analitycs", hud.Analytics(), Analytics()},
            {"PlayerStatLevel", hud.PlayerStatLevel(), PlayerStatLevel()},
            {"Messages", hud.Messages(), Messages()},
            {"IsShopTutorialPassed", hud.IsShopTutorialPassed(), Flag(MainFields::TutorialShopPassedField)},
            {"IsXSpeedTutorialPassed", hud.IsXSpeedTutorialPassed(),
             Flag(MainFields::TutorialXSpeedPassedField)},
            {"Tasks", hud.Tasks(), TaskCounters()},
            {"TaskService", hud.TaskService(), Tasks()},
            {"IsTutorialPassed", hud.IsTutorialPassed(), Flag(MainFields::TutorialPassedField)},
            {"UITutorial", hud.Tutorial(), Tutorial()},
            {"Popups", hud.Popups(), Popups()},
        });
    // GetBuildModels is a callable and not a pointer, so the cast asks whether it has been set.
    // The row carries the name Level because that is the collaborator it stands for.
    ExpectEachIsSet("UIHud", {{"Level", static_cast<bool>(hud.GetBuildModels())},
                              {"ShopService", hud.Shop() != nullptr},
                              {"Windows", hud.Windows() != nullptr}});
    // The city it shows is the world's.
    const Game::Services::WorldService& world = *Services().Resolve<Game::Services::WorldService>();
    // Fatal on purpose, because the next line calls it and an unset callable must not be called.
    ASSERT_TRUE(hud.GetActiveCity());
    // The HUD gets the city through a callable, so there is no shared address to compare; what it
    // returns must equal the city the world reports at this moment.
    EXPECT_EQ(hud.GetActiveCity()(), world.ActiveCity());

    // The harbour's buttons on it: the ship and what it publishes.
    const Game::UI::HudShipControls& ship = hud.Ship;
    // The ship's state and upgrade are resolved through parameter types that ServiceTourist names
    // itself, so the Value helper is not used for them; the other values go through it as usual.
    ExpectEachIsTheSharedOne(
        "UIHud.Ship",
        {
            {"ShipState", ship.ShipState(),
             Services()
                 .Resolve<Game::Services::ServiceTourist::ShipStateParameter>(MainFields::ShipStateField)
                 .get()},
            {"ShipUpgrade", ship.ShipUpgrade(),
             Services()
                 .Resolve<Game::Services::ServiceTourist::ShipUpgradeParameter>(MainFields::ShipUpgradeField)
                 .get()},
            {"ShipArrivalSpan", ship.ShipArrivalSpan(),
             Value<Game::Utils::TimeSpan>(MainFields::ShipArrivalSpanField).get()},
            {"TouristsUnloadRevenue", ship.TouristUnloadRevenue(),
             Value<Game::Utils::BigInteger>(MainFields::TouristsUnloadRevenueField).get()},
            {"UserRevenueCoins", ship.UserRevenueCoins(), Coins()},
            {"AtlasMega", ship.AtlasMega(), Atlas()},
            {"Messages", ship.Messages(), Messages()},
            {"Vibration", ship.Vibration(), Services().Resolve<Platform::VibrationService>().get()},
            {"PlayerStatLevel", ship.PlayerStatLevel(), PlayerStatLevel()},
            {"Analytics", ship.Analytics(), Analytics()},
            {"UITutorial", ship.Tutorial(), Tutorial()},
        });
    ASSERT_TRUE(ship.GetActiveCity());
    EXPECT_EQ(ship.GetActiveCity()(), world.ActiveCity());
    ExpectEachIsSet("UIHud.Ship", {{"Tourist", ship.Ship() != nullptr},
                                   {"PremiumTourists", ship.PremiumTourists() != nullptr},
                                   {"BusAnimation", ship.BusAnimation() != nullptr}});
    // The HUD's copy of the multiplier must agree with the configuration. The premium tourists
    // window is held to the same number in its own test, so both show one factor. The comparison
    // allows for float rounding.
    EXPECT_FLOAT_EQ(ship.TouristUnloadMultiplier(), Conf().TouristUnloadVIPMultiplier());
}

// Covers the building window together with the reward window it leads to. Both are taken from the
// scene first, because one is the expected value of a row in the other's table.
TEST_F(WiringTest, TheBuildingWindowsHoldTheSharedValuesAndServices) {
    const Game::UI::UIBuilding& building = *mRig.Content().Building.Window;
    // Kept as a reference so that its address can stand as the expected instance: the building
    // window must hold this very window and not another of the same type.
    const Game::UI::UIBuildingLevelReward& reward = *mRig.Content().BuildingLevelReward.Window;
    ExpectEachIsTheSharedOne(
        "UIBuilding",
        {
            {"AtlasMega", building.AtlasMega(), Atlas()},
            {"UserRevenueCoins", building.UserRevenueCoins(), Coins()},
            {"UserRevenueBucks", building.UserRevenueBucks(), Bucks()},
            {"SoundsPlayer", building.GetSoundsPlayer(), Sounds()},
            {"Analytics", building.Analytics(), Analytics()},
            {"WorldService", building.WorldService(), World()},
            {"UITutorial", building.UITutorial(), Tutorial()},
            {"UIBuildingLevelReward", building.BuildingLevelReward(), &reward},
            {"ServiceTourist", building.ServiceTourist(),
             Services().Resolve<Game::Services::ServiceTourist>().get()},
            {"BuildingLevel", building.BuildingLevel(), Value<int>(MainFields::BuildingLevelField).get()},
        });
    // Each of these has an interface type of its own here, so only its presence is checked. The
    // building window's mediator is examined further in the interstitial test, which compares its
    // chance and makes sure that it is not shared.
    ExpectEachIsSet("UIBuilding", {{"Level", building.Level() != nullptr},
                                   {"AdMediator", building.AdMediator() != nullptr}});

    ExpectEachIsTheSharedOne("UIBuildingLevelReward",
                             {
                                 {"AtlasMega", reward.AtlasMega(), Atlas()},
                                 {"UserRevenueCoins", reward.UserRevenueCoins(), Coins()},
                                 {"UserRevenueBucks", reward.UserRevenueBucks(), Bucks()},
                                 {"SoundsPlayer", reward.GetSoundsPlayer(), Sounds()},
                                 {"WorldService", reward.WorldService(), World()},
                                 {"Messages", reward.Messages(), Messages()},
                                 {"Tasks", reward.Tasks(), TaskCounters()},
                                 {"Analytics", reward.Analytics(), Analytics()},
                                 {"Popups", reward.Popups(), Popups()},
                             });
    ExpectEachIsSet("UIBuildingLevelReward", {{"Level", reward.Level() != nullptr},
                                              {"OfflineField", reward.OfflineField() != nullptr},
                                              {"AdMediator", reward.RewardedAd() != nullptr}});
    // The rewards come from the configuration and are compared by their own equality, so a window
    // filled with some other list fails even though all its pointers are right.
    EXPECT_EQ(reward.ModelBuildingLevelRewards(), Conf().ModelBuildingLevelRewards());
}

// Both windows hold the toast, the counters and the world, yet each is filled separately, so each
// gets a complete table of its own.
TEST_F(WiringTest, TheLevelUpAndUpgradeWindowsHoldTheSharedValuesAndServices) {
    const Game::UI::UIExperience& levelUp = *mRig.Content().LevelUp.Window;
    // PlayerStatLevel is expected to be the container's model here, where the HUD and the shop are
    // compared with what the board holds.
    ExpectEachIsTheSharedOne("UIExperience",
                             {
                                 {"UserRevenueCoins", levelUp.UserRevenueCoins(), Coins()},
                                 {"UserRevenueBucks", levelUp.UserRevenueBucks(), Bucks()},
                                 {"SoundsPlayer", levelUp.GetSoundsPlayer(), Sounds()},
                                 {"Analytics", levelUp.Analytics(), Analytics()},
                                 {"PlayerStatLevel", levelUp.PlayerStatLevel(),
                                  Services().Resolve<Game::Services::ModelPlayerStatLevel>().get()},
                                 {"Messages", levelUp.Messages(), Messages()},
                                 {"RewLevelUpStartLevel", levelUp.RewLevelUpStartLevel(),
                                  Value<int>(MainFields::RewLevelUpStartLevelField).get()},
                                 {"Tasks", levelUp.Tasks(), TaskCounters()},
                                 {"UITutorial", levelUp.Tutorial(), Tutorial()},
                                 {"WorldService", levelUp.WorldService(), World()},
                             });
    ExpectEachIsSet("UIExperience", {{"AdMediator", levelUp.RewardedAd() != nullptr}});

    const Game::UI::UIUpgrade& upgrade = *mRig.Content().Upgrade.Window;
    ExpectEachIsTheSharedOne("UIUpgrade", {
                                              {"Analytics", upgrade.Analytics(), Analytics()},
                                              {"Messages", upgrade.Messages(), Messages()},
                                              {"SoundsPlayer", upgrade.GetSoundsPlayer(), Sounds()},
                                              {"AtlasMega", upgrade.AtlasMega(), Atlas()},
                                              {"Tasks", upgrade.Tasks(), TaskCounters()},
                                              {"WorldService", upgrade.WorldService(), World()},
                                              {"UserRevenueBucks", upgrade.UserRevenueBucks(), Bucks()},
                                          });
    // Only presence is checked; the test of the video offers later looks behind this pointer and
    // makes sure that its mediator is not shared with another window.
    ExpectEachIsSet("UIUpgrade", {{"AdMediator", upgrade.RewardedAd() != nullptr}});
}

// Groups three windows with few collaborators. Each is checked in full before the next, and as the
// expectations are not fatal, a failure in one does not hide those in the others.
TEST_F(WiringTest, TheOfflineSpeedAndSettingsWindowsHoldTheSharedValuesAndServices) {
    const Game::UI::UIEarnings& earnings = *mRig.Content().Earnings.Window;
    ExpectEachIsTheSharedOne(
        "UIEarnings", {
                          {"UserRevenueCoins", earnings.UserRevenueCoins(), Coins()},
                          {"UserRevenueBucks", earnings.UserRevenueBucks(), Bucks()},
                          {"OfflineEarningsReward", earnings.OfflineEarningsReward(),
                           Value<Platform::Utils::BigDecimal>(MainFields::OfflineEarningsRewardField).get()},
                          {"SoundsPlayer", earnings.GetSoundsPlayer(), Sounds()},
                          {"Analytics", earnings.Analytics(), Analytics()},
                          {"Messages", earnings.Messages(), Messages()},
                          {"Tasks", earnings.Tasks(), TaskCounters()},
                      });
    ExpectEachIsSet("UIEarnings", {{"AdMediator", earnings.RewardedAd() != nullptr}});
    // Compares the offline earnings models by their own equality, as they are configuration and
    // not an instance whose address is shared.
    EXPECT_EQ(earnings.OfflineEarnings(), Conf().ModelEarningses());

    const Game::UI::UISpeed& speed = *mRig.Content().Speed.Window;
    ExpectEachIsTheSharedOne("UISpeed", {
                                            {"UserRevenueBucks", speed.UserRevenueBucks(), Bucks()},
                                            {"SoundsPlayer", speed.GetSoundsPlayer(), Sounds()},
                                            {"Analytics", speed.Analytics(), Analytics()},
                                            {"Messages", speed.Messages(), Messages()},
                                            {"Tasks", speed.Tasks(), TaskCounters()},
                                        });
    ExpectEachIsSet("UISpeed", {{"AdMediator", speed.RewardedAd() != nullptr}});

    // The sound and music switches are both bool parameters, so exchanging them would compile and
    // would show only in the two rows that name their keys.
    const Game::UI::UISettings& settings = *mRig.Content().Settings.Window;
    ExpectEachIsTheSharedOne(
        "UISettings", {
                          {"Analytics", settings.Analytics(), Analytics()},
                          {"SoundsPlayer", settings.GetSoundsPlayer(), Sounds()},
                          {"IsSoundEnabled", settings.SoundEnabled(), Flag(MainFields::IsSoundEnabledField)},
                          {"IsMusicEnabled", settings.MusicEnabled(), Flag(MainFields::IsMusicEnabledField)},
                      });
}

// The shop window is checked here in full; the earlier test with the board looks only at what
// those two have in common.
TEST_F(WiringTest, TheShopTaskAndClaimWindowsHoldTheSharedValuesAndServices) {
    const Game::UI::UIShop& shop = *mRig.Content().Shop.Window;
    // ActiveCity is the shared parameter itself here, unlike in the HUD, which asks a callable for
    // the city. The row can therefore compare addresses and does not need to know which city is
    // active.
    ExpectEachIsTheSharedOne(
        "UIShop",
        {
            {"ActiveCity", shop.ActiveCity(), Value<Game::Config::City>(MainFields::ActiveCityField).get()},
            {"AtlasMega", shop.AtlasMega(), Atlas()},
            {"UserBuildingLevelOffset", shop.UserBuildingLevelOffset(),
             Value<int>(MainFields::UserBuildingLevelMaxOffsetField).get()},
            {"UserRevenueCoins", shop.UserRevenueCoins(), Coins()},
            {"UserRevenueBucks", shop.UserRevenueBucks(), Bucks()},
            {"UpdatedFields", shop.UpdatedFields(),
             Value<Game::Views::FieldList>(MainFields::UpdatedFieldsField).get()},
            {"ShopService", shop.ShopService(), Services().Resolve<Game::UI::UIShopService>().get()},
            {"Tasks", shop.Tasks(), TaskCounters()},
            {"ShopState", shop.ShopState(),
             Value<Game::UI::UIShopService::Entries>(MainFields::ShopStateField).get()},
            {"SoundsPlayer", shop.GetSoundsPlayer(), Sounds()},
            {"Analytics", shop.Analytics(), Analytics()},
            {"PlayerStatLevel", shop.PlayerStatLevel(), PlayerStatLevel()},
            {"Messages", shop.Messages(), Messages()},
            {"WorldService", shop.WorldService(), World()},
        });
    ExpectEachIsSet("UIShop", {{"AdMediator", shop.AdMediator() != nullptr}});
    EXPECT_EQ(shop.Ships(), Conf().ModelShips());

    // The Tasks row expects the service, not the counters that the other windows list under the
    // same name. UserLevel has no key of its own in the table: its expected address comes from the
    // world's accessor. DragDrop is taken from the board, so the window must hold the board's own
    // control.
    const Game::UI::UITask& tasks = *mRig.Content().Tasks.Window;
    ExpectEachIsTheSharedOne(
        "UITask", {
                      {"Atlas", tasks.AtlasMega(), Atlas()},
                      {"Tasks", tasks.Tasks(), Tasks()},
                      {"UserLevel", tasks.UserLevel(),
                       Services().Resolve<Game::Services::WorldService>()->GetCurrentUserLevel().get()},
                      {"UserRevenueBucks", tasks.UserRevenueBucks(), Bucks()},
                      {"UserRevenueCoins", tasks.UserRevenueCoins(), Coins()},
                      {"SoundsPlayer", tasks.GetSoundsPlayer(), Sounds()},
                      {"DragDrop", tasks.DragDrop(), mRig.Level().DragDrop()},
                      {"Analytics", tasks.Analytics(), Analytics()},
                      {"Popups", tasks.Popups(), Popups()},
                  });

    const Game::UI::UIClaim& claim = *mRig.Content().Claim.Window;
    ExpectEachIsTheSharedOne("UIClaim", {
                                            {"UserRevenueCoins", claim.UserRevenueCoins(), Coins()},
                                            {"UserRevenueBucks", claim.UserRevenueBucks(), Bucks()},
                                            {"SoundsPlayer", claim.GetSoundsPlayer(), Sounds()},
                                        });
}

// Most of these windows lead to one another: the reward and the completed city both hold the map.
// Their UIMap rows expect the scene's map window, which is itself checked in this test.
TEST_F(WiringTest, TheCityWindowsAndOffersHoldTheSharedValuesAndServices) {
    const Game::UI::UINotEnoughCoins& offer = *mRig.Content().NotEnoughCoins.Window;
    ExpectEachIsTheSharedOne("UINotEnoughCoins", {
                                                     {"BuksGoldenBoxesCost", offer.BuksGoldenBoxesCost(),
                                                      Value<int>(MainFields::BuksGoldenBoxesCostField).get()},
                                                     {"UserRevenueCoins", offer.UserRevenueCoins(), Coins()},
                                                     {"UserRevenueBucks", offer.UserRevenueBucks(), Bucks()},
                                                     {"Analytics", offer.Analytics(), Analytics()},
                                                     {"Tasks", offer.Tasks(), TaskCounters()},
                                                     {"Messages", offer.Messages(), Messages()},
                                                     {"SoundsPlayer", offer.GetSoundsPlayer(), Sounds()},
                                                 });
    // The box generator is a callable standing for the board, so the cast checks that it is set
    // without calling it, which keeps the test from asking for a box.
    ExpectEachIsSet("UINotEnoughCoins", {{"Level", static_cast<bool>(offer.GetBoxGenerator())},
                                         {"AdMediator", offer.RewardedAd() != nullptr}});

    const Game::UI::UIMap& map = *mRig.Content().Map.Window;
    // The two first-opened flags are bool parameters of one type, one for each city, so the keys
    // in the rows are what keeps them apart.
    ExpectEachIsTheSharedOne("UIMap", {
                                          {"SoundsPlayer", map.GetSoundsPlayer(), Sounds()},
                                          {"WorldService", map.WorldService(), World()},
                                          {"Analytics", map.Analytics(), Analytics()},
                                          {"FirstTimeLondonOpened", map.FirstTimeLondonOpened(),
                                           Flag(MainFields::FirstTimeLondonOpenedField)},
                                          {"FirstTimeTokyoOpened", map.FirstTimeTokyoOpened(),
                                           Flag(MainFields::FirstTimeTokyoOpenedField)},
                                          {"Messages", map.Messages(), Messages()},
                                          {"AtlasMega", map.AtlasMega(), Atlas()},
                                          {"Popups", map.Popups(), Popups()},
                                      });
    // The map reaches the tutorial through a callable to be run later, not through a pointer. It
    // is only tested for being set, as calling it would act on the tutorial.
    ExpectEachIsSet("UIMap", {{"UITutorial", static_cast<bool>(map.OnDisposed())}});
    EXPECT_EQ(map.NewCityRewards(), Conf().NewCityRewards().Rewards);

    const Game::UI::UINewCityReward& reward = *mRig.Content().NewCityReward.Window;
    ExpectEachIsTheSharedOne("UINewCityReward", {
                                                    {"AtlasMega", reward.AtlasMega(), Atlas()},
                                                    {"UserRevenueCoins", reward.UserRevenueCoins(), Coins()},
                                                    {"UserRevenueBucks", reward.UserRevenueBucks(), Bucks()},
                                                    {"SoundsPlayer", reward.GetSoundsPlayer(), Sounds()},
                                                    {"Messages", reward.Messages(), Messages()},
                                                    {"Tasks", reward.Tasks(), TaskCounters()},
                                                    {"UIMap", reward.Map(), Map()},
                                                    {"Analytics", reward.Analytics(), Analytics()},
                                                });
    ExpectEachIsSet("UINewCityReward", {{"AdMediator", reward.RewardedAd() != nullptr}});

    const Game::UI::UIPremiumTourists& premium = *mRig.Content().PremiumTourists.Window;
    ExpectEachIsTheSharedOne(
        "UIPremiumTourists",
        {
            {"TouristsUnloadRevenue", premium.TouristsUnloadRevenue(),
             Value<Game::Utils::BigInteger>(MainFields::TouristsUnloadRevenueField).get()},
            {"SoundsPlayer", premium.GetSoundsPlayer(), Sounds()},
            {"Analytics", premium.Analytics(), Analytics()},
            {"Messages", premium.Messages(), Messages()},
            {"UserRevenueBucks", premium.UserRevenueBucks(), Bucks()},
        });
    // The ship is seen through a view of its own here, so its presence is all this row can show;
    // the multiplier below is checked by value.
    ExpectEachIsSet("UIPremiumTourists", {{"ServiceTourist", premium.Ship() != nullptr},
                                          {"AdMediator", premium.RewardedAd() != nullptr}});
    EXPECT_FLOAT_EQ(premium.TouristUnloadMultiplier(), Conf().TouristUnloadVIPMultiplier());

    const Game::UI::UICityCompleted& completed = *mRig.Content().CityCompleted.Window;
    ExpectEachIsTheSharedOne("UICityCompleted", {
                                                    {"AtlasMega", completed.AtlasMega(), Atlas()},
                                                    {"SoundsPlayer", completed.GetSoundsPlayer(), Sounds()},
                                                    {"UIMap", completed.Map(), Map()},
                                                    {"WorldService", completed.WorldService(), World()},
                                                    {"Analytics", completed.Analytics(), Analytics()},
                                                    {"Popups", completed.Popups(), Popups()},
                                                    {"Vibration", completed.Vibration(),
                                                     Services().Resolve<Platform::VibrationService>().get()},
                                                });
    // Another callable that stands for the tutorial, tested for being set and not run.
    ExpectEachIsSet("UICityCompleted", {{"UITutorial", static_cast<bool>(completed.NewCityTutorial())}});

    const Game::UI::UIConfirmClose& confirm = *mRig.Content().ConfirmClose.Window;
    ExpectEachIsTheSharedOne("UIConfirmClose", {{"SoundsPlayer", confirm.GetSoundsPlayer(), Sounds()}});
    // The window gets a save action and not the storage service itself. The cast checks that the
    // action exists, and the test does not run it.
    ExpectEachIsSet("UIConfirmClose", {{"ServiceStorage", static_cast<bool>(confirm.GetSave())}});
}

TEST_F(WiringTest, TheTutorialAndTheToastHoldTheSharedValuesAndServices) {
    const Game::UI::UITutorial& tutorial = *mRig.Content().Tutorial.Tutorial;
    // A group of eight pointers to bool parameters. Any two could be exchanged without a compile
    // error, so the table below pairs every one of them with its own key.
    const Game::UI::UITutorial::Flags& flags = tutorial.GetFlags();
    ExpectEachIsTheSharedOne(
        "UITutorial",
        {
            {"IsTutorialPassed", flags.TutorialPassed, Flag(MainFields::TutorialPassedField)},
            {"IsTutorialShopPassed", flags.TutorialShopPassed, Flag(MainFields::TutorialShopPassedField)},
            {"IsTutorialXSpeedPassed", flags.TutorialXSpeedPassed,
             Flag(MainFields::TutorialXSpeedPassedField)},
            {"IsTutorialCityAvailablePassed", flags.TutorialCityAvailablePassed,
             Flag(MainFields::TutorialCityAvailabledPassedField)},
            {"TutorialFirstTouristArrivedDone", flags.TutorialFirstTouristArrivedDone,
             Flag(MainFields::TutorialFirstTouristArrivedDoneField)},
            {"TutorialFirstOfflinePassed", flags.TutorialFirstOfflinePassed,
             Flag(MainFields::TutorialFirstOfflinePassedField)},
            {"TutorialSecondShipSendDone", flags.TutorialSecondShipSendDone,
             Flag(MainFields::TutorialSecondShipSendDoneField)},
            {"TutorialActive", flags.TutorialActive, Flag(MainFields::TutorialActiveField)},
            {"Level", tutorial.Level(), &mRig.Level()},
            {"Popups", tutorial.Popups(), Popups()},
            {"UIMap", tutorial.Map(), Map()},
            {"Analytics", tutorial.Analytics(), Analytics()},
        });
    ExpectEachIsSet("UITutorial", {{"TextAnimator", tutorial.TextAnimator() != nullptr}});

    // The toast's one hook is the analytics integration.
    const Game::UI::UIMessage& messages = *mRig.Content().Toast.Messages;
    // Fatal because the next line takes the first hook, and front() on an empty vector is
    // undefined behaviour. Requiring exactly one also catches a hook registered twice.
    ASSERT_EQ(messages.Hooks().size(), 1u);
    ExpectEachIsTheSharedOne("UIMessage", {{"Hooks[0]", messages.Hooks().front(), Analytics()}});
}

// Goes one step further than the window tests, which only ask whether an offer is there. It opens
// each of the nine offers and checks that a mediator stands behind it, that it is not an
// interstitial and that no earlier offer uses it.
TEST_F(WiringTest, EveryVideoOfferHasAMediatorOfItsOwn) {
    const Game::Scenes::SceneContent& scene = mRig.Content();
    const std::vector<std::pair<const char*, const Game::UI::IShopRewardedAd*>> offers = {
        {"UIShopService", Services().Resolve<Game::UI::UIShopService>()->AdMediator()},
        {"UIEarnings", scene.Earnings.Window->RewardedAd()},
        {"UISpeed", scene.Speed.Window->RewardedAd()},
        {"UIExperience", scene.LevelUp.Window->RewardedAd()},
        {"UIUpgrade", scene.Upgrade.Window->RewardedAd()},
        {"UINotEnoughCoins", scene.NotEnoughCoins.Window->RewardedAd()},
        {"UIBuildingLevelReward", scene.BuildingLevelReward.Window->RewardedAd()},
        {"UINewCityReward", scene.NewCityReward.Window->RewardedAd()},
        {"UIPremiumTourists", scene.PremiumTourists.Window->RewardedAd()},
    };
    // The mediators met so far, in the order of the offers. They are borrowed pointers, used only
    // to recognise a repeat.
    std::vector<const Platform::Advertise::AdMediator*> mediators;
    for (const auto& [window, offer] : offers) {
        // The offers are held as an interface, and the mediator can be read only from the concrete
        // placement. The cast gives null both for an empty offer and for one of another type, so
        // the check after it covers the two cases.
        const auto* placement = dynamic_cast<const Game::UI::RewardedPlacement*>(offer);
        ASSERT_NE(placement, nullptr) << window << " offers no rewarded video";
        ASSERT_NE(placement->Mediator(), nullptr) << window << "'s video has no mediator";
        // The chance is optional, and a mediator for a rewarded video carries none: the player
        // asks for the video, so there is nothing to draw. The interstitial test below requires
        // the opposite.
        EXPECT_FALSE(placement->Mediator()->Chance().has_value()) << window << "'s video is an interstitial";
        // Searches before the pointer is added, since otherwise each mediator would find itself.
        // With mediators A, B, A the first two pass and the third is reported with its window's
        // name.
        EXPECT_EQ(std::find(mediators.begin(), mediators.end(), placement->Mediator()), mediators.end())
            << window << " shares its mediator";
        mediators.push_back(placement->Mediator());
    }
}

// Covers the five interstitials: two belong to windows and three to the board's ad plugin. The
// chances handed out by LocalAnalytics run from 0.1 to 0.5 with no two alike, so a placement made
// with another's key shows a different number.
TEST_F(WiringTest, EveryInterstitialIsDrawnAtTheChanceOfItsKey) {
    // Gets from the field's interface to the platform mediator behind it. A null argument or
    // another implementation gives null, which the loop below reports as a missing interstitial
    // instead of dereferencing it.
    const auto mediatorOf = [](const Game::Plugins::ViewLevel::IInterstitialMediator* interstitial) {
        const auto* mediator = dynamic_cast<const Game::Scenes::FieldInterstitialMediator*>(interstitial);
        return mediator != nullptr ? mediator->Mediator() : nullptr;
    };
    const Game::Plugins::ViewLevel::AdPlugin* plugin = nullptr;
    // The board lists its plugins by their common base, so the ad plugin is found by its type. The
    // pointer is borrowed from the list and stays valid only while the board keeps the plugin.
    for (const auto& listed : mRig.Level().Plugins().Plugins()) {
        if (const auto* ads = dynamic_cast<const Game::Plugins::ViewLevel::AdPlugin*>(listed.get())) {
            plugin = ads;
        }
    }
    // Stops the test if the board has no ad plugin, because three of the placements below are read
    // through this pointer.
    ASSERT_NE(plugin, nullptr);
    const std::vector<
        std::tuple<const char*, const Game::Plugins::ViewLevel::IInterstitialMediator*, const char*>>
        placements = {
            {"UIBuilding", mRig.Content().Building.Window->AdMediator(),
             MainFields::InterNewHouseChanceField},
            {"UIShop", mRig.Content().Shop.Window->AdMediator(), MainFields::InterShopChanceField},
            {"AdPlugin unpacking", plugin->AdMediatorOnUnpacked(), MainFields::InterBoxOpenChanceField},
            {"AdPlugin merging", plugin->AdMediatorOnMerged(), MainFields::InterMergeChanceField},
            {"AdPlugin trashing", plugin->AdMediatorOnTrashed(), MainFields::InterDeleteChanceField},
        };
    std::vector<const Platform::Advertise::AdMediator*> mediators;
    for (const auto& [user, interstitial, key] : placements) {
        const Platform::Advertise::AdMediator* mediator = mediatorOf(interstitial);
        ASSERT_NE(mediator, nullptr) << user << " has no interstitial";
        // Must come before the chance is read: dereferencing an empty optional is undefined
        // behaviour, so this check is fatal and not merely recorded.
        ASSERT_TRUE(mediator->Chance().has_value()) << user << "'s interstitial has no chance";
        // The expected number is read from the parameter under the placement's key and not written
        // out here, so the test follows whatever the start-up stored there. Both are floats, and
        // the comparison allows for rounding in the last places.
        EXPECT_FLOAT_EQ(*mediator->Chance(), Value<float>(key)->Value())
            << user << " is not drawn at " << key;
        // Two placements could have different keys and still share one mediator by mistake in the
        // wiring; the search over those already seen reports that by name.
        EXPECT_EQ(std::find(mediators.begin(), mediators.end(), mediator), mediators.end())
            << user << " shares its mediator";
        mediators.push_back(mediator);
    }
}

// The whole sequence of 18 windows is compared, beginning with the load window and ending with the
// close confirmation. Adding a window to the scene means adding it here at the place where it
// registers.
TEST_F(WiringTest, TheWindowsRegisterInTheirFixedOrder) {
    const Game::Scenes::SceneContent& scene = mRig.Content();
    // All entries are converted to the common window interface, as in the list built from the
    // popups, so both sides compare the same kind of pointer.
    const std::vector<const Game::UI::Windows::IWindow*> expected = {
        scene.LoadWindow,
        scene.Hud.Window,
        scene.Earnings.Window,
        scene.Building.Window,
        scene.LevelUp.Window,
        scene.Shop.Window,
        scene.Speed.Window,
        scene.Settings.Window,
        scene.Tasks.Window,
        scene.Upgrade.Window,
        scene.NotEnoughCoins.Window,
        scene.Claim.Window,
        scene.Map.Window,
        scene.BuildingLevelReward.Window,
        scene.NewCityReward.Window,
        scene.PremiumTourists.Window,
        scene.CityCompleted.Window,
        scene.ConfirmClose.Window,
    };
    const Game::UI::Windows::Popups& popups = *mRig.GetMain().GetPopups();
    // Copies the registered pointers in iteration order, so that the two lists can be compared as
    // vectors. A missing, additional or repeated window changes the length, and two exchanged ones
    // differ in position; either way the test fails.
    const std::vector<const Game::UI::Windows::IWindow*> registered(popups.begin(), popups.end());
    EXPECT_EQ(registered, expected);
}

} // namespace
