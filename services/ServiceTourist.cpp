/*
 * Runs the ship's cycle: it leaves the dock, travels for a computed time, docks with a load and
 * unloads it into the active city. A state machine decides what a click does, and entering a state
 * publishes it or starts a job sequence whose last step fires the next event. The departure time,
 * the load and the journey count are enough to rebuild the state at launch. Changes of the
 * building level feed in from the side, to enable the first ship or announce a larger one. The
 * ship's own parameters are used without a null check, so they must be set before Initialize.
 */
#include "services/ServiceTourist.h"

#include "core/models/ModelCity.h"
#include "framework/Job.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"
#include "framework/scene/SceneJob.h"
#include "services/ITouristAnalytics.h"
#include "services/ModelPlayerStatLevel.h"
#include "services/ServiceNotification.h"
#include "services/WorldService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Game::Services {

namespace {

using Models::ModelShip;
using Utils::BigInteger;
using Utils::DateTime;
using Utils::TimeSpan;

// Only trips this long, on ships past the first three, earn a reminder.
constexpr double ReminderTripSeconds = 180.0;
constexpr int ReminderShipLevel = 3;

} // namespace

ServiceTourist::ServiceTourist(Now now, RunJob runJob)
    : mNow(std::move(now)), mRunJob(std::move(runJob)), mSelf(std::make_shared<ServiceTourist*>(this)) {
    if (!mRunJob) {
        mRunJob = [](std::shared_ptr<Utils::Jobs::IJob> job) { Utils::Job::RunAsync(std::move(job)); };
    }
}

ServiceTourist::~ServiceTourist() {
    // The bound parameters are shared and may outlive the service, while the handlers capture it
    // as a plain pointer. The jobs need no such step: they reach the service through mSelf, which
    // goes with it.
    mBindings.Dispose();
    if (mUserLevelBinding) {
        mUserLevelBinding->Dispose();
    }
}

void ServiceTourist::Initialize(float departureDelay, float arrivalDelay) {
    mShipDepartureDelay = departureDelay;
    mShipArrivalDelay = arrivalDelay;
    // The city's room first: a ship docked at launch works out its revenue
    // with it.
    if (World && World->ActiveCityAlias()) {
        mBindings.Add(
            Utils::Bind(World->ActiveCityAlias(), [this](const Config::City&) { OnActiveCityChanged(); }));
    }
    DeclareStates();
    // Entered before the building level is bound, because that handler compares the level's ship
    // with the published one. With nothing published yet it would take the ship for a newly
    // available one and fire Enable.
    mStateMachine.Jump(ComputeInitialState());
    if (BuildingLevel) {
        mBindings.Add(
            Utils::Bind(BuildingLevel, [this](const int& level) { OnBuildingLevelMaxChanged(level); }));
    }
}

void ServiceTourist::DeclareStates() {
    using S = ShipStates;
    using E = ShipEvents;
    mStateMachine.State(S::NotAvailable)
        .OnEnter([this] { Publish(S::NotAvailable, std::nullopt); })
        .OnJump(E::Enable, S::InDockEmpty)
        .OnJump(E::Click, [] { return Results::ShipNotAvailable; })
        .Default();
    mStateMachine.State(S::InDockEmpty)
        .OnEnter([this] { Publish(S::InDockEmpty, CurrentShip()); })
        .OnJump(E::Click, S::OutOfDock);
    mStateMachine.State(S::OutOfDock)
        .OnEnter([this] { OnDeparture(); })
        .OnJump(E::Click, [] { return Results::ShipDepratured; })
        .OnJump(E::Next, S::InDockWithTourists);
    // A trip found at launch has its own state: entering OutOfDock would begin a new trip, with
    // another journey counted and a new departure time. From here on both states answer a click
    // and the trip's end alike.
    mStateMachine.State(S::OutOfDockRestore)
        .OnEnter([this] { OnRestoredTrip(); })
        .OnJump(E::Click, [] { return Results::ShipDepratured; })
        .OnJump(E::Next, S::InDockWithTourists);
    mStateMachine.State(S::InDockWithTourists)
        .OnEnter([this] { OnDocking(); })
        .OnJump(E::Click, S::InDockEmpty, [this] { return TryUnloadTourists(); });
}

