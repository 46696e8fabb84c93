/*
 * Keeps the cities in their order of play, tracks the active one and opens the next after a wait.
 * The city list must be set first, since buildings, experience rows and saved states are all
 * spread over it; Initialize then takes the launch absence off the waits and binds the active
 * alias to SetActiveCity. Completing a city makes its successor Pending with a wait, which a frame
 * job counts down through StepCountdown until ActivateCity opens it. Absences shorten that same
 * wait, so the countdown reads it afresh each frame.
 */
#include "services/WorldService.h"

#include "core/PauseDetector.h"
#include "framework/JobGeneric.h"
#include "framework/Log.h"
#include "framework/scene/SceneJob.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Game::Services {

namespace {

using Config::CityAvailableState;
using Models::ModelCity;
using Utils::Log;
using Utils::TimeSpan;

// An alias from a damaged save may lie outside the enum; it is then logged as its number.
std::string NameOf(Config::City alias) {
    return Config::IsDefined(alias) ? std::string(Config::EnumName(alias))
                                    : std::to_string(static_cast<int>(alias));
}

// A countdown runs for a city with time left, and for one left pending with
// none (a save taken between a return that zeroed the wait and the frame that
// would have opened it): it opens on its countdown's first frame.
bool IsWaiting(const ModelCity& city) {
    return city.TimeSpan->Value() > TimeSpan::Zero() ||
           city.CityAvailableState == CityAvailableState::Pending;
}

} // namespace

WorldService::WorldService(Now now, RunJob runJob)
    : mNow(std::move(now)), mRunJob(std::move(runJob)), mSelf(std::make_shared<WorldService*>(this)) {
    if (!mRunJob) {
        mRunJob = [](std::shared_ptr<Utils::Jobs::IJob> job) { Utils::Job::RunAsync(std::move(job)); };
    }
}

WorldService::~WorldService() {
    // The subscription holds this service; the parameter outlives it.
    if (mActiveCityBinding) {
        mActiveCityBinding->Dispose();
    }
}

void WorldService::SetCities(std::vector<std::shared_ptr<ModelCity>> cities) {
    mCities = std::move(cities);
    // The loops below dereference every entry without a check, so null cities are dropped here.
    std::erase(mCities, nullptr);
}

void WorldService::SetActiveCityAlias(std::shared_ptr<Utils::Parameter<Config::City>> alias) {
    mActiveCityAlias = std::move(alias);
}

// Each city gets its own rows in their given order, and its shift is the sum of BuildingsLevel()
// over the cities before it: with 10 and 12 for the first two, the shifts are 0, 10 and 22. The
// order of mCities therefore matters.
void WorldService::SetModelBuildings(std::vector<Models::ModelBuilding> buildings) {
    mModelBuildings = std::move(buildings);
    int shift = 0;
    for (const std::shared_ptr<ModelCity>& city : mCities) {
        city->ModelBuildings.clear();
        for (const Models::ModelBuilding& building : mModelBuildings) {
            if (building.City == city->CityAlias) {
                city->ModelBuildings.push_back(building);
            }
        }
        city->BuildingLevelShift = shift;
        // Zero stands for a level not set yet and becomes the level of the city's first building;
        // a level already reached is kept.
        if (city->UserBuildingLevelMax->Value() == 0) {
            city->UserBuildingLevelMax->SetValue(
                city->ModelBuildings.empty() ? 0 : city->ModelBuildings.front().Level);
        }
        shift += city->BuildingsLevel();
    }
}

