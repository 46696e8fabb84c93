/*
 * Steps a scroll view's vertical position between two values, looking the view up by its handle on
 * each write, so that a view that is gone gives false instead of a write through a stale pointer.
 */
#include "framework/scene/ScrollPosition.h"

#include "engine/Scene.h"
#include "framework/MathUtils.h"
#include "framework/scene/ResolveTarget.h"

namespace Game::Utils::Job {

ScrollPosition::ScrollPosition(Engine::ScrollRect& scrollRect, float from, float to, float time,
                               Easings::Ease ease)
    : Tweener(time, ease), mScene(&scrollRect.GetScene()), mScrollRect(Engine::Scene::HandleOf(scrollRect)),
      mFrom(from), mTo(to) {}

bool ScrollPosition::Write(float position) const {
    Engine::ScrollRect* scrollRect = ResolveTarget(*mScene, mScrollRect);
    if (scrollRect == nullptr) {
        return false;
    }
    scrollRect->SetVerticalNormalizedPosition(position);
    return true;
}

bool ScrollPosition::WriteAt(float t) {
    return Write(LerpClamped(mFrom, mTo, t));
}

// Writes mTo itself, so the last value carries no rounding from the lerp.
bool ScrollPosition::WriteEnd() {
    return Write(mTo);
}

} // namespace Game::Utils::Job
