#include "core/models/ModelBuilding.h"

#include <charconv>
#include <utility>

namespace Game::Models {

ModelBuilding::ModelBuilding(int level, std::string name, std::string spriteBuilding,
                             std::string spriteShadow, std::string spriteBuildingUI, std::string spriteLocked,
                             float timer, std::string profitPerSecText, Utils::BigInteger mergeExp,
                             Utils::BigInteger buildingPrice, float costCoef, bool goldenBoxesAvailable,
                             Config::City city)
    : Level(level), Name(std::move(name)), SpriteBuilding(std::move(spriteBuilding)),
      SpriteShadow(std::move(spriteShadow)), SpriteBuildingUI(std::move(spriteBuildingUI)),
      SpriteLocked(std::move(spriteLocked)), Timer(timer), ProfitPerSecText(std::move(profitPerSecText)),
      MergeExp(std::move(mergeExp)), BuildingPrice(std::move(buildingPrice)), CostCoef(costCoef),
      GoldenBoxesAvailable(goldenBoxesAvailable), City(city) {}

double ModelBuilding::ProfitPerSecApprox() const {
    double value = 0.0;
    // from_chars reads "." whatever the process locale is.
    std::from_chars(ProfitPerSecText.data(), ProfitPerSecText.data() + ProfitPerSecText.size(), value);
    return value;
}

std::vector<ModelBuilding>& Normalize(std::vector<ModelBuilding>& rows) {
    for (ModelBuilding& row : rows) {
        row.Level -= 1;
    }
    return rows;
}

} // namespace Game::Models
