#pragma once

#include "engine/HookConnection.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "services/OfflineEarningsModel.h"

#include <functional>
#include <memory>

namespace Game::Services {

class IOfflineField;
class IOfflinePopups;
class PauseDetector;
class ServiceOfflineBuildings;
class ServiceTimer;

// Catches the speed-up timer up with an absence (now - "SaveTime") and, once
// the first-play tutorial is passed and the absence lasted at least five
// minutes, offers the offline-income window. The very first offer opens the
// task window first and waits behind it ("IsDailyShownOnce").
//
// A negative absence (the clock set back) counts as none: it must neither
// lengthen the speed-up beyond "XSpan" nor offer income.
class ServiceOfflineEarning {
public:
    using Now = std::function<Utils::DateTime()>;

    explicit ServiceOfflineEarning(Now now) : mNow(std::move(now)) {}

    // Set by the composition root.
    std::shared_ptr<Utils::Parameter<Utils::DateTime>> TimeLeave; // "SaveTime"
    std::shared_ptr<Utils::Parameter<bool>> IsTutorialPassed;     // "TutorialPassed"
    std::shared_ptr<Utils::Parameter<bool>> IsDailyShownOnce;     // "IsDailyShownOnce"
    // Its "XCountdown" and "XTimerWasEnabled" are the ones this advances.
    std::shared_ptr<ServiceTimer> Timer;
    IOfflinePopups* Popups = nullptr;
    IOfflineField* Level = nullptr;
    // Drops the boxes of the same absence after the income (CatchUp).
    std::shared_ptr<ServiceOfflineBuildings> Boxes;

    // Every return from the background runs CatchUp (the detector's first
    // event after a launch included); the subscription lasts the service's life.
    void SetPauseDetector(PauseDetector& detector);
    void OnPauseChanged(bool isPaused);
    // Initialize, then the boxes.
    void CatchUp();

    // Advances the timer by the absence, then offers the window.
    void Initialize();
    // Now - "SaveTime", never below zero.
    Utils::TimeSpan Absence() const;

    // Takes the absence off the saved phase; returns the sped-up part of the
    // absence (all of it when counting outlasts it, else zero).
    Utils::TimeSpan HandleXSpeedInOffline(Utils::TimeSpan absence);
    void ContinueCounting(Utils::TimeSpan left);
    void ContinueCooldown(Utils::TimeSpan left);
    void HandleOfflineEarning(Utils::TimeSpan absence, Utils::TimeSpan speedUp);

    // Floor of what the board's current placements earn over `seconds`,
    // without band or speed-up.
    static Utils::BigInteger GetOfflineEarningCoinsAmount(int seconds, const IOfflineField& level);

private:
    Now mNow;
    Engine::HookConnection mPauseConnection;
};

} // namespace Game::Services
