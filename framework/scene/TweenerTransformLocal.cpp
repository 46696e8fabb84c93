#include "framework/scene/TweenerTransformLocal.h"

#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "framework/scene/ResolveTarget.h"

namespace Game::Utils::Job {

TweenerTransformLocal::TweenerTransformLocal(Engine::Transform& transform, Engine::Vector3 from,
                                             Engine::Vector3 to, float time, Easings::Ease ease)
    : Tweener(time, ease), mScene(&transform.GetScene()), mTransform(Engine::Scene::HandleOf(transform)),
      mIsRect(dynamic_cast<Engine::RectTransform*>(&transform) != nullptr), mFrom(from), mTo(to) {}

Engine::Vector3 TweenerTransformLocal::ReadPosition(const Engine::Transform& transform) {
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&transform)) {
        const Engine::Vector2 anchored = rect->AnchoredPosition();
        return {anchored.x, anchored.y, rect->LocalPosition().z};
    }
    return transform.LocalPosition();
}

void TweenerTransformLocal::WritePosition(Engine::Transform& transform, Engine::Vector3 position) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform)) {
        WriteAnchored(*rect, position);
    } else {
        transform.SetLocalPosition(position);
    }
}

void TweenerTransformLocal::WriteAnchored(Engine::RectTransform& rect, Engine::Vector3 position) {
    // z first, through the local position; then the anchored position itself,
    // so it lands exactly and not by a round trip through the anchors.
    Engine::Vector3 local = rect.LocalPosition();
    if (local.z != position.z) {
        local.z = position.z;
        rect.SetLocalPosition(local);
    }
    rect.SetAnchoredPosition(position.XY());
}

bool TweenerTransformLocal::Write(Engine::Vector3 position) const {
    Engine::Transform* transform = ResolveTarget(*mScene, mTransform);
    if (transform == nullptr) {
        return false;
    }
    if (mIsRect) {
        auto& rect = static_cast<Engine::RectTransform&>(*transform);
        if (mFrom.z == mTo.z) {
            // z was set when the tween began and stays; finding the local z
            // means laying out the parent's rectangle, on every step.
            rect.SetAnchoredPosition(position.XY());
        } else {
            WriteAnchored(rect, position);
        }
    } else {
        transform->SetLocalPosition(position);
    }
    return true;
}

bool TweenerTransformLocal::WriteAt(float t) {
    return Write(Engine::Vector3::LerpUnclamped(mFrom, mTo, t));
}

bool TweenerTransformLocal::WriteEnd() {
    return Write(mTo);
}

} // namespace Game::Utils::Job
