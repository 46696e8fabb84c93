#pragma once

#include "framework/BigInteger.h"
#include "framework/Parameter.h"

#include <memory>

namespace Game::Models {

// A city's tourists: how many live there and how many it can hold.
class TouristModel {
public:
    TouristModel()
        : TouristsMaximumAmount(std::make_shared<Utils::Parameter<Utils::BigInteger>>()),
          TouristsCurrentAmount(std::make_shared<Utils::Parameter<Utils::BigInteger>>()) {}

    // The MaximumToursistsCount of the city's current user level.
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> TouristsMaximumAmount;
    // Grows by the ship's load at each unload.
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> TouristsCurrentAmount;
};

} // namespace Game::Models
