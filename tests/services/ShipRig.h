/*
 * Builds a ServiceTourist with its inputs and outputs held as shared parameters, so a test can
 * write an input, move the clock and read what the service did. The constructors fill or replace
 * the parameters first, and Wire then hands those same pointers to the service. Initialize is a
 * separate call, which leaves room to set values before the ship starts. From there Frames moves
 * the world's clock and its job runner together, and each published state is recorded with its
 * time. Save takes the values out again for another rig.
 */
#pragma once

// The tourist ship over a world with one city in play, the built-in ship
// ladder (or a given one), the reminder plan with a recording sender, the
// level statistics and a hand-moved clock that the frames advance.

#include "WorldRig.h"
#include "core/Container.h"
#include "core/MainFields.h"
#include "core/config/ServiceConf.h"
#include "core/models/ModelShip.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "platform/notifications/LoggingNotificator.h"
#include "services/ITouristAnalytics.h"
#include "services/ModelPlayerStatLevel.h"
#include "services/ServiceNotification.h"
#include "services/ServiceTourist.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Testing {

using Game::Models::ModelShip;
using Game::Services::ServiceTourist;
using Game::Utils::BigInteger;
using ShipStates = ServiceTourist::ShipStates;
using ShipEvents = ServiceTourist::ShipEvents;
using Results = ServiceTourist::Results;

// What a save keeps of the ship between two launches.
struct SavedTrip {
    // The field order matters: Save fills this struct by position.
    DateTime DepartureTime = DateTime::MinValue();
    int JourneyCount = 0;
    BigInteger Load = 0;
    int GlobalBuildingLevel = 3;
    int BuildingLevel = 3;
};

class CountingTouristAnalytics final : public Game::Services::ITouristAnalytics {
public:
    void OnTutorialTourist9IconClicked() override { ++IconClicks; }
    int IconClicks = 0;
};

// A ship with the numbers a test needs; the rest as the first built-in one.
inline ModelShip Ship(int level, int levelId, int tourists, int tripSeconds, float tripTimeCoef = 1.0f) {
    return ModelShip(level, "Ship " + std::to_string(level), "ship", "ship_big", levelId, tourists,
                     tripSeconds, tripTimeCoef, Game::Config::SoundType::Boat1);
}

struct ShipRig {
    // The values are set before Wire, so the service finds the saved trip in its parameters from
    // the moment it gets them.
    explicit ShipRig(SavedTrip saved = {},
                     std::vector<ModelShip> ships = Game::Services::ServiceConf::GetDefaultModelShip()) {
        World.GlobalBuildingLevel->SetValue(saved.GlobalBuildingLevel);
        BuildingLevel->SetValue(saved.BuildingLevel);
        DepartureTime->SetValue(saved.DepartureTime);
        JourneyCount->SetValue(saved.JourneyCount);
        Load->SetValue(saved.Load);
        Wire(std::move(ships));
    }

    // The ship on the named values of `values`, as the composition root
    // hands them out after the save's load, with the clock at `now`.
    ShipRig(Game::Container& values, DateTime now) {
        using F = Game::MainFields;
        World.Now = now;
        World.GlobalBuildingLevel = Named<int>(values, F::GlobalBuildingLevelField);
        // The world was given the old parameter when WorldRig was built, so it must get the new
        // one too; otherwise the rig and the world would follow different levels.
        World.World->SetGlobalBuildingLevel(World.GlobalBuildingLevel);
        // From here the members are swapped for the container's parameters, not written through.
        // This has to be done before Wire, which copies the pointers into the service; a later
        // swap would leave the service on the old ones.
        Coins = Named<BigInteger>(values, F::UserRevenueCoinsField);
        CoinsPerSecond = Named<Platform::Utils::BigDecimal>(values, F::UserRevenueCoinsSecField);
        UnloadRevenue = Named<BigInteger>(values, F::TouristsUnloadRevenueField);
        DepartureTime = Named<DateTime>(values, F::ShipDepartureTimeField);
        ArrivalSpan = Named<TimeSpan>(values, F::ShipArrivalSpanField);
        JourneyCount = Named<int>(values, F::ShipJourneyCountField);
        Load = Named<BigInteger>(values, F::TouristsOnShipAmountField);
        OfflineReward = Named<Platform::Utils::BigDecimal>(values, F::OfflineEarningsRewardField);
        BuildingLevel = Named<int>(values, F::BuildingLevelField);
        IconClicked = Named<bool>(values, F::IsOfflineTouristIconClickedField);
        Wire(Game::Services::ServiceConf::GetDefaultModelShip());
    }

    template <class T> static std::shared_ptr<Parameter<T>> Named(Game::Container& values, const char* key) {
        return values.Resolve<Parameter<T>>(key);
    }