void WorldService::SetModelExperiences(const std::vector<Models::ModelExperience>& experiences) {
    for (const std::shared_ptr<ModelCity>& city : mCities) {
        city->ModelExperiences.clear();
        for (const Models::ModelExperience& row : experiences) {
            if (row.City == city->CityAlias) {
                city->ModelExperiences.push_back(row);
            }
        }
        // Rows are found by their Index in one place and by their position in
        // another; the data promises the two agree.
        for (std::size_t i = 0; i < city->ModelExperiences.size(); ++i) {
            // A mismatch is only reported, once per city, and the rows stay as they are.
            // Initialize searches by Index, while GetMaximumTouristsCount goes by position.
            if (city->ModelExperiences[i].Index != static_cast<int>(i)) {
                Log::Warning("[WorldService] " + NameOf(city->CityAlias) + ": user-level row " +
                             std::to_string(i) + " has the index " +
                             std::to_string(city->ModelExperiences[i].Index));
                break;
            }
        }
    }
}

void WorldService::SetPauseDetector(PauseDetector& detector) {
    mPauseConnection = detector.OnPausedChanged([this](bool isPaused) { OnPauseChanged(isPaused); });
}

void WorldService::SetStartCity() {
    if (!mActiveCityAlias) {
        Log::Error("[WorldService] No \"CurrentCity\" value; the start city is not set");
        return;
    }
    SetActiveCity(mActiveCityAlias->Value());
}

void WorldService::SetActiveCity(Config::City alias) {
    // Putting the alias back below notifies the binding made in Initialize, which calls this
    // method again; the flag makes that nested call return at once.
    if (mRestoringAlias) {
        return;
    }
    ModelCity* city = GetModelCity(alias);
    if (city == nullptr || city->CityAvailableState == CityAvailableState::InDevelopment) {
        // A damaged "CurrentCity" must not leave the field without a city, or
        // on one with no buildings.
        ModelCity* stay = mActiveCity != nullptr ? mActiveCity : FirstPlayableCity();
        Log::Warning("[WorldService] There is no city " + NameOf(alias) + " to play; staying in " +
                     (stay != nullptr ? NameOf(stay->CityAlias) : std::string("none")));
        if (stay != nullptr && mActiveCityAlias && mActiveCityAlias->Value() != stay->CityAlias) {
            mRestoringAlias = true;
            mActiveCityAlias->SetValue(stay->CityAlias);
            mRestoringAlias = false;
        }
        // With a city already active nothing has changed, so the level is not rebuilt. With none
        // yet, the first playable city goes on through the normal switch; if there is no such city
        // either, both pointers are null and this returns too.
        if (stay == mActiveCity) {
            return;
        }
        city = stay;
    }
    // Set before ChangeCity, so that whatever the level asks of this service during the call is
    // answered for the new city.
    mActiveCity = city;
    if (mLevel != nullptr) {
        mLevel->ChangeCity();
    }
}

ModelCity* WorldService::GetModelCity(Config::City alias) const {
    return FindCity(alias).get();
}

std::shared_ptr<ModelCity> WorldService::FindCity(Config::City alias) const {
    const auto found =
        std::find_if(mCities.begin(), mCities.end(),
                     [alias](const std::shared_ptr<ModelCity>& city) { return city->CityAlias == alias; });
    return found != mCities.end() ? *found : nullptr;
}

ModelCity* WorldService::FirstPlayableCity() const {
    for (const std::shared_ptr<ModelCity>& city : mCities) {
        if (city->CityAvailableState != CityAvailableState::InDevelopment) {
            return city.get();
        }
    }
    return nullptr;
}

void WorldService::Initialize() {
    if (mInitialized) {
        Log::Warning("[WorldService] Initialize called again; ignored");
        return;
    }
    mInitialized = true;
    const TimeSpan absence = Absence();
    for (const std::shared_ptr<ModelCity>& city : mCities) {
        const int userLevel = city->UserLevel->Value();
        // A user level without a matching row gives a building limit of 0. The waits are shortened
        // in the same pass, so they must have been restored from the save before this runs.
        const auto row = std::find_if(
            city->ModelExperiences.begin(), city->ModelExperiences.end(),
            [userLevel](const Models::ModelExperience& experience) { return experience.Index == userLevel; });
        city->BuildingCountMax->SetValue(row != city->ModelExperiences.end() ? row->MaxBuilding : 0);
        SetTimeSpan(*city, absence);
    }
    // The absence of this launch is taken; the pause detector's first resume
    // must not take it again.
    mPausedSinceAbsence = false;
    if (!mActiveCityAlias) {
        Log::Error("[WorldService] No \"CurrentCity\" value; cities cannot switch");
        return;
    }
    mActiveCityBinding = Utils::Bind<Config::City>(
        mActiveCityAlias, [this](const Config::City& alias) { SetActiveCity(alias); });
}

