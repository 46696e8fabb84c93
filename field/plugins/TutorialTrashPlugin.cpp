/*
 * Arm chooses a plot on a full board, OnUpdate repeats the hand from it, and OnTrashed stops both
 * by setting the saved flag and the pause. The plot is kept by handle and resolved again each
 * frame, so a plot that is gone shows no hand.
 */
#include "field/plugins/TutorialTrashPlugin.h"

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/plugins/ITutorialAnalytics.h"

#include <utility>

namespace Game::Plugins::ViewLevel {

// mPassed is never null after this, which lets IsPassed read it unchecked.
TutorialTrashPlugin::TutorialTrashPlugin(std::shared_ptr<Utils::Parameter<bool>> passed,
                                         std::shared_ptr<ITutorialAnalytics> analytics, float interval)
    : mPassed(passed ? std::move(passed) : std::make_shared<Utils::Parameter<bool>>(false)),
      mAnalytics(std::move(analytics)), mInterval(interval), mCurrentInterval(interval) {}

Views::ViewField* TutorialTrashPlugin::Target() const {
    const Engine::Scene* scene = mLevel.GetScene();
    return scene != nullptr ? scene->Resolve(mViewField) : nullptr;
}

void TutorialTrashPlugin::OnCreated(Views::ViewBuilding& building) {
    (void)building;
    Arm();
}

void TutorialTrashPlugin::OnUnpacked(Views::ViewBuilding& building) {
    (void)building;
    Arm();
}

void TutorialTrashPlugin::Arm() {
    const Views::ViewLevel* level = mLevel.Get();
    // The null test has to come before the two questions to the board.
    if (mIsPaused || IsPassed() || level == nullptr || level->FieldsAvailable() ||
        level->HavePackedBuildings()) {
        return;
    }
    // Only ever replaced here (by none when a merge is there to make): a
    // plot freed later leaves the hint on its plot.
    const Views::ViewField* field = level->GetViewFieldForTrashTip();
    mViewField =
        field != nullptr ? Engine::Scene::HandleOf(*field) : Engine::ComponentHandle<Views::ViewField>{};
}

void TutorialTrashPlugin::OnTrashed(Views::ViewBuilding& building) {
    (void)building;
    // The flag bars a second report to analytics on later trashes.
    if (!IsPassed()) {
        if (mAnalytics) {
            mAnalytics->OnTutorialTrashComplete();
        }
        mPassed->SetValue(true);
    }
    mIsPaused = true;
}

void TutorialTrashPlugin::OnUpdate(float deltaTime) {
    if (mIsPaused || IsPassed()) {
        return;
    }
    const Views::ViewField* field = Target();
    Views::ViewLevel* level = mLevel.Get();
    if (field == nullptr || level == nullptr) {
        return;
    }
    // The countdown stands still while a hand is moving: with an interval of 1 second and a hand
    // of 2, hands start about 3 seconds apart. A null sequence counts as ended.
    if (mHint && !mHint->IsDone()) {
        return;
    }
    mCurrentInterval -= deltaTime;
    if (mCurrentInterval > 0.0f) {
        return;
    }
    mCurrentInterval = mInterval;
    mHint = level->ShowMoveToTrashAnimation(field->GetTransform().Position());
}

} // namespace Game::Plugins::ViewLevel
