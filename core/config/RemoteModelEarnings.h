#pragma once

#include "core/models/ModelEarnings.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Game::Services::RemoteConfigModels {

// One offline-income band as the configuration texts carry it.
struct RemoteModelEarnings {
    static RemoteModelEarnings FromJson(const nlohmann::json& row);

    int HoursMin = 0;
    int HoursMax = 0;
    float RevenueMultiplier = 0.f;
};

// New models in input order, copied as they are.
std::vector<Models::ModelEarnings> ToModelEarningses(const std::vector<RemoteModelEarnings>& rows);

} // namespace Game::Services::RemoteConfigModels
