/*
 * Moves one city between its live model, the flat CityState record and JSON. Saving runs Of and
 * then to_json; loading runs ReadSaved and then RestoreTo. Reading checks only the kind of each
 * member and casts enumeration numbers as they come, so a record that has been read may still hold
 * values outside the game's tables. RestoreTo does the range checks, through Restorer, because the
 * limits come from the tables of the city being restored.
 */
#include "services/CityState.h"

#include "framework/Log.h"
#include "framework/TimeSpan.h"
#include "services/SavedFields.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Game::Services {

namespace {

using Config::CityAvailableState;
using Utils::Log;

// Holds the rules by which a saved value is accepted, corrected or dropped. It keeps the city's
// name only so that each warning can say which city was corrected.
class Restorer {
public:
    explicit Restorer(const Models::ModelCity& city) : mCity(std::string(Config::EnumName(city.CityAlias))) {}

    // `saved` kept inside [low, high], logged when it was not.
    int Clamp(const char* what, int saved, int low, int high) const {
        // std::clamp is undefined when the upper bound is below the lower one, so the upper bound
        // is raised first. A city without experience rows passes high as -1; the range becomes [0,
        // 0] and a saved 5 comes back as 0.
        const int kept = std::clamp(saved, low, std::max(low, high));
        if (kept != saved) {
            Warn(std::string("the saved ") + what + " " + std::to_string(saved) + " is out of range; it is " +
                 std::to_string(kept));
        }
        return kept;
    }

    Utils::TimeSpan Wait(const std::string& text) const {
        if (text.empty()) {
            return Utils::TimeSpan::Zero();
        }
        // Text that does not parse and a negative span end the same way, with a warning and zero.
        // Empty text was answered above without one, since it is what a record without the member
        // holds.
        const std::optional<Utils::TimeSpan> wait = Utils::TimeSpan::Parse(text);
        if (!wait || *wait < Utils::TimeSpan::Zero()) {
            Warn("the saved opening wait \"" + text + "\" is no wait; it is zero");
            return Utils::TimeSpan::Zero();
        }
        return *wait;
    }

    // Decides between the configured and the saved state. Equality is tested first, so a city in
    // development that was saved as such counts as no correction and logs nothing. A differing
    // value then has to pass every refusal below before it replaces the configured one.
    CityAvailableState Availability(CityAvailableState configured, CityAvailableState saved) const {
        // A record without one keeps the configured state as it is.
        if (saved == configured || saved == CityAvailableState::NotSet) {
            return configured;
        }
        // A city not built yet never opens, whatever a save says; and a save
        // cannot close a city for good or leave it with no state.
        if (configured == CityAvailableState::InDevelopment || !Config::IsDefined(saved) ||
            saved == CityAvailableState::InDevelopment) {
            Warn("the saved availability " + std::to_string(static_cast<int>(saved)) +
                 " does not apply; it stays " + std::string(Config::EnumName(configured)));
            return configured;
        }
        return saved;
    }

private:
    void Warn(const std::string& text) const { Log::Warning("[WorldService] " + mCity + ": " + text); }

    std::string mCity;
};

// A damaged placement costs the layout that one building, not the city its
// whole board: it is left out, noted in the report.
void ReadLayout(const nlohmann::json& in, int alias, std::vector<Models::ViewLevelState>& layout,
                Storage::ReadReport& report) {
    // An absent or null list leaves `layout` as the caller passed it, while an empty list goes on
    // and clears it.
    const auto found = in.find("LevelState");
    if (found == in.end() || found->is_null()) {
        return;
    }
    // This throw is outside the per-placement try below, so a layout of the wrong kind fails the
    // whole city instead of a single building.
    if (!found->is_array()) {
        throw std::invalid_argument("\"LevelState\" is not a list");
    }
    layout.clear();
    std::size_t index = 0;
    for (const nlohmann::json& element : *found) {
        // A fresh placement for each element, stored only after both reads succeed, so an element
        // that throws halfway leaves nothing behind in the layout.
        Models::ViewLevelState placement;
        try {
            SavedFields::Read(element, "FieldName", placement.FieldName);
            SavedFields::Read(element, "BuildingLevel", placement.BuildingLevel);
            layout.push_back(std::move(placement));
        } catch (const std::exception& e) {
            report.LeaveOut("city " + std::to_string(alias) + ", placement " + std::to_string(index) + ": " +
                            e.what());
        }
        // Counts damaged elements too, so the reported number is the position in the saved list.
        // If the second of three is damaged, the report says placement 1 and the third is still 2.
        ++index;
    }
}

} // namespace

// Takes a snapshot: later changes to the city do not reach the record. The city's parameters and
// its Tourists must already exist, since each is dereferenced here. Large numbers and the wait are
// turned into text, the form that RestoreTo parses again.
CityState CityState::Of(const Models::ModelCity& city, std::vector<Models::ViewLevelState> layout) {
    CityState state;
    state.Alias = city.CityAlias;
    state.AvailableState = city.CityAvailableState;
    state.LevelState = std::move(layout);
    state.UserLevel = city.UserLevel->Value();
    state.ExpAmount = city.ExpAmount->Value().ToString();
    state.UserLevelMax = city.UserLevelMax->Value();
    state.BuildingCountMax = city.BuildingCountMax->Value();
    state.UserBuildingLevelMax = city.UserBuildingLevelMax->Value();
    state.ActivateTimeSpan = city.TimeSpan->Value().ToString();
    state.TouristsState = TouristState::Of(*city.Tourists);
    return state;
}

