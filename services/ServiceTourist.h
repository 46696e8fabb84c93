#pragma once

#include "core/models/ModelShip.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Binding.h"
#include "framework/BindingContainer.h"
#include "framework/DateTime.h"
#include "framework/IJob.h"
#include "framework/IJobSet.h"
#include "framework/Parameter.h"
#include "framework/StateMachine.h"
#include "framework/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Game::Services {

class ITouristAnalytics;
class ModelPlayerStatLevel;
class ServiceNotification;
class WorldService;

// The harbour: one ship at a time, the one of the ladder for the highest
// global building level reached ("GlobalBuildingLeve"). The player sends it
// out, it comes back after its trip with tourists, and unloading moves them
// into the active city while the HUD pays the trip's revenue. The machine
// publishes every change as a new ShipStateInfo on "ShipState" and the
// progress to the next ship on "ShipUpgrade".
//
// A trip is kept as its departure time ("ShipDepartureTime", the minimum
// date-time when not travelling), so a relaunch finds the ship where the
// clock says it is. The load and the departure time are set in the same step,
// after the two-second departure, so a save in between never holds a load
// without a trip. A running trip keeps the length it started with: a larger
// ship bought on the way, or the premium window's freeze, never shortens it.
//
// Set-up: the members below, then Initialize in start-up step 9 (after the
// load and the world's start-up). The board's side (offline tourists on the
// buildings, their pay) is TouristPlugin's; it calls GetOfflineRevenue and
// PayTourists.
class ServiceTourist {
public:
    enum class ShipStates {
        NotAvailable = 0,
        InDockEmpty = 1,
        Departuring = 2,
        OutOfDock = 3,
        OutOfDockRestore = 4,
        Arriving = 5,
        InDockWithTourists = 6,
        InDockWithTouristsNotUnloaded = 7,
        Upgraded = 8,
        WaitingToUpgrade = 9,
        Upgrading = 10,
    };
    enum class ShipEvents { Enable = 0, Click = 1, TimerEnds = 2, Next = 3, Retry = 4 };
    enum class Results {
        Ok = 0,
        ActionInProgress = 1,
        NotEnoughBuildings = 2,
        TouristLimitReached = 3,
        // Spelled so.
        ShipDepratured = 4,
        ShipUnloading = 5,
        ShipNotAvailable = 6,
        JumpNotAvailable = 7,
    };

    // A published state: a new record for every change, so each one notifies.
    struct ShipStateInfo {
        ShipStates State = ShipStates::NotAvailable;
        // None when no ship is available.
        std::optional<Models::ModelShip> Model;
    };
    // The way to the next ship, as the HUD and the new-building window draw it.
    struct ShipUpgradeInfo {
        // The ship in use; none below the first ship.
        std::optional<Models::ModelShip> From;
        std::optional<Models::ModelShip> To;
        // Building levels from From to To, and those already passed.
        int StepsMaximum = 0;
        int StepsCurrent = 0;
    };

    using ShipStateParameter = Utils::Parameter<std::shared_ptr<const ShipStateInfo>>;
    using ShipUpgradeParameter = Utils::Parameter<std::shared_ptr<const ShipUpgradeInfo>>;
    using Now = std::function<Utils::DateTime()>;
    using RunJob = std::function<void(std::shared_ptr<Utils::Jobs::IJob>)>;

    // `now` is the local clock; `runJob` empty: jobs go to the bound
    // runtime's job manager.
    explicit ServiceTourist(Now now, RunJob runJob = {});
    ~ServiceTourist();
    ServiceTourist(const ServiceTourist&) = delete;
    ServiceTourist& operator=(const ServiceTourist&) = delete;

    // The ship ladder, ordered by LevelId.
    std::vector<Models::ModelShip> Ships;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> UserRevenueCoins;
    std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> UserRevenueCoinsSec;
    // "TouristsUnloadRevenue": what the HUD pays after the next unload.
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> TouristUnloadRevenue;
    std::shared_ptr<ShipStateParameter> ShipState;
    std::shared_ptr<ShipUpgradeParameter> ShipUpgrade;
    std::shared_ptr<Utils::Parameter<Utils::DateTime>> ShipDepartureTime;
    // The trip time left, as the HUD counts it down.
    std::shared_ptr<Utils::Parameter<Utils::TimeSpan>> ShipArrivalSpan;
    std::shared_ptr<Utils::Parameter<int>> ShipJourneyCount;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> TouristsOnShipAmount;
    // The last offline-income total.
    std::shared_ptr<Utils::Parameter<Platform::Utils::BigDecimal>> OfflineEarningsReward;
    // "BuildingLevel": the newest unlocked building, written by the
    // new-building window; it drives the upgrades.
    std::shared_ptr<Utils::Parameter<int>> BuildingLevel;
    std::shared_ptr<Utils::Parameter<bool>> IsOfflineTouristIconClicked;
    // The ship-back reminder; none: no reminder.
    std::shared_ptr<ServiceNotification> Notification;
    std::shared_ptr<WorldService> World;
    // Where the offline tourists' pay is counted, and who hears of the first
    // one; none: skipped.
    std::shared_ptr<ModelPlayerStatLevel> PlayerStatLevel;
    std::shared_ptr<ITouristAnalytics> Analytics;
    // "tourist_offline_coef" and "tourist_arrived_coins_coef".
    float TouristOfflineCoef = 0.0001f;
    float TouristArrivedCoinsCoef = 1.0f;

