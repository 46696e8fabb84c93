// The composition root's factories for the tourist ship and what it needs:
// the reminder plan and the level statistics.
#include "main/Main.h"
#include "core/config/ServiceConf.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Binding.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "engine/SpriteAtlas.h"
#include "platform/haptics/VibrationService.h"
#include "platform/Integration.h"
#include "platform/notifications/PushSender.h"
#include "scene/HudShipAdapter.h"
#include "scene/PlayerStatLevelAdapter.h"
#include "core/PauseDetector.h"
#include "engine/DeviceInfo.h"
#include "services/ModelPlayerStatLevel.h"
#include "services/ServiceNotification.h"
#include "services/ServiceTourist.h"
#include "services/WorldService.h"
#include "ui/HudShipControls.h"

#include <memory>

namespace Game {

// Registers the factory for the reminder plan. The clock, the configured notifications and the
// hub's sender are all fetched inside the factory, so they are needed when it runs and not at this
// call. It captures this, so it must not run once Main is gone.
void Main::PrepareNotificationService() {
    mContainer->Register<Services::ServiceNotification>([this](Container& c) {
        auto plan = std::make_shared<Services::ServiceNotification>(LocalNow());
        // The plan is filled through its public fields after construction, so nothing may use it
        // before the factory returns.
        plan->AvailableNotification = c.Resolve<Services::ServiceConf>()->Notifications();
        plan->Sender = Hub().LocalNotifications();
        return plan;
    });
}

// Counts a return to the game as an opening: each change to "not paused" makes the plan report. In
// the editor it leaves before subscribing, so nothing is reported there. A null Device is taken as
// a real device and does subscribe.
void Main::ReportNotificationOpenings() {
    if (mReferences.Device != nullptr && mReferences.Device->IsEditor()) {
        return;
    }
    // The callback copies this pointer, so the plan stays alive for as long as the callback is
    // held.
    std::shared_ptr<Services::ServiceNotification> plan = mContainer->Resolve<Services::ServiceNotification>();
    // The result is stored in a member because the subscription has to last beyond this call.
    mNotificationOpenings = mContainer->Resolve<Services::PauseDetector>()->OnPausedChanged([plan](bool isPaused) {
        if (!isPaused) {
            plan->ReportOpening();
        }
    });
}

// This factory captures nothing and resolves nothing, so its place among the other registrations
// does not matter. Both the ship service and the adapter from PlayerStatLevel are built over this
// type.
void Main::PreparePlayerStats() {
    mContainer->Register<Services::ModelPlayerStatLevel>(
        [](Container&) { return std::make_shared<Services::ModelPlayerStatLevel>(); });
}

// Registers the factory that wires the tourist ship: configuration values first, then the
// parameters found by type and field name, then three services found by type alone. PrepareHudShip
// looks up several of the same parameters under the same fields, so that the service and the HUD
// work on shared values; a changed field must be changed in both.
void Main::PrepareTouristService() {
    mContainer->Register<Services::ServiceTourist>([this](Container& c) {
        auto ship = std::make_shared<Services::ServiceTourist>(LocalNow());
        // The reference does not own the configuration, so it relies on another owner, such as the
        // container, until the factory returns.
        const Services::ServiceConf& conf = *c.Resolve<Services::ServiceConf>();
        ship->Ships = conf.ModelShips();
        ship->TouristOfflineCoef = conf.TouristOfflineCoef();
        ship->TouristArrivedCoinsCoef = conf.TouristArrivedCoinsCoef();
        ship->UserRevenueCoins = c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField);
        // The income per second and the offline reward are BigDecimal parameters, while the coin
        // balance, the unload revenue and the tourists aboard are BigInteger. The type is part of
        // each lookup, so the two kinds must not be swapped.
        ship->UserRevenueCoinsSec =
            c.Resolve<Utils::Parameter<Platform::Utils::BigDecimal>>(UserRevenueCoinsSecField);
        ship->TouristUnloadRevenue = c.Resolve<Utils::Parameter<Utils::BigInteger>>(TouristsUnloadRevenueField);
        ship->ShipState = c.Resolve<Services::ServiceTourist::ShipStateParameter>(ShipStateField);
        ship->ShipUpgrade = c.Resolve<Services::ServiceTourist::ShipUpgradeParameter>(ShipUpgradeField);
        ship->ShipDepartureTime = c.Resolve<Utils::Parameter<Utils::DateTime>>(ShipDepartureTimeField);
        ship->ShipArrivalSpan = c.Resolve<Utils::Parameter<Utils::TimeSpan>>(ShipArrivalSpanField);
        ship->ShipJourneyCount = c.Resolve<Utils::Parameter<int>>(ShipJourneyCountField);
        ship->TouristsOnShipAmount = c.Resolve<Utils::Parameter<Utils::BigInteger>>(TouristsOnShipAmountField);
        ship->OfflineEarningsReward =
            c.Resolve<Utils::Parameter<Platform::Utils::BigDecimal>>(OfflineEarningsRewardField);
        ship->BuildingLevel = c.Resolve<Utils::Parameter<int>>(BuildingLevelField);
        ship->IsOfflineTouristIconClicked = c.Resolve<Utils::Parameter<bool>>(IsOfflineTouristIconClickedField);
        // The plan and the statistics come from the factories in PrepareNotificationService and
        // PreparePlayerStats, so both must be registered before this one runs.
        ship->Notification = c.Resolve<Services::ServiceNotification>();
        ship->World = c.Resolve<Services::WorldService>();
        ship->PlayerStatLevel = c.Resolve<Services::ModelPlayerStatLevel>();
        // Analytics joins in ConnectAnalytics, with the analytics service.
        return ship;
    });
}

