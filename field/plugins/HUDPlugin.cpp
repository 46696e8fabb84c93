/*
 * Turns the board's drag reports into one animator trigger on the trash can, looked up afresh for
 * each report because the HUD may have no trash can at that moment.
 */
#include "field/plugins/HUDPlugin.h"

#include "engine/Animator.h"
#include "field/plugins/IFieldHud.h"

#include <utility>

namespace Game::Plugins::ViewLevel {

HUDPlugin::HUDPlugin(std::shared_ptr<IFieldHud> uiHud) : mUIHud(std::move(uiHud)) {}

void HUDPlugin::OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) {
    (void)sourceBuilding;
    Engine::Animator* animator = mUIHud ? mUIHud->ButtonTrashAnimator() : nullptr;
    if (animator == nullptr) {
        return;
    }
    animator->ResetTrigger(OpenTrigger);
    animator->ResetTrigger(CloseTrigger);
    animator->SetTrigger(isDragged ? OpenTrigger : CloseTrigger);
}

} // namespace Game::Plugins::ViewLevel
