/*
 * Turns a city's two tourist counts into decimal text and back, and moves that text to and from
 * JSON, so counts too large for a JSON number keep every digit.
 */
#include "services/TouristState.h"

#include "services/SavedFields.h"

#include <nlohmann/json.hpp>

namespace Game::Services {

TouristState TouristState::Of(const Models::TouristModel& tourists) {
    return {tourists.TouristsCurrentAmount->Value().ToString(),
            tourists.TouristsMaximumAmount->Value().ToString()};
}

void TouristState::RestoreTo(Models::TouristModel& tourists, const Utils::BigInteger& defaultMaximum) const {
    const Utils::BigInteger maximum = SavedFields::ReadCount(TouristsMaximumAmount, "TouristsMaximumAmount");
    tourists.TouristsCurrentAmount->SetValue(
        SavedFields::ReadCount(TouristsCurrentAmount, "TouristsCurrentAmount"));
    // With a default of 50, a saved capacity of 0 restores as 50 and a saved 80 stays 80. The
    // current amount is not cut down to the capacity here.
    tourists.TouristsMaximumAmount->SetValue(maximum.IsZero() ? defaultMaximum : maximum);
}

void to_json(nlohmann::json& out, const TouristState& state) {
    out = nlohmann::json::object();
    out["TouristsCurrentAmount"] = state.TouristsCurrentAmount;
    out["TouristsMaximumAmount"] = state.TouristsMaximumAmount;
}

void from_json(const nlohmann::json& in, TouristState& state) {
    SavedFields::Read(in, "TouristsCurrentAmount", state.TouristsCurrentAmount);
    SavedFields::Read(in, "TouristsMaximumAmount", state.TouristsMaximumAmount);
}

} // namespace Game::Services
