#pragma once

#include "field/plugins/IPlugin.h"
#include "field/plugins/ViewLevelLink.h"

namespace Game::Plugins::ViewLevel {

// Shows what a dragged building can merge with: at drag start every opened
// building of another level dims (and holds back its payout animation); at
// the drag's end, or a tap, every opened building is undimmed, and those
// that were dimmed play "Drop". Boxes, and buildings of the dragged one's
// level (the dragged one among them), never dim.
class BuildingAlphaPlugin final : public IPlugin {
public:
    void Initialize(Views::ViewLevel& level) override { mLevel.Set(level); }
    void OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) override;

private:
    ViewLevelLink mLevel;
};

} // namespace Game::Plugins::ViewLevel