void WorldService::OnPauseChanged(bool isPaused) {
    if (isPaused) {
        mPausedSinceAbsence = true;
        return;
    }
    // Each pause is charged once: a resume without a pause since the last absence was taken must
    // not shorten the waits a second time.
    if (!mPausedSinceAbsence) {
        return;
    }
    mPausedSinceAbsence = false;
    SubtractAbsence(Absence());
}

TimeSpan WorldService::Absence() const {
    if (!mTimeLeave || !mNow) {
        return TimeSpan::Zero();
    }
    // A clock set back since the player left gives a negative difference, which counts as no
    // absence, so a wait never grows.
    return std::max(TimeSpan::Zero(), mNow() - mTimeLeave->Value());
}

void WorldService::SubtractAbsence(TimeSpan absence) {
    for (const std::shared_ptr<ModelCity>& city : mCities) {
        SetTimeSpan(*city, absence);
    }
}

// A wait of 60 minutes becomes 15 after an absence of 45, and zero after one of 90. The city is
// not opened here: still Pending with no time left, it opens on its countdown's next frame.
void WorldService::SetTimeSpan(ModelCity& city, TimeSpan absence) {
    const TimeSpan wait = city.TimeSpan->Value();
    if (wait <= TimeSpan::Zero()) {
        return;
    }
    absence = std::max(TimeSpan::Zero(), absence);
    city.TimeSpan->SetValue(absence >= wait ? TimeSpan::Zero() : wait - absence);
}

void WorldService::SetState(const std::vector<CityState>& states) {
    for (const CityState& state : states) {
        ModelCity* city = GetModelCity(state.Alias);
        if (city == nullptr) {
            Log::Warning("[WorldService] The save holds a city " + NameOf(state.Alias) +
                         " the game does not have; skipped");
            continue;
        }
        state.RestoreTo(*city);
    }
    // Started only once all states are restored, so the choice of the first waiting city sees
    // every city's saved wait.
    StartWaitingCountdown();
}

std::vector<CityState> WorldService::GetState() const {
    std::vector<CityState> states;
    states.reserve(mCities.size());
    for (const std::shared_ptr<ModelCity>& city : mCities) {
        // The level holds the current layout of the active city; the other cities, or all of them
        // without a level, give the layout stored in the city itself.
        const bool live = mLevel != nullptr && mActiveCity == city.get();
        states.push_back(CityState::Of(*city, live ? mLevel->GetState() : city->State));
    }
    return states;
}

std::vector<Models::ViewLevelState> WorldService::GetCityLayout(Config::City alias) const {
    const ModelCity* city = GetModelCity(alias);
    // This is the stored layout even for the active city, whose live one only GetState asks the
    // level for.
    return city != nullptr ? city->State : std::vector<Models::ViewLevelState>();
}

void WorldService::SetCityLayout(Config::City alias, std::vector<Models::ViewLevelState> layout) {
    ModelCity* city = GetModelCity(alias);
    if (city == nullptr) {
        Log::Warning("[WorldService] No city " + NameOf(alias) + " to keep a layout for");
        return;
    }
    city->State = std::move(layout);
}

void WorldService::StartWaitingCountdown() {
    if (IsTimerInitialized()) {
        return;
    }
    for (const std::shared_ptr<ModelCity>& city : mCities) {
        if (IsWaiting(*city)) {
            InitializeTimer(city);
            return;
        }
    }
}