// Makes the adapter on the first call and keeps it, so later callers share one object over the
// same statistics model. The first call resolves that model, so PreparePlayerStats has to come
// before it.
std::shared_ptr<Scenes::PlayerStatLevelAdapter> Main::PlayerStatLevel() {
    if (!mPlayerStatLevel) {
        mPlayerStatLevel =
            std::make_shared<Scenes::PlayerStatLevelAdapter>(mContainer->Resolve<Services::ModelPlayerStatLevel>());
    }
    return mPlayerStatLevel;
}

void Main::FollowNewBuildings() {
    // The new-building window writes the newest unlocked level when it shows;
    // without it the ship (which the level unlocks and upgrades) would only
    // come at the next launch. Never lowers a saved level.
    std::shared_ptr<Utils::Parameter<int>> unlocked = mContainer->Resolve<Utils::Parameter<int>>(BuildingLevelField);
    // The binding is kept in a member so that it outlives this call, and its callback shares
    // ownership of the saved level. That level is the same parameter the ship service gets as
    // BuildingLevel, so a raise here reaches the ship too.
    mBuildingLevelStandIn = Utils::Bind(mContainer->Resolve<Utils::Parameter<int>>(GlobalBuildingLevelField),
                                        [unlocked](const int& reached) {
                                            // With 4 saved, a reached level of 6 writes 6; a later
                                            // 5, or 6 again, writes nothing.
                                            if (reached > unlocked->Value()) {
                                                unlocked->SetValue(reached);
                                            }
                                        });
}

// Gives the HUD's ship controls the service behind an adapter, and beside it the very parameters
// the service was wired with. The services and parameters resolved here must therefore be
// registered before this call.
void Main::PrepareHudShip(UI::HudShipControls& ship) {
    Container& c = *mContainer;
    ship.SetShip(std::make_shared<Scenes::HudShipAdapter>(c.Resolve<Services::ServiceTourist>()));
    ship.SetShipState(c.Resolve<Services::ServiceTourist::ShipStateParameter>(ShipStateField));
    ship.SetShipUpgrade(c.Resolve<Services::ServiceTourist::ShipUpgradeParameter>(ShipUpgradeField));
    ship.SetShipArrivalSpan(c.Resolve<Utils::Parameter<Utils::TimeSpan>>(ShipArrivalSpanField));
    ship.SetTouristUnloadRevenue(c.Resolve<Utils::Parameter<Utils::BigInteger>>(TouristsUnloadRevenueField));
    ship.SetUserRevenueCoins(c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField));
    std::shared_ptr<Services::WorldService> world = c.Resolve<Services::WorldService>();
    // The city is asked for at each call and not captured, so the controls follow a change of
    // active city. The callback holds the world by shared pointer.
    ship.SetActiveCity([world] { return world->ActiveCity(); });
    // Without an atlas reference the field is not looked up at all, and the controls are left as
    // they were.
    if (mReferences.AtlasMega) {
        ship.SetAtlasMega(c.Resolve<const Engine::SpriteAtlas>(AtlasMegaField));
    }
    ship.SetMessages(mReferences.Messages);
    // The container holds it for the whole run.
    ship.SetVibration(c.Resolve<Platform::VibrationService>().get());
    ship.SetPlayerStatLevel(PlayerStatLevel());
    // The premium tourists' offer joins in RegisterCityWindows, the bus in
    // PrepareFieldAnimations, analytics in ConnectAnalytics.
}

} // namespace Game
