#pragma once

#include "core/models/City.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelExperience.h"
#include "core/models/ViewLevelState.h"
#include "engine/HookConnection.h"
#include "framework/BigInteger.h"
#include "framework/Binding.h"
#include "framework/DateTime.h"
#include "framework/Event.h"
#include "framework/IJob.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "services/CityState.h"
#include "services/IViewLevel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Game::Services {

class PauseDetector;

// The cities and their progress: the ordered city list (the order is the
// unlock order), the active city, each city's slice of the global building
// ladder and its user-level rows, the opening wait of a newly unlocked city,
// and the saved record "WorldState". One instance for the whole run; every
// other part reaches the active city through it, and cities switch only by
// writing "CurrentCity".
//
// Set-up, in this order: SetLevel, SetCities, SetActiveCityAlias,
// SetModelBuildings, SetModelExperiences, SetTimeLeave,
// SetGlobalBuildingLevel, SetStartCity, then SetPauseDetector (pause
// subscriber 1). The save store's load calls SetState, then start-up step 6
// calls Initialize.
//
// Opening waits are time, not frames: the countdown spends each frame's real
// delta, and every return from the background subtracts the time away, so a
// long frame or hours away leave the wait right. At most one countdown runs.
class WorldService {
public:
    // The local now ("SaveTime" is local time).
    using Now = std::function<Utils::DateTime()>;
    // Starts a job on the per-frame job runner.
    using RunJob = std::function<void(std::shared_ptr<Utils::Jobs::IJob>)>;

    // `runJob` empty: jobs go to the bound runtime's job manager (Job::RunAsync).
    explicit WorldService(Now now, RunJob runJob = {});
    ~WorldService();
    WorldService(const WorldService&) = delete;
    WorldService& operator=(const WorldService&) = delete;

    // The field view; none until the field exists (its calls are skipped).
    IViewLevel* Level() const { return mLevel; }
    void SetLevel(IViewLevel* level) { mLevel = level; }

    // The configured cities, shared with the configuration.
    const std::vector<std::shared_ptr<Models::ModelCity>>& Cities() const { return mCities; }
    void SetCities(std::vector<std::shared_ptr<Models::ModelCity>> cities);

    // "CurrentCity".
    const std::shared_ptr<Utils::Parameter<Config::City>>& ActiveCityAlias() const {
        return mActiveCityAlias;
    }
    void SetActiveCityAlias(std::shared_ptr<Utils::Parameter<Config::City>> alias);

    // The city being played; none only before SetStartCity or with no
    // playable city configured.
    Models::ModelCity* ActiveCity() const { return mActiveCity; }

    // The whole global ladder, by global level. Setting it slices it over the
    // cities (so set the cities first).
    const std::vector<Models::ModelBuilding>& ModelBuildings() const { return mModelBuildings; }
    void SetModelBuildings(std::vector<Models::ModelBuilding> buildings);

    // Hands each city the user-level rows of its own, in the given order.
    void SetModelExperiences(const std::vector<Models::ModelExperience>& experiences);

    // "SaveTime": the local time of the last save.
    const std::shared_ptr<Utils::Parameter<Utils::DateTime>>& TimeLeave() const { return mTimeLeave; }
    void SetTimeLeave(std::shared_ptr<Utils::Parameter<Utils::DateTime>> timeLeave) {
        mTimeLeave = std::move(timeLeave);
    }

    // "GlobalBuildingLeve": the highest global building level reached.
    const std::shared_ptr<Utils::Parameter<int>>& GlobalBuildingLevel() const { return mGlobalBuildingLevel; }
    void SetGlobalBuildingLevel(std::shared_ptr<Utils::Parameter<int>> level) {
        mGlobalBuildingLevel = std::move(level);
    }

    // Raised with the active city when its last building level is reached
    // and the next city is still locked, before the next city changes.
    Utils::Event<Models::ModelCity> OnCityCompleted;

    // Subscribes OnPauseChanged to `detector` and keeps the subscription for
    // the service's life. Subscribe it first: it is pause subscriber 1.
    void SetPauseDetector(PauseDetector& detector);

    // SetActiveCity with the value "CurrentCity" holds now: before the load,
    // its default, New York.
    void SetStartCity();
    // Makes the city with that alias active and tells the field. An alias no
    // city has, or a city still in development, is refused (logged): the
    // active city stays and "CurrentCity" is set back to it.
    void SetActiveCity(Config::City alias);
    // The first city with that alias; none when absent.
    Models::ModelCity* GetModelCity(Config::City alias) const;

    // Start-up step 6: subtracts the time away from every wait, opens each
    // city's plots for its user level, then follows "CurrentCity" (at once
    // with the loaded value, and on every change).
    void Initialize();

