#include "scene/HudWindows.h"

#include "core/models/ModelBuilding.h"
#include "ui/UIShop.h"
#include "ui/UITask.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <memory>

namespace Game::Scenes {

void HudWindows::OpenShop() {
    mPopups.Show<UI::UIShop>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, false));
}

void HudWindows::OpenTasks(const std::any& tab) {
    mPopups.Show<UI::UITask>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, false), tab);
}

void HudWindows::OpenNotEnoughCoins(const Models::ModelBuilding&) {
    // Its window comes with the buks offers; until then the press only clicks.
}

} // namespace Game::Scenes
