/*
 * Moves a transform between two world positions, looking it up by handle on each step so that a
 * transform that is gone gives false.
 */
#include "framework/scene/TweenerTransformWorld.h"

#include "engine/Scene.h"
#include "framework/scene/ResolveTarget.h"

namespace Game::Utils::Job {

TweenerTransformWorld::TweenerTransformWorld(Engine::Transform& transform, Engine::Vector3 from,
                                             Engine::Vector3 to, float time, Easings::Ease ease)
    : Tweener(time, ease), mScene(&transform.GetScene()), mTransform(Engine::Scene::HandleOf(transform)),
      mFrom(from), mTo(to) {}

bool TweenerTransformWorld::Write(Engine::Vector3 position) const {
    Engine::Transform* transform = ResolveTarget(*mScene, mTransform);
    if (transform == nullptr) {
        return false;
    }
    transform->SetPosition(position);
    return true;
}

// The lerp is unclamped, so a t beyond 1 goes past the end: with x from 0 to 10, t 1.1 gives 11.
bool TweenerTransformWorld::WriteAt(float t) {
    return Write(Engine::Vector3::LerpUnclamped(mFrom, mTo, t));
}

bool TweenerTransformWorld::WriteEnd() {
    return Write(mTo);
}

} // namespace Game::Utils::Job
