/*
 * Carries the five sums between live big integers, text and JSON. Saving runs GetState and then
 * to_json; loading runs from_json and then SetState. Damage is handled in two places: a member
 * that is not text throws while the JSON is read, whereas text that is no number costs only its
 * own sum in SetState.
 */
#include "services/ModelPlayerStatLevel.h"

#include "framework/Log.h"
#include "services/SavedFields.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace Game::Services {

namespace {

// Unlike SavedFields::ReadCount there is no test of the sign, so a negative sum that parses is
// kept.
Utils::BigInteger ReadSum(const std::string& text, const char* name) {
    if (text.empty()) {
        return Utils::BigInteger(0);
    }
    const std::optional<Utils::BigInteger> sum = Utils::BigInteger::Parse(text);
    if (!sum) {
        Utils::Log::Warning(std::string("[ModelPlayerStatLevel] The saved ") + name + " \"" + text +
                            "\" is not a number; it reads as 0");
        return Utils::BigInteger(0);
    }
    return *sum;
}

} // namespace

void ModelPlayerStatLevel::Reset() {
    ReceivedCoinsBuilding = 0;
    ReceivedCoinsLevel = 0;
    SpentCoinsBuilding = 0;
    ReceivedBuksLevel = 0;
    ReceivedCoinsTourist = 0;
}

ModelPlayerStatLevel::State ModelPlayerStatLevel::GetState() const {
    // The texts fill State by position and all have the same type, so this order must match the
    // declaration order; a swap would compile and silently mix up the sums.
    return {ReceivedCoinsBuilding.ToString(), ReceivedCoinsLevel.ToString(), SpentCoinsBuilding.ToString(),
            ReceivedBuksLevel.ToString(), ReceivedCoinsTourist.ToString()};
}

void ModelPlayerStatLevel::SetState(const State& state) {
    ReceivedCoinsBuilding = ReadSum(state.ReceivedCoinsBuilding, "ReceivedCoinsBuilding");
    ReceivedCoinsLevel = ReadSum(state.ReceivedCoinsLevel, "ReceivedCoinsLevel");
    SpentCoinsBuilding = ReadSum(state.SpentCoinsBuilding, "SpentCoinsBuilding");
    ReceivedBuksLevel = ReadSum(state.ReceivedBuksLevel, "ReceivedBuksLevel");
    ReceivedCoinsTourist = ReadSum(state.ReceivedCoinsTourist, "ReceivedCoinsTourist");
}

void to_json(nlohmann::json& out, const ModelPlayerStatLevel::State& state) {
    out = nlohmann::json::object();
    out["ReceivedCoinsBuilding"] = state.ReceivedCoinsBuilding;
    out["ReceivedCoinsLevel"] = state.ReceivedCoinsLevel;
    out["SpentCoinsBuilding"] = state.SpentCoinsBuilding;
    out["ReceivedBuksLevel"] = state.ReceivedBuksLevel;
    out["ReceivedCoinsTourist"] = state.ReceivedCoinsTourist;
}

// A missing member leaves the field untouched. In a fresh State that is empty text, which SetState
// then reads as 0 without a warning.
void from_json(const nlohmann::json& in, ModelPlayerStatLevel::State& state) {
    SavedFields::Read(in, "ReceivedCoinsBuilding", state.ReceivedCoinsBuilding);
    SavedFields::Read(in, "ReceivedCoinsLevel", state.ReceivedCoinsLevel);
    SavedFields::Read(in, "SpentCoinsBuilding", state.SpentCoinsBuilding);
    SavedFields::Read(in, "ReceivedBuksLevel", state.ReceivedBuksLevel);
    SavedFields::Read(in, "ReceivedCoinsTourist", state.ReceivedCoinsTourist);
}

} // namespace Game::Services