ServiceTourist::ShipStates ServiceTourist::ComputeInitialState() {
    const std::optional<ModelShip> ship = CurrentShip();
    if (!ship) {
        return ShipStates::NotAvailable;
    }
    if (!IsTravelling()) {
        // With no trip under way the load decides: tourists still aboard mean the ship had docked
        // and was not unloaded yet.
        return TouristsOnShipAmount->Value() > 0 ? ShipStates::InDockWithTourists : ShipStates::InDockEmpty;
    }
    // Needed first, as the time left is worked out from mTripTime. A trip of 300 seconds begun 120
    // seconds ago has 180 left and is restored; begun 400 seconds ago it has -100 and the ship is
    // docked at once.
    mTripTime = ComputeTotalTripTime(*ship);
    ShipArrivalSpan->SetValue(ComputeNewShipArrivalSpan());
    return ShipArrivalSpan->Value() <= TimeSpan::Zero() ? ShipStates::InDockWithTourists
                                                        : ShipStates::OutOfDockRestore;
}

ServiceTourist::Results ServiceTourist::ClickOnShip() {
    return Fire(ShipEvents::Click);
}

ServiceTourist::Results ServiceTourist::Fire(ShipEvents event) {
    return mStateMachine.Jump(event);
}

ServiceTourist::ShipStates ServiceTourist::CurrentState() const {
    const auto& current = mStateMachine.Current();
    return current ? current->State() : ShipStates::NotAvailable;
}

void ServiceTourist::ForceShipReturn() {
    // The trip ends when its job next calls UpdateShipArrivalTimespan, so the arrival delay and
    // the docking still follow. The next departure clears the flag.
    mForceReturn = true;
    // The boat is back now: "Boat is back" at the old time would be a lie.
    if (Notification) {
        Notification->RemoveFromSchedule(Platform::LocalNotification::NotificationAlias::ShipDepartured);
    }
}

void ServiceTourist::SetIsShipArrivalTimerPaused(bool paused) {
    mIsShipArrivalTimePaused = paused;
    // Only a running trip resumes: after a forced return or an arrival the
    // ship is not travelling, and marking it so would restore a trip at the
    // next launch.
    if (!paused && IsTravelling() && !mForceReturn) {
        // Moves the departure so that the pause costs no travel time. With a trip of 300 seconds
        // frozen at 200 left, the departure becomes 100 seconds ago, and the next frame again
        // finds 200 left.
        ShipDepartureTime->SetValue(mNow() - (mTripTime - mTripTimeLeft));
    }
}

// Needs Ships in ascending order of LevelId, since the search stops at the first ship above the
// level. With ships at 5, 10 and 20, level 12 gives the one at 10 and level 4 gives none.
std::optional<ModelShip> ServiceTourist::FindShipRange(int globalBuildingLevel) const {
    std::optional<ModelShip> found;
    for (const ModelShip& ship : Ships) {
        if (ship.LevelId > globalBuildingLevel) {
            break;
        }
        found = ship;
    }
    return found;
}

// The two numbers are the length of the step to the next ship and how much of it is done. With
// ships at 5, 10 and 20, level 3 gives 5 and 3, level 12 gives 10 and 2, and level 20 or more
// gives 10 and 10.
ServiceTourist::ShipUpgradeInfo ServiceTourist::GetShipUpgrade(int buildingLevel) const {
    if (Ships.empty()) {
        return {};
    }
    if (buildingLevel < Ships.front().LevelId) {
        return {std::nullopt, Ships.front(), Ships.front().LevelId, buildingLevel};
    }
    for (std::size_t i = 0; i + 1 < Ships.size(); ++i) {
        if (buildingLevel < Ships[i + 1].LevelId) {
            const ModelShip& from = Ships[i];
            const ModelShip& to = Ships[i + 1];
            return {from, to, to.LevelId - from.LevelId, buildingLevel - from.LevelId};
        }
    }
    // The last ship is the one in use: it is shown as the current one, with
    // the full bar of the last step.
    const ModelShip& last = Ships.back();
    const int lastStep = Ships.size() > 1 ? last.LevelId - Ships[Ships.size() - 2].LevelId : last.LevelId;
    return {last, last, lastStep, lastStep};
}

TimeSpan ServiceTourist::ComputeTotalTripTime(const ModelShip& ship) const {
    // The first trip of a ship takes the plain time, and each later one is longer or shorter by
    // the factor. A trip of 60 seconds with a factor of 1.5 takes 60 * 1.5 * 1.5 = 135 seconds on
    // journey 3. A count of 0 is treated like 1.
    const int exponent = std::max(ShipJourneyCount->Value() - 1, 0);
    const float growth = std::pow(ship.TripTimeCoef, static_cast<float>(exponent));
    const double milliseconds = ship.TripTime.TotalSeconds() * static_cast<double>(growth) * 1000.0;
    return TimeSpan(std::llround(milliseconds) * TimeSpan::TicksPerMillisecond);
}