void CityState::RestoreTo(Models::ModelCity& city) const {
    const Restorer restore(city);
    // User levels index the experience rows from 0, so the highest valid one is the row count less
    // one. With 30 rows a saved level of 45 becomes 29; with no rows this is -1, which Clamp turns
    // into 0.
    const int lastRow = static_cast<int>(city.ModelExperiences.size()) - 1;
    // The first and last rows serve as the lowest and highest level, which relies on
    // ModelBuildings being sorted by rising Level. For a slice from 5 to 12, a saved 3 becomes 5
    // and a saved 20 becomes 12.
    const int firstLevel = city.ModelBuildings.empty() ? 0 : city.ModelBuildings.front().Level;
    const int lastLevel = city.ModelBuildings.empty() ? 0 : city.ModelBuildings.back().Level;

    city.State = LevelState;
    city.UserLevel->SetValue(restore.Clamp("user level", UserLevel, 0, lastRow));
    city.ExpAmount->SetValue(SavedFields::ReadCount(ExpAmount, "ExpAmount"));
    city.UserLevelMax->SetValue(restore.Clamp("highest celebrated user level", UserLevelMax, 0, lastRow));
    // No table limits the plot count here, so only a negative number is corrected.
    city.BuildingCountMax->SetValue(
        restore.Clamp("open plot count", BuildingCountMax, 0, std::numeric_limits<int>::max()));
    city.UserBuildingLevelMax->SetValue(
        restore.Clamp("highest building level", UserBuildingLevelMax, firstLevel, lastLevel));
    city.TimeSpan->SetValue(restore.Wait(ActivateTimeSpan));
    // The model's current value is passed as the configured state, so the model must still hold
    // that state when a record is restored into it.
    city.CityAvailableState = restore.Availability(city.CityAvailableState, AvailableState);
    // front() on an empty vector is undefined, so a city without experience rows hands its
    // tourists a first capacity of 0.
    const Utils::BigInteger firstCapacity = city.ModelExperiences.empty()
                                                ? Utils::BigInteger(0)
                                                : city.ModelExperiences.front().MaximumToursistsCount;
    TouristsState.RestoreTo(*city.Tourists, firstCapacity);
}

void to_json(nlohmann::json& out, const CityState& state) {
    // Created as an array from the start, so that an empty layout is written as [] and not as
    // null, which ReadLayout would treat as absent.
    nlohmann::json layout = nlohmann::json::array();
    for (const Models::ViewLevelState& placement : state.LevelState) {
        layout.push_back({{"FieldName", placement.FieldName}, {"BuildingLevel", placement.BuildingLevel}});
    }
    out = nlohmann::json::object();
    out["Alias"] = static_cast<int>(state.Alias);
    out["AvailableState"] = static_cast<int>(state.AvailableState);
    out["LevelState"] = std::move(layout);
    out["UserLevel"] = state.UserLevel;
    out["ExpAmount"] = state.ExpAmount;
    out["UserLevelMax"] = state.UserLevelMax;
    out["BuildingCountMax"] = state.BuildingCountMax;
    out["UserBuildingLevelMax"] = state.UserBuildingLevelMax;
    out["ActivateTimeSpan"] = state.ActivateTimeSpan;
    // Indexing creates the member, and the tourists' own to_json then fills it in place.
    to_json(out["TouristsState"], state.TouristsState);
}

void ReadSaved(const nlohmann::json& in, CityState& state, Storage::ReadReport& report) {
    // Starts from NoCityAlias and not from state.Alias, whose default is a real city; a record
    // without the member therefore ends up with -1. The detour through an int is needed because
    // SavedFields reads only ints and strings.
    int alias = static_cast<int>(NoCityAlias);
    SavedFields::Read(in, "Alias", alias);
    state.Alias = static_cast<Config::City>(alias);
    // Seeded with the current state, so a missing member casts back to the same value.
    int available = static_cast<int>(state.AvailableState);
    SavedFields::Read(in, "AvailableState", available);
    state.AvailableState = static_cast<CityAvailableState>(available);
    ReadLayout(in, alias, state.LevelState, report);
    SavedFields::Read(in, "UserLevel", state.UserLevel);
    SavedFields::Read(in, "ExpAmount", state.ExpAmount);
    SavedFields::Read(in, "UserLevelMax", state.UserLevelMax);
    SavedFields::Read(in, "BuildingCountMax", state.BuildingCountMax);
    SavedFields::Read(in, "UserBuildingLevelMax", state.UserBuildingLevelMax);
    SavedFields::Read(in, "ActivateTimeSpan", state.ActivateTimeSpan);
    // The tourists are a nested record with their own reader. When absent or null they keep their
    // defaults; an exception from that reader is not caught here and reaches the caller.
    if (const auto tourists = in.find("TouristsState"); tourists != in.end() && !tourists->is_null()) {
        from_json(*tourists, state.TouristsState);
    }
}

} // namespace Game::Services
