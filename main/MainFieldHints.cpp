// The composition root's part for the board's animations and its two hints:
// the animator the board makes at its start, the HUD's bus into town, and
// the merge and trash hint plugins in their places in the board's list.
#include "field/ViewLevel.h"
#include "field/animation/ViewLevelAnimator.h"
#include "field/plugins/TutorialPlugin.h"
#include "field/plugins/TutorialTrashPlugin.h"
#include "main/GameAnalytics.h"
#include "framework/Parameter.h"
#include "main/Main.h"
#include "scene/HudBusAdapter.h"
#include "ui/HudShipControls.h"
#include "ui/UIHud.h"

#include <memory>

namespace Game {

void Main::PrepareFieldAnimations(Views::ViewLevel& level) {
    level.SetAnimatorFactory(
        [](Views::ViewLevel& board) { return std::make_unique<Animation::ViewLevelAnimator>(board); });
    if (mReferences.Hud != nullptr) {
        mReferences.Hud->Ship.SetBusAnimation(std::make_shared<Scenes::HudBusAdapter>(GetScene(), level));
    }
}

std::shared_ptr<Plugins::IPlugin> Main::MakeTutorialPlugin() const {
    // The first-play tutorial runs it as its merge hint, a hand every six
    // seconds until three merges are made.
    return std::make_shared<Plugins::ViewLevel::TutorialPlugin>(MergeHintInterval, MergeHintCount);
}

std::shared_ptr<Plugins::IPlugin> Main::MakeTutorialTrashPlugin() {
    // Without an analytics service the hint reports nothing.
    return std::make_shared<Plugins::ViewLevel::TutorialTrashPlugin>(
        mContainer->Resolve<Utils::Parameter<bool>>(TutorialMoveToTrashPassedField), Analytics(),
        TrashHintInterval);
}

} // namespace Game
