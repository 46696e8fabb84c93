/*
 * The active city is looked up through the level at each merge instead of being held, so a change
 * of city needs no relinking here.
 */
#include "field/plugins/CalculatorExperiencePlugin.h"

#include "core/models/ModelCity.h"
#include "field/IFieldWorld.h"
#include "field/ViewBuilding.h"
#include "field/ViewLevel.h"

namespace Game::Plugins::ViewLevel {

void CalculatorExperiencePlugin::OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
    (void)from;
    const Views::ViewLevel* level = mLevel.Get();
    Models::ModelCity* city =
        level != nullptr && level->WorldService() ? level->WorldService()->ActiveCity() : nullptr;
    // Without a city or its experience parameter the merge adds nothing.
    if (city == nullptr || !city->ExpAmount) {
        return;
    }
    city->ExpAmount->SetValue(city->ExpAmount->Value() + to.Model().MergeExp);
}

} // namespace Game::Plugins::ViewLevel
