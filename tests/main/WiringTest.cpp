// How the composition root wires the game: which services it makes and in
// what order, and that every collaborator a service or the board is handed is
// the one instance the rest of the game shares.
#include "GameRig.h"
#include "core/Container.h"
#include "core/MainFields.h"
#include "engine/MemoryPreferenceStore.h"
#include "field/ViewLevel.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "main/Main.h"
#include "platform/Integration.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/MemoryEventRecorder.h"
#include "services/ServiceNotification.h"
#include "services/ServiceOfflineBuildings.h"
#include "services/ServiceOfflineEarning.h"
#include "services/ServiceTimer.h"
#include "services/ServiceTourist.h"
#include "services/WorldService.h"
#include "ui/UIShop.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Container;
using Game::MainFields;

std::function<Platform::Integration::AnalyticsSdks()> LocalAnalytics() {
    using namespace Platform::Analytics;
    return [] {
        auto events = std::make_shared<MemoryEventRecorder>();
        // Answered at once on the main thread: the start-up never waits on a thread.
        LocalAnalyticsSdk::Options options;
        options.Inline = true;
        return Platform::Integration::AnalyticsSdks{std::make_unique<LocalAnalyticsSdk>(options, events),
                                                    std::make_shared<LocalAttributionSdk>(events)};
    };
}

class WiringTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mRig.StartUp()); }

    Container& Services() { return *mRig.GetMain().GetContainer(); }
    template <class T> std::shared_ptr<Game::Utils::Parameter<T>> Value(const char* key) {
        return Services().Resolve<Game::Utils::Parameter<T>>(key);
    }

    Engine::MemoryPreferenceStore mStore;
    Testing::GameRig mRig{mStore, Testing::GameRig::DefaultSeed, LocalAnalytics()};
};

// One collaborator as its user holds it, beside the instance the table names.
struct Held {
    std::string Member;
    const void* Actual;
    const void* Expected;
};

void ExpectEachIsTheSharedOne(const std::string& user, const std::vector<Held>& rows) {
    for (const Held& row : rows) {
        EXPECT_NE(row.Actual, nullptr) << user << "." << row.Member << " is left empty";
        EXPECT_EQ(row.Actual, row.Expected) << user << "." << row.Member << " is not the shared instance";
    }
}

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
    for (const std::string& key : Services().CreationOrder()) {
        if (std::find(typed.begin(), typed.end(), key) != typed.end()) {
            made.push_back(key);
        }
    }
    EXPECT_EQ(made, typed);
    // Every entry is made once, however often it is resolved afterwards.
    std::vector<std::string> all = Services().CreationOrder();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST_F(WiringTest, TheShipAndTheOfflineServicesHoldTheSharedValuesAndServices) {
    Container& c = Services();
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
    EXPECT_NE(ship->Analytics, nullptr);

    const auto earning = c.Resolve<Game::Services::ServiceOfflineEarning>();
    const auto boxes = c.Resolve<Game::Services::ServiceOfflineBuildings>();
    const auto saveTime = Value<Game::Utils::DateTime>(MainFields::SaveTimeField);
    const auto tutorialPassed = Value<bool>(MainFields::TutorialPassedField);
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
    EXPECT_EQ(earning->Level, boxes->Level);
    EXPECT_NE(earning->Popups, nullptr);
    EXPECT_NE(c.Resolve<Game::Services::ServiceNotification>()->Sender, nullptr);
}

TEST_F(WiringTest, TheBoardAndTheShopShareTheBalancesAndTheBoardHasEveryCollaborator) {
    Game::Views::ViewLevel& level = mRig.Level();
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
    const std::vector<std::pair<const char*, bool>> present = {
        {"Factory", level.Factory() != nullptr},
        {"Tasks", level.Tasks() != nullptr},
        {"DragDrop", level.DragDrop() != nullptr},
        {"Popups", level.Popups() != nullptr},
        {"TimerX", level.TimerX() != nullptr},
        {"SoundsPlayer", level.SoundsPlayer() != nullptr},
        {"Analytics", level.Analytics() != nullptr},
        {"PlayerStatLevel", level.PlayerStatLevel() != nullptr},
        {"WorldService", level.WorldService() != nullptr},
    };
    for (const auto& [member, isSet] : present) {
        EXPECT_TRUE(isSet) << "ViewLevel." << member << " is left empty";
    }
    EXPECT_FALSE(level.ModelFields().empty());
    EXPECT_FALSE(level.ModelGenerators().empty());

    const Game::UI::UIShop& shop = *mRig.Content().Shop.Window;
    EXPECT_EQ(shop.UserRevenueCoins().get(), coins.get());
    EXPECT_EQ(shop.ShopState().get(),
              Value<Game::UI::UIShopService::Entries>(MainFields::ShopStateField).get());
    EXPECT_EQ(shop.ShopService(), Services().Resolve<Game::UI::UIShopService>().get());
    EXPECT_EQ(shop.AtlasMega().get(), level.AtlasMega().get());
    EXPECT_NE(shop.Analytics(), nullptr);
}

} // namespace