BigInteger ServiceTourist::GetOfflineRevenue(const BigInteger& touristCount) const {
    // The pay for one tourist is rounded down before it is multiplied by the count: a reward of
    // 2.5 with a factor of 1.5 gives 3.75, so 3 coins each and 30 for ten tourists, not 37.
    const Platform::Utils::BigDecimal reward = OfflineEarningsReward ? OfflineEarningsReward->Value() : 0;
    return touristCount *
           Scripts::Utils::NumericsExtension::Multiply(reward, static_cast<double>(TouristOfflineCoef))
               .FloorBigInteger();
}

std::int32_t ServiceTourist::OfflineTouristsPerBuilding(std::size_t buildingCount) const {
    const Models::ModelCity* city = World ? World->ActiveCity() : nullptr;
    // Also keeps the division below from a zero divisor.
    if (buildingCount == 0 || city == nullptr) {
        return 0;
    }
    return SaturatedCount(city->Tourists->TouristsCurrentAmount->Value() /
                          BigInteger(static_cast<std::int64_t>(buildingCount)));
}

std::int32_t ServiceTourist::SaturatedCount(const BigInteger& count) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    if (count <= 0) {
        return 0;
    }
    // Compared before narrowing, so ToInt64 runs only on a value that fits: a count of five
    // billion comes back as 2147483647.
    return count > most ? most : static_cast<std::int32_t>(count.ToInt64());
}

BigInteger ServiceTourist::PayTourists(std::int32_t touristCount) {
    if (touristCount <= 0) {
        return BigInteger(0);
    }
    if (IsOfflineTouristIconClicked && !IsOfflineTouristIconClicked->Value()) {
        if (Analytics) {
            Analytics->OnTutorialTourist9IconClicked();
        }
        // Set with or without analytics, so a first payment made without them is not reported
        // later.
        IsOfflineTouristIconClicked->SetValue(true);
    }
    const BigInteger pay = GetOfflineRevenue(touristCount);
    if (UserRevenueCoins) {
        UserRevenueCoins->SetValue(UserRevenueCoins->Value() + pay);
    }
    if (PlayerStatLevel) {
        PlayerStatLevel->ReceivedCoinsTourist += pay;
    }
    return pay;
}

std::optional<ModelShip> ServiceTourist::CurrentShip() const {
    if (!World || !World->GlobalBuildingLevel()) {
        return std::nullopt;
    }
    return FindShipRange(World->GlobalBuildingLevel()->Value());
}

void ServiceTourist::Publish(ShipStates state, std::optional<ModelShip> ship) {
    // A new record is made for each publication and never changed, so a reader that kept the
    // previous one still sees it whole.
    ShipState->SetValue(std::make_shared<const ShipStateInfo>(ShipStateInfo{state, std::move(ship)}));
}

bool ServiceTourist::IsTravelling() const {
    // The minimum date stands for "no trip". Launch and the pause switch both rely on it, so
    // whatever ends a trip has to put it back.
    return ShipDepartureTime->Value() != DateTime::MinValue();
}

void ServiceTourist::OnDeparture() {
    // A flag left from an earlier forced return would end this trip on its first frame.
    mForceReturn = false;
    const std::optional<ModelShip> found = CurrentShip();
    if (!found) {
        // Only a Click from the dock leads here, and the dock has a ship.
        Utils::Log::Error("[ServiceTourist] A departure without a ship; it stays in the dock");
        return;
    }
    const ModelShip ship = *found;
    // Told at once, inside the click, so the HUD starts the departure in the
    // same frame.
    Publish(ShipStates::Departuring, ship);
    const std::weak_ptr<ServiceTourist*> self = mSelf;
    const std::shared_ptr<Utils::Job::JobSequence> sequence = Utils::Job::Sequence();
    // Until this delay is over nothing of the trip is stored, so a launch from a save made in the
    // meantime finds the ship in the empty dock.
    Utils::Job::Delay(sequence, mShipDepartureDelay);
    Utils::Job::Action(sequence, [self, ship] {
        if (const std::shared_ptr<ServiceTourist*> service = self.lock()) {
            (*service)->StartTrip(ship);
        }
    });
    AppendTripEnd(sequence, ship);
    mRunJob(sequence);
}

