#pragma once

#include "core/models/City.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"

#include <string>
#include <vector>

namespace Game::Models {

// One rung of the global building ladder that all cities share; a city owns a
// contiguous slice of it. After loading, Level is the rung's 0-based position.
class ModelBuilding {
public:
    ModelBuilding() = default;
    ModelBuilding(int level, std::string name, std::string spriteBuilding, std::string spriteShadow,
                  std::string spriteBuildingUI, std::string spriteLocked, float timer,
                  Platform::Utils::BigDecimal profitPerSec, Utils::BigInteger mergeExp,
                  Utils::BigInteger buildingPrice, float costCoef, bool goldenBoxesAvailable,
                  Config::City city);

    bool operator==(const ModelBuilding&) const = default;

    // 1-based in the data, 0-based after Normalize.
    int Level = 0;
    std::string Name;
    // Atlas sprites: on the field, its shadow, in windows, and a locked shop row.
    std::string SpriteBuilding;
    std::string SpriteShadow;
    std::string SpriteBuildingUI;
    std::string SpriteLocked;
    // Seconds between two payouts; a payout is the whole part of
    // ProfitPerSec x Timer.
    float Timer = 0.f;
    // Coins per second, exact as the data writes it.
    Platform::Utils::BigDecimal ProfitPerSec;
    // Experience a merge of two buildings of this level gives the city.
    Utils::BigInteger MergeExp;
    // Shop price before any purchase; each purchase multiplies it by CostCoef.
    Utils::BigInteger BuildingPrice;
    float CostCoef = 0.f;
    // Reaching this level for the first time grants golden boxes.
    bool GoldenBoxesAvailable = false;
    Config::City City = Config::City::NewYork;
};

// Every Level minus 1, in place; the data counts from 1. Run exactly once on
// freshly read rows. Returns the same rows.
std::vector<ModelBuilding>& Normalize(std::vector<ModelBuilding>& rows);

} // namespace Game::Models