bool WorldService::IsCounting(const ModelCity& city) const {
    return std::find(mCounting.begin(), mCounting.end(), &city) != mCounting.end();
}

void WorldService::InitializeTimer(const std::shared_ptr<ModelCity>& city) {
    if (!city || IsCounting(*city)) {
        return;
    }
    // Marked before the job is handed over: a runner that steps the job at once may finish the
    // countdown, and the mark it removes must already be there.
    mCounting.push_back(city.get());
    StartTimer(city);
}

void WorldService::StartTimer(const std::shared_ptr<ModelCity>& city) {
    if (!city) {
        return;
    }
    // The job may outlive the service. Once mSelf is gone the lock fails and the job ends without
    // touching the service, while the captured city pointer keeps the city alive for as long as
    // the job runs.
    std::weak_ptr<WorldService*> self = mSelf;
    // What a frame's delta leaves over after whole milliseconds is carried to
    // the next frame: rounding each 60 fps frame on its own would run every
    // wait 2% fast.
    auto countdown = [self, city, carried = 0.0](float deltaTime) mutable {
        const std::shared_ptr<WorldService*> world = self.lock();
        return !world || (*world)->StepCountdown(*city, deltaTime, carried);
    };
    mRunJob(std::make_shared<Utils::Job::JobGeneric>(std::move(countdown)));
}

bool WorldService::StepCountdown(ModelCity& city, float deltaTime, double& carriedMilliseconds) {
    const TimeSpan wait = city.TimeSpan->Value();
    // Real seconds, never scaled by the speed-up; a broken delta counts as none.
    const double milliseconds = std::isfinite(deltaTime) && deltaTime > 0.f ? deltaTime * 1000.0 : 0.0;
    carriedMilliseconds += milliseconds;
    TimeSpan left = TimeSpan::Zero();
    // At 60 fps a frame adds 16.667 ms: the first takes off 17 and carries -0.333, the second
    // takes off 16 and carries 0.333, the third takes off 17, 50 ms in all. A wait that is already
    // zero skips this and leaves nothing, so the city opens in this frame.
    if (wait > TimeSpan::Zero() && carriedMilliseconds < wait.TotalMilliseconds()) {
        const double whole = std::round(carriedMilliseconds);
        carriedMilliseconds -= whole;
        left = wait - TimeSpan(static_cast<std::int64_t>(whole) * TimeSpan::TicksPerMillisecond);
    }
    // Checked again because rounding up can use the wait up: 0.6 ms carried against a wait of 1 ms
    // takes off the whole millisecond.
    if (left > TimeSpan::Zero()) {
        city.TimeSpan->SetValue(left);
        return false;
    }
    // Opened before the search for another waiting city; still Pending, this one would be found
    // again and given a second countdown.
    ActivateCity(&city);
    std::erase(mCounting, &city);
    // Another city left waiting with no countdown of its own (only a damaged
    // save holds two) goes next.
    StartWaitingCountdown();
    return true;
}

void WorldService::TryActivateNextCity(const Models::ModelBuilding& building) {
    if (mActiveCity == nullptr || mActiveCity->ModelBuildings.empty()) {
        return;
    }
    // The last row stands for the city's final building, so the rows must be ordered by level:
    // with a last level of 12, building 11 does nothing and building 12 completes the city.
    if (building.Level >= mActiveCity->ModelBuildings.back().Level) {
        ActivateNextCity();
    }
}

