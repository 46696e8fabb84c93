/*
 * Board events and the job runner drive the same countdown: a merge or the end of a drag refills
 * it, Update runs it down and then asks the board for a hint.
 */
#include "field/plugins/TutorialPlugin.h"

#include "field/ViewLevel.h"
#include "framework/Parameter.h"

namespace Game::Plugins::ViewLevel {

TutorialPlugin::TutorialPlugin(float interval, int mergesToShow)
    : mInterval(interval), mMergesToShow(mergesToShow), mCurrentInterval(interval) {}

std::shared_ptr<Utils::Jobs::IJob> TutorialPlugin::Initialize(int mergeCount, float interval) {
    mMergesToShow = mergeCount;
    mInterval = interval;
    // Throws std::bad_weak_ptr if no shared pointer owns the plugin.
    return shared_from_this();
}

void TutorialPlugin::Initialize(Views::ViewLevel& level) {
    mLevel.Set(level);
    mCurrentInterval = mInterval;
}

void TutorialPlugin::OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) {
    (void)sourceBuilding;
    mIsDragged = isDragged;
    if (!isDragged) {
        mCurrentInterval = mInterval;
    }
}

void TutorialPlugin::OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
    (void)from;
    (void)to;
    const Views::ViewLevel* level = mLevel.Get();
    const std::shared_ptr<Utils::Parameter<bool>> firstMergeDone =
        level != nullptr ? level->TutorialFirstMergeDone() : nullptr;
    // Stands before the done check, so the first merge is recorded even when the hint has already
    // finished.
    if (firstMergeDone && !firstMergeDone->Value()) {
        firstMergeDone->SetValue(true);
    }
    if (mIsDone) {
        return;
    }
    // Starting from 3, the third merge reaches 0 and ends the job.
    if (--mMergesToShow <= 0) {
        mIsPaused = true;
        mIsDone = true;
    }
    mCurrentInterval = mInterval;
}

void TutorialPlugin::Update(float deltaTime) {
    if (mIsDone || mIsDragged) {
        return;
    }
    mCurrentInterval -= deltaTime;
    if (mCurrentInterval > 0.0f) {
        return;
    }
    // Refilled before the board is looked up, so a missing board is tried again after a full
    // interval, not on the next frame.
    mCurrentInterval = mInterval;
    if (Views::ViewLevel* level = mLevel.Get()) {
        level->ShowPossibleMerge();
    }
}

} // namespace Game::Plugins::ViewLevel