    // On a return from the background, subtracts the time away since
    // "SaveTime" from every wait. A return with no pause before it (the pause
    // detector's first event after a launch) subtracts nothing: Initialize
    // already took that absence, and taking it twice would open cities early.
    void OnPauseChanged(bool isPaused);

    // Shortens a running wait by `absence` (a negative absence, the clock set
    // back, counts as none), down to zero. The city stays pending: its
    // countdown opens it on its next frame.
    static void SetTimeSpan(Models::ModelCity& city, Utils::TimeSpan absence);

    // Restores the cities from the saved records (the save store's load,
    // before Initialize); records of a city the list does not hold are
    // skipped. A city left waiting gets the countdown.
    void SetState(const std::vector<CityState>& states);
    // One record per city in city order; the active city's layout is the
    // field's live one.
    std::vector<CityState> GetState() const;

    // The saved layout of a city (empty for one never played or not held).
    std::vector<Models::ViewLevelState> GetCityLayout(Config::City alias) const;
    // Stores a city's layout under its alias, whichever city is active by
    // then: the field keeps the outgoing city's board here when it changes
    // city, and a late write can only reach the city it belongs to.
    void SetCityLayout(Config::City alias, std::vector<Models::ViewLevelState> layout);

    // Starts the per-frame countdown of the city's wait (InitializeTimer is
    // the guarded entry that keeps to one countdown a city).
    void StartTimer(const std::shared_ptr<Models::ModelCity>& city);
    // Marks the city's countdown as running and starts it; nothing when that
    // city's countdown runs already. Another city's countdown is no reason to
    // wait: each city opens on its own time.
    void InitializeTimer(const std::shared_ptr<Models::ModelCity>& city);
    // Whether any city's countdown runs.
    bool IsTimerInitialized() const { return !mCounting.empty(); }

    // Unlocks the next city when `building` is the top of the active city's slice.
    void TryActivateNextCity(const Models::ModelBuilding& building);
    // Completes the active city and starts the next one's wait and countdown
    // at once, when the next city is still locked.
    void ActivateNextCity();
    // The city after the active one; none when the active city is the last.
    Models::ModelCity* GetNextCity() const;
    // Ends the city's wait now and opens it (a city in development stays so).
    static void ActivateCity(Models::ModelCity* city);

    // The active city's values; none with no active city.
    std::shared_ptr<Utils::Parameter<int>> GetCurrentUserLevel() const;
    std::shared_ptr<Utils::Parameter<int>> GetMaxUserLevel() const;
    std::shared_ptr<Utils::Parameter<int>> GetBuildingCountMax() const;
    const std::vector<Models::ModelExperience>& GetModelExperiences() const;

    // True when "CurrentCity" holds that city.
    bool IsActiveCity(Config::City alias) const;
    // The tourist capacity of the active city's user level; a level outside
    // the rows takes the nearest row (logged), no rows give 0.
    Utils::BigInteger GetMaximumTouristsCount(int userLevel) const;
    void SetTouristMaximumAmount(int userLevel);

private:
    std::shared_ptr<Models::ModelCity> FindCity(Config::City alias) const;
    std::shared_ptr<Models::ModelCity> NextCity() const;
    Models::ModelCity* FirstPlayableCity() const;
    // Starts the countdown of the first city still waiting, unless one runs.
    void StartWaitingCountdown();
    bool IsCounting(const Models::ModelCity& city) const;
    // One frame of a countdown; true when it ends.
    bool StepCountdown(Models::ModelCity& city, float deltaTime, double& carriedMilliseconds);
    Utils::TimeSpan Absence() const;
    void SubtractAbsence(Utils::TimeSpan absence);

    Now mNow;
    RunJob mRunJob;
    IViewLevel* mLevel = nullptr;
    std::vector<std::shared_ptr<Models::ModelCity>> mCities;
    std::shared_ptr<Utils::Parameter<Config::City>> mActiveCityAlias;
    Models::ModelCity* mActiveCity = nullptr;
    std::vector<Models::ModelBuilding> mModelBuildings;
    std::shared_ptr<Utils::Parameter<Utils::DateTime>> mTimeLeave;
    std::shared_ptr<Utils::Parameter<int>> mGlobalBuildingLevel;
    std::shared_ptr<Utils::Binding<Config::City>> mActiveCityBinding;
    Engine::HookConnection mPauseConnection;
    // Lets a countdown outlive the service harmlessly: it ends once this goes.
    std::shared_ptr<WorldService*> mSelf;
    // The cities whose countdown runs: a load starts one, and a completion
    // adds the next city's beside it.
    std::vector<const Models::ModelCity*> mCounting;
    bool mInitialized = false;
    // A pause was seen since the last absence was subtracted.
    bool mPausedSinceAbsence = false;
    // Set while "CurrentCity" is being set back after a refused city.
    bool mRestoringAlias = false;
};

} // namespace Game::Services
