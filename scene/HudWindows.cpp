/*
 * Turns each HUD request into one Show call on the popup manager, the template argument choosing
 * the window. Every call makes its own presentation strategy, so no window shares one with
 * another, and this class keeps no state besides the manager's reference.
 */
#include "scene/HudWindows.h"

#include "core/models/ModelBuilding.h"
#include "ui/UIMap.h"
#include "ui/UINotEnoughCoins.h"
#include "ui/UISettings.h"
#include "ui/UIShop.h"
#include "ui/UISpeed.h"
#include "ui/UITask.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <memory>

namespace Game::Scenes {

void HudWindows::OpenShop() {
    mPopups.Show<UI::UIShop>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, false));
}

void HudWindows::OpenTasks(const std::any& tab) {
    // `tab` goes through Show as an extra argument, unread here.
    mPopups.Show<UI::UITask>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, false), tab);
}

void HudWindows::OpenNotEnoughCoins(const Models::ModelBuilding& model) {
    mPopups.Show<UI::UINotEnoughCoins>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, false),
                                       model);
}

void HudWindows::OpenMap() {
    mPopups.Show<UI::UIMap>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, false));
}

// The speed-up offer keeps the HUD visible behind it.
void HudWindows::OpenSpeedUp() {
    // The second flag sets this window apart: it is true here and false for the others.
    mPopups.Show<UI::UISpeed>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, true));
}

void HudWindows::OpenSettings() {
    mPopups.Show<UI::UISettings>(std::make_shared<UI::Windows::LastPresentationStrategy>(false, false));
}

} // namespace Game::Scenes