void ServiceTourist::StartTrip(const ModelShip& ship) {
    // The load, the journey and the departure time change together: a save
    // never holds a load aboard without the trip that brings it.
    TouristsOnShipAmount->SetValue(BigInteger(ship.TouristsCount));
    // Raised before the trip time is computed, which uses the count less one. A restored trip
    // reads the same count and so gets the same length.
    ShipJourneyCount->SetValue(ShipJourneyCount->Value() + 1);
    mTripTime = ComputeTotalTripTime(ship);
    mTripTimeLeft = mTripTime;
    // Needs the load set above, since the revenue counts the tourists aboard. If the city has no
    // room for them now the result is zero, and OnDocking works it out again.
    TouristUnloadRevenue->SetValue(CalculateTouristArriveRevenue(mTripTime));
    ShipDepartureTime->SetValue(mNow());
    ShipArrivalSpan->SetValue(mTripTime);
    Publish(ShipStates::OutOfDock, ship);
    if (Notification && mTripTime.TotalSeconds() >= ReminderTripSeconds && ship.Level > ReminderShipLevel) {
        // Whole seconds, the fraction dropped: a trip of 200.5 seconds is passed on as 200.
        Notification->ShipDepartured(static_cast<int>(mTripTime.Ticks() / TimeSpan::TicksPerSecond));
    }
}

void ServiceTourist::OnRestoredTrip() {
    const std::optional<ModelShip> found = CurrentShip();
    if (!found) {
        Utils::Log::Error("[ServiceTourist] A restored trip without a ship");
        return;
    }
    const ModelShip ship = *found;
    mTripTime = ComputeTotalTripTime(ship);
    ShipArrivalSpan->SetValue(ComputeNewShipArrivalSpan());
    Publish(ShipStates::OutOfDock, ship);
    TouristUnloadRevenue->SetValue(CalculateTouristArriveRevenue(mTripTime));
    // No departure delay and no StartTrip here: the load, the journey count and the departure time
    // are already those of the saved trip.
    const std::shared_ptr<Utils::Job::JobSequence> sequence = Utils::Job::Sequence();
    AppendTripEnd(sequence, ship);
    mRunJob(sequence);
}

// The common end of new and restored trips: count down each frame, wait for the arrival to play
// out, then fire Next. The ship is captured by value because the caller's copy is gone by the time
// the jobs run.
void ServiceTourist::AppendTripEnd(const std::shared_ptr<Utils::Jobs::IJobSet>& set, const ModelShip& ship) {
    const std::weak_ptr<ServiceTourist*> self = mSelf;
    Utils::Job::Update(set, [self, ship](float) {
        const std::shared_ptr<ServiceTourist*> service = self.lock();
        return !service || (*service)->UpdateShipArrivalTimespan(ship);
    });
    // The departure time is already cleared and the load is still aboard, so a launch from a save
    // made during this delay starts in the dock with tourists.
    Utils::Job::Delay(set, mShipArrivalDelay);
    Utils::Job::Action(set, [self] {
        if (const std::shared_ptr<ServiceTourist*> service = self.lock()) {
            (*service)->Fire(ShipEvents::Next);
        }
    });
}

TimeSpan ServiceTourist::ComputeNewShipArrivalSpan() {
    if (mIsShipArrivalTimePaused) {
        // While paused, the time left stays as last computed, and so the trip cannot end by
        // itself.
        return mTripTimeLeft;
    }
    // Worked out from the clock rather than summed over frames, so time away counts as travel. It
    // may fall below zero, which the callers take as arrived.
    mTripTimeLeft = mTripTime - (mNow() - ShipDepartureTime->Value());
    return mTripTimeLeft;
}

bool ServiceTourist::UpdateShipArrivalTimespan(const ModelShip& ship) {
    if (!mForceReturn) {
        ShipArrivalSpan->SetValue(ComputeNewShipArrivalSpan());
        if (ShipArrivalSpan->Value() > TimeSpan::Zero()) {
            return false;
        }
    }
    // Replaces a time left that is below zero, or still above it after a forced return.
    ShipArrivalSpan->SetValue(TimeSpan::Zero());
    ShipDepartureTime->SetValue(DateTime::MinValue());
    Publish(ShipStates::Arriving, ship);
    return true;
}

