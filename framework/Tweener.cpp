#include "framework/Tweener.h"

#include "framework/Log.h"
#include "framework/MathUtils.h"

#include <string>

namespace Game::Utils::Jobs {

Tweener::Tweener(float time, Easings::Ease ease)
    : mTime(time), mEase(ease), mCurrentTime(time), mEasing(Easings::GetEasingFunction(ease)) {
    if (!mEasing) {
        Log::Error("[Job] Unknown easing curve " + std::to_string(static_cast<int>(ease)) +
                   " for a tween; using Linear");
        mEase = Easings::Ease::Linear;
        mEasing = Easings::GetEasingFunction(mEase);
    }
}

void Tweener::Update(float deltaTime) {
    if (mIsDone) {
        return;
    }
    // A tween of no time would divide 0 by 0 here; its only step ends it at
    // the destination anyway, so it counts as already there.
    const float fraction = mTime > 0.0f ? 1.0f - mCurrentTime / mTime : 1.0f;
    if (!WriteAt(Clamp01(mEasing(0.0f, 1.0f, fraction)))) {
        mIsDone = true;
        return;
    }
    mCurrentTime -= deltaTime;
    if (mCurrentTime < 0.0f) {
        mIsDone = true;
        WriteEnd();
    }
}

} // namespace Game::Utils::Jobs