void WorldService::ActivateNextCity() {
    const std::shared_ptr<ModelCity> next = NextCity();
    // Only a city still NotAvailable is started, so reaching the last building again neither
    // repeats the event nor restarts a wait. After the last city there is no next one, and no
    // event is raised.
    if (!next || next->CityAvailableState != CityAvailableState::NotAvailable) {
        return;
    }
    // Listeners run before the next city changes and still see it as NotAvailable. mActiveCity
    // cannot be null here, as NextCity finds a successor only for a city in the list.
    OnCityCompleted.Invoke(*mActiveCity);
    // Pending also covers an ActivateTimeSpan of zero: the city counts as waiting and opens on the
    // first frame.
    next->CityAvailableState = CityAvailableState::Pending;
    next->TimeSpan->SetValue(next->ActivateTimeSpan);
    // Its own countdown, now: one still running for another city (a save
    // that held the active city's wait) must not hold this one back.
    InitializeTimer(next);
}

ModelCity* WorldService::GetNextCity() const {
    return NextCity().get();
}

std::shared_ptr<ModelCity> WorldService::NextCity() const {
    // Writing the bound as i + 1 keeps an empty list from underflowing and leaves the last city
    // without a successor.
    for (std::size_t i = 0; i + 1 < mCities.size(); ++i) {
        if (mCities[i].get() == mActiveCity) {
            return mCities[i + 1];
        }
    }
    return nullptr;
}

void WorldService::ActivateCity(ModelCity* city) {
    if (city == nullptr) {
        return;
    }
    city->TimeSpan->SetValue(TimeSpan::Zero());
    // A city in development loses its wait but keeps its state, so it stays unplayable.
    if (city->CityAvailableState != CityAvailableState::InDevelopment) {
        city->CityAvailableState = CityAvailableState::Available;
    }
}

std::shared_ptr<Utils::Parameter<int>> WorldService::GetCurrentUserLevel() const {
    // The parameter belongs to the city active now; after a switch a caller must ask again, or it
    // goes on following the old city.
    return mActiveCity != nullptr ? mActiveCity->UserLevel : nullptr;
}

std::shared_ptr<Utils::Parameter<int>> WorldService::GetMaxUserLevel() const {
    return mActiveCity != nullptr ? mActiveCity->UserLevelMax : nullptr;
}

std::shared_ptr<Utils::Parameter<int>> WorldService::GetBuildingCountMax() const {
    return mActiveCity != nullptr ? mActiveCity->BuildingCountMax : nullptr;
}

const std::vector<Models::ModelExperience>& WorldService::GetModelExperiences() const {
    // The result is a reference, so an empty list that outlives the call is needed when no city is
    // active.
    static const std::vector<Models::ModelExperience> none;
    return mActiveCity != nullptr ? mActiveCity->ModelExperiences : none;
}

bool WorldService::IsActiveCity(Config::City alias) const {
    // Compares the alias value, not mActiveCity; the two can differ until SetActiveCity has
    // handled a new alias.
    return mActiveCityAlias && mActiveCityAlias->Value() == alias;
}

Utils::BigInteger WorldService::GetMaximumTouristsCount(int userLevel) const {
    const std::vector<Models::ModelExperience>& rows = GetModelExperiences();
    if (rows.empty()) {
        return Utils::BigInteger(0);
    }
    const int last = static_cast<int>(rows.size()) - 1;
    // Rows are taken by position and the level is held to their range: with five rows, level 7
    // uses row 4 and level -1 uses row 0. The empty case returns earlier, as it would leave no
    // valid range.
    const int index = std::clamp(userLevel, 0, last);
    if (index != userLevel) {
        Log::Warning("[WorldService] No user-level row " + std::to_string(userLevel) + "; row " +
                     std::to_string(index) + " gives the tourist capacity");
    }
    return rows[static_cast<std::size_t>(index)].MaximumToursistsCount;
}

void WorldService::SetTouristMaximumAmount(int userLevel) {
    if (mActiveCity == nullptr) {
        return;
    }
    // Only the capacity changes, inside the parameter the city already has, so existing bindings
    // stay attached; the current tourist count is left alone.
    mActiveCity->Tourists->TouristsMaximumAmount->SetValue(GetMaximumTouristsCount(userLevel));
}

} // namespace Game::Services