void ServiceTourist::OnDocking() {
    // Repeated here because a launch after the trip's end comes straight to this state, without
    // the frame that would have cleared both.
    ShipArrivalSpan->SetValue(TimeSpan::Zero());
    ShipDepartureTime->SetValue(DateTime::MinValue());
    const std::optional<ModelShip> ship = CurrentShip();
    if (ship) {
        // Taken from the ship of the current level, so an upgrade during the trip already brings
        // the larger ship's load.
        TouristsOnShipAmount->SetValue(BigInteger(ship->TouristsCount));
        // Not saved, so a launch works it out again.
        if (TouristUnloadRevenue->Value().IsZero()) {
            TouristUnloadRevenue->SetValue(CalculateTouristArriveRevenue(ComputeTotalTripTime(*ship)));
        }
    }
    Publish(ShipStates::InDockWithTourists, ship);
}

ServiceTourist::Results ServiceTourist::TryUnloadTourists() {
    if (GetMaxUnloadTouristsCount() > 0) {
        // A count above zero proves that World and its active city exist and that the whole load
        // fits, so neither is checked again.
        Models::ModelCity* city = World->ActiveCity();
        city->Tourists->TouristsCurrentAmount->SetValue(city->Tourists->TouristsCurrentAmount->Value() +
                                                        TouristsOnShipAmount->Value());
        TouristsOnShipAmount->SetValue(BigInteger(0));
        return Results::Ok;
    }
    // Published without leaving the docked state, so the load stays aboard and a later click tries
    // again.
    Publish(ShipStates::InDockWithTouristsNotUnloaded, CurrentShip());
    return Results::TouristLimitReached;
}

BigInteger ServiceTourist::GetMaxUnloadTouristsCount() const {
    const Models::ModelCity* city = World ? World->ActiveCity() : nullptr;
    if (city == nullptr) {
        return BigInteger(0);
    }
    const BigInteger room =
        city->Tourists->TouristsMaximumAmount->Value() - city->Tourists->TouristsCurrentAmount->Value();
    const BigInteger& load = TouristsOnShipAmount->Value();
    // All or nothing: a load of 10 with room for 8 gives 0, and with room for 10 it gives 10.
    return room > 0 && room >= load ? load : BigInteger(0);
}

BigInteger ServiceTourist::CalculateTouristArriveRevenue(TimeSpan tripTime) const {
    const BigInteger base =
        Scripts::Utils::NumericsExtension::Multiply(GetMaxUnloadTouristsCount(), tripTime.TotalSeconds());
    const Platform::Utils::BigDecimal perSecond = UserRevenueCoinsSec ? UserRevenueCoinsSec->Value() : 0;
    const BigInteger rate =
        Scripts::Utils::NumericsExtension::Multiply(perSecond, static_cast<double>(TouristArrivedCoinsCoef))
            .FloorBigInteger();
    return base * rate;
}

void ServiceTourist::OnBuildingLevelMaxChanged(int level) {
    // No upper bound: FindShipRange takes any level, and a bound from another
    // table would keep the larger ships out of reach.
    level = std::max(level, 0);
    if (ShipUpgrade) {
        ShipUpgrade->SetValue(std::make_shared<const ShipUpgradeInfo>(GetShipUpgrade(level)));
    }
    const std::optional<ModelShip> ship = FindShipRange(level);
    if (!ship) {
        return;
    }
    const std::shared_ptr<const ShipStateInfo>& published = ShipState->Value();
    if (!published || !published->Model) {
        // Enabled only with a ship for the global level too: the dock would
        // otherwise open without one, hide the button, and stay so.
        if (CurrentShip()) {
            Fire(ShipEvents::Enable);
        }
        return;
    }
    // The same ship or a smaller one changes nothing, so the journey count survives level-ups
    // within one ship's range.
    if (published->Model->LevelId >= ship->LevelId) {
        return;
    }
    // The next departure makes it 1, so the new ship begins with its plain trip time.
    ShipJourneyCount->SetValue(0);
    Publish(ShipStates::Upgraded, ship);
}

void ServiceTourist::OnActiveCityChanged() {
    if (mUserLevelBinding) {
        // The previous city's binding goes first, or its level-ups would go on setting the tourist
        // limit after the switch. It stays unbound if the new city has no user level.
        mUserLevelBinding->Dispose();
        mUserLevelBinding = nullptr;
    }
    const Models::ModelCity* city = World->ActiveCity();
    if (city == nullptr || !city->UserLevel) {
        return;
    }
    // At once too: a city never saved would otherwise hold no tourists until
    // its first level-up.
    mUserLevelBinding =
        Utils::Bind(city->UserLevel, [this](const int& level) { World->SetTouristMaximumAmount(level); });
}

} // namespace Game::Services
