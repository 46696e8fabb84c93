#pragma once

#include "field/plugins/IPlugin.h"

#include <memory>
#include <string_view>

namespace Game::Plugins::ViewLevel {

class IFieldHud;

// The HUD's trash can opens while a building is dragged and closes when the
// drag ends (or a tap is reported). Both triggers are reset first, so a
// trigger left unconsumed by a quick drag cannot replay later. None given:
// nothing.
class HUDPlugin final : public IPlugin {
public:
    static constexpr std::string_view OpenTrigger = "Open";
    static constexpr std::string_view CloseTrigger = "Close";

    explicit HUDPlugin(std::shared_ptr<IFieldHud> uiHud);

    void OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) override;

private:
    std::shared_ptr<IFieldHud> mUIHud;
};

} // namespace Game::Plugins::ViewLevel
