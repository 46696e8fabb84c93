/*
 * Each drag event walks the level's plots and compares building levels with the dragged one's:
 * dragging a level 3 building dims an opened level 2 and leaves another level 3 alone.
 */
#include "field/plugins/BuildingAlphaPlugin.h"

#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"

namespace Game::Plugins::ViewLevel {

void BuildingAlphaPlugin::OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) {
    const Views::ViewLevel* level = mLevel.Get();
    if (level == nullptr) {
        return;
    }
    const int sourceLevel = sourceBuilding.Model().Level;
    for (Views::ViewField* field : level->ViewFields()) {
        Views::ViewBuilding* building = field->Building();
        if (building == nullptr || !building->IsUnpacked()) {
            continue;
        }
        // Undimming skips the level comparison, so it needs no record of which buildings were
        // dimmed.
        if (!isDragged) {
            building->AnimateDrag(false);
        } else if (building->Model().Level != sourceLevel) {
            building->AnimateDrag(true);
        }
    }
}

} // namespace Game::Plugins::ViewLevel