    // Declares the machine, enters the state the saved trip calls for and
    // follows the active city's user level and "BuildingLevel".
    void Initialize(float departureDelay, float arrivalDelay);

    // Fires Click: sends the ship from the dock, or unloads it.
    Results ClickOnShip();
    // Fires any event at the machine; what the current state does not list
    // gives JumpNotAvailable.
    Results Fire(ShipEvents event);
    // The running trip ends on its next frame (the premium window's video),
    // and its ship-back reminder is cancelled.
    void ForceShipReturn();
    // The premium window freezes the trip while it shows; the trip then
    // resumes from what was left, if it still runs.
    bool IsShipArrivalTimerPaused() const { return mIsShipArrivalTimePaused; }
    void SetIsShipArrivalTimerPaused(bool paused);

    // None below the first ship's LevelId, else the last ship whose LevelId
    // is at most `globalBuildingLevel`.
    std::optional<Models::ModelShip> FindShipRange(int globalBuildingLevel) const;
    ShipUpgradeInfo GetShipUpgrade(int buildingLevel) const;
    // TripTime × TripTimeCoef^(journeys − 1), in whole milliseconds.
    Utils::TimeSpan ComputeTotalTripTime(const Models::ModelShip& ship) const;
    // count × floor(OfflineEarningsReward × TouristOfflineCoef).
    Utils::BigInteger GetOfflineRevenue(const Utils::BigInteger& touristCount) const;

    // The active city's tourists shared over `buildingCount` buildings, cut
    // down to whole tourists and held in 32 bits: a count beyond that range
    // gives the largest one rather than wrapping.
    std::int32_t OfflineTouristsPerBuilding(std::size_t buildingCount) const;
    // A tourist count as a building holds it: 0 for none or less, the
    // largest 32-bit count for one beyond.
    static std::int32_t SaturatedCount(const Utils::BigInteger& count);
    // Pays `touristCount` offline tourists of a building: the coins and the
    // level statistics rise by the pay, and the first pay of the game is
    // reported. Nothing for a count at or below 0. Returns the pay.
    Utils::BigInteger PayTourists(std::int32_t touristCount);

    // The last published state the HUD handled; it reads and writes it to
    // ignore repeats.
    ShipStates PreviousState() const { return mPreviousState; }
    void SetPreviousState(ShipStates state) { mPreviousState = state; }

    // The machine's state (not the published one).
    ShipStates CurrentState() const;

private:
    using Machine = Utils::StateMachine<ShipStates, ShipEvents, Results>;

    void DeclareStates();
    ShipStates ComputeInitialState();
    std::optional<Models::ModelShip> CurrentShip() const;
    void Publish(ShipStates state, std::optional<Models::ModelShip> ship);

    void OnDeparture();
    void OnRestoredTrip();
    void OnDocking();
    Results TryUnloadTourists();
    // Sets the load and starts the trip's clock: the departure's second step.
    void StartTrip(const Models::ModelShip& ship);
    // Appends the trip's frames, the arrival delay and Next to `sequence`.
    void AppendTripEnd(const std::shared_ptr<Utils::Jobs::IJobSet>& sequence, const Models::ModelShip& ship);
    Utils::TimeSpan ComputeNewShipArrivalSpan();
    // One frame of a trip; true when it has ended.
    bool UpdateShipArrivalTimespan(const Models::ModelShip& ship);
    Utils::BigInteger GetMaxUnloadTouristsCount() const;
    Utils::BigInteger CalculateTouristArriveRevenue(Utils::TimeSpan tripTime) const;
    void OnBuildingLevelMaxChanged(int level);
    void OnActiveCityChanged();
    bool IsTravelling() const;

    Now mNow;
    RunJob mRunJob;
    Machine mStateMachine{Results::JumpNotAvailable};
    float mShipDepartureDelay = 0.f;
    float mShipArrivalDelay = 0.f;
    ShipStates mPreviousState = ShipStates::NotAvailable;
    bool mIsShipArrivalTimePaused = false;
    bool mForceReturn = false;
    // The running trip's whole length, fixed when it starts (or is restored).
    Utils::TimeSpan mTripTime;
    Utils::TimeSpan mTripTimeLeft;
    Utils::BindingContainer mBindings;
    // Followed for the active city only; replaced at each city switch.
    std::shared_ptr<Utils::Binding<int>> mUserLevelBinding;
    // Lets a trip's jobs outlive the service harmlessly: they end once it goes.
    std::shared_ptr<ServiceTourist*> mSelf;
};

} // namespace Game::Services
