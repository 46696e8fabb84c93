/*
 * Builds rows of the building ladder and shifts their levels from the data's counting to 0-based
 * positions.
 */
#include "core/models/ModelBuilding.h"

#include <utility>

namespace Game::Models {

// Strings and big numbers arrive by value and are moved into the members, so temporaries need no
// second copy.
ModelBuilding::ModelBuilding(int level, std::string name, std::string spriteBuilding,
                             std::string spriteShadow, std::string spriteBuildingUI, std::string spriteLocked,
                             float timer, Platform::Utils::BigDecimal profitPerSec,
                             Utils::BigInteger mergeExp, Utils::BigInteger buildingPrice, float costCoef,
                             bool goldenBoxesAvailable, Config::City city)
    : Level(level), Name(std::move(name)), SpriteBuilding(std::move(spriteBuilding)),
      SpriteShadow(std::move(spriteShadow)), SpriteBuildingUI(std::move(spriteBuildingUI)),
      SpriteLocked(std::move(spriteLocked)), Timer(timer), ProfitPerSec(std::move(profitPerSec)),
      MergeExp(std::move(mergeExp)), BuildingPrice(std::move(buildingPrice)), CostCoef(costCoef),
      GoldenBoxesAvailable(goldenBoxesAvailable), City(city) {}

std::vector<ModelBuilding>& Normalize(std::vector<ModelBuilding>& rows) {
    for (ModelBuilding& row : rows) {
        // Data level 1 becomes 0. Nothing records that the shift was done, so a second call would
        // make it -1.
        row.Level -= 1;
    }
    return rows;
}

} // namespace Game::Models