    void Wire(std::vector<ModelShip> ships) {
        Plan->AvailableNotification = Game::Services::ServiceConf::GetDefaultNotifications();
        Plan->Sender = Sender;

        // Both lambdas hold the rig's address, as does the subscription below, so a rig must stay
        // where it was built. Time and jobs both come from the world rig, so a test drives the
        // ship by hand.
        Ship = std::make_shared<ServiceTourist>(
            [this] { return World.Now; },
            [this](std::shared_ptr<Game::Utils::Jobs::IJob> job) { World.Runner.Run(std::move(job)); });
        Ship->Ships = std::move(ships);
        Ship->UserRevenueCoins = Coins;
        Ship->UserRevenueCoinsSec = CoinsPerSecond;
        Ship->TouristUnloadRevenue = UnloadRevenue;
        Ship->ShipState = State;
        Ship->ShipUpgrade = Upgrade;
        Ship->ShipDepartureTime = DepartureTime;
        Ship->ShipArrivalSpan = ArrivalSpan;
        Ship->ShipJourneyCount = JourneyCount;
        Ship->TouristsOnShipAmount = Load;
        Ship->OfflineEarningsReward = OfflineReward;
        Ship->BuildingLevel = BuildingLevel;
        Ship->IsOfflineTouristIconClicked = IconClicked;
        Ship->Notification = Plan;
        Ship->World = World.World;
        Ship->PlayerStatLevel = Stats;
        Ship->Analytics = Analytics;
        // Subscribed before Initialize, so the states published during it are recorded as well.
        State->Subscribe([this](const std::shared_ptr<const ServiceTourist::ShipStateInfo>& info) {
            Published.push_back(info->State);
            PublishedAt.push_back(World.Now);
        });
    }

    void Initialize() { Ship->Initialize(2.0f, 2.0f); }

    // Frames of `deltaTime`, the clock moving with them.
    void Frames(int count, float deltaTime = 0.1f) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so a job run by Update already reads the time at the end of
            // its frame. The step is rounded to the nearest tick, not cut.
            World.Now += TimeSpan(std::llround(static_cast<double>(deltaTime) * TimeSpan::TicksPerSecond));
            World.Runner.Update(deltaTime);
        }
    }
    void Seconds(double seconds, float deltaTime = 0.1f) {
        // Rounded to whole frames: 32 seconds at 0.1 are 320 frames, while 0.04 seconds would be
        // none.
        Frames(static_cast<int>(std::lround(seconds / deltaTime)), deltaTime);
    }

    // Looks up the active city at each call, so after a city change it refers to another city's
    // tourists.
    Game::Models::TouristModel& Tourists() { return *World.World->ActiveCity()->Tourists; }
    void SetRoom(int maximum, int current) {
        Tourists().TouristsMaximumAmount->SetValue(maximum);
        Tourists().TouristsCurrentAmount->SetValue(current);
    }

    // What a save would keep now.
    SavedTrip Save() const {
        return {DepartureTime->Value(), JourneyCount->Value(), Load->Value(),
                World.GlobalBuildingLevel->Value(), BuildingLevel->Value()};
    }

    // The last published state, which can differ from the service's CurrentState: after a relaunch
    // in mid-trip the service may be in OutOfDockRestore while OutOfDock was published.
    // NotAvailable also stands for nothing published yet.
    ShipStates Last() const { return Published.empty() ? ShipStates::NotAvailable : Published.back(); }
    // Reads through the info held by State, so one must be there before the call.
    const std::optional<ModelShip>& PublishedShip() const { return State->Value()->Model; }

    // Declared first, so it is destroyed last: the clocks of the plan and the ship read World.Now.
    WorldRig World;
    std::shared_ptr<Parameter<BigInteger>> Coins = std::make_shared<Parameter<BigInteger>>();
    std::shared_ptr<Parameter<Platform::Utils::BigDecimal>> CoinsPerSecond =
        std::make_shared<Parameter<Platform::Utils::BigDecimal>>();
    std::shared_ptr<Parameter<BigInteger>> UnloadRevenue = std::make_shared<Parameter<BigInteger>>();
    std::shared_ptr<ServiceTourist::ShipStateParameter> State =
        std::make_shared<ServiceTourist::ShipStateParameter>();
    std::shared_ptr<ServiceTourist::ShipUpgradeParameter> Upgrade =
        std::make_shared<ServiceTourist::ShipUpgradeParameter>();
    std::shared_ptr<Parameter<DateTime>> DepartureTime = std::make_shared<Parameter<DateTime>>();
    std::shared_ptr<Parameter<TimeSpan>> ArrivalSpan = std::make_shared<Parameter<TimeSpan>>();
    std::shared_ptr<Parameter<int>> JourneyCount = std::make_shared<Parameter<int>>();
    std::shared_ptr<Parameter<BigInteger>> Load = std::make_shared<Parameter<BigInteger>>();
    std::shared_ptr<Parameter<Platform::Utils::BigDecimal>> OfflineReward =
        std::make_shared<Parameter<Platform::Utils::BigDecimal>>();
    std::shared_ptr<Parameter<int>> BuildingLevel = std::make_shared<Parameter<int>>();
    std::shared_ptr<Parameter<bool>> IconClicked = std::make_shared<Parameter<bool>>();
    std::shared_ptr<Platform::LocalNotification::LoggingNotificator> Sender =
        std::make_shared<Platform::LocalNotification::LoggingNotificator>();
    std::shared_ptr<Game::Services::ServiceNotification> Plan =
        std::make_shared<Game::Services::ServiceNotification>([this] { return World.Now; });
    std::shared_ptr<Game::Services::ModelPlayerStatLevel> Stats =
        std::make_shared<Game::Services::ModelPlayerStatLevel>();
    std::shared_ptr<CountingTouristAnalytics> Analytics = std::make_shared<CountingTouristAnalytics>();
    std::shared_ptr<ServiceTourist> Ship;
    std::vector<ShipStates> Published;
    // Runs in step with Published: entry i is the clock when state i came.
    std::vector<DateTime> PublishedAt;
};

} // namespace Testing
