#pragma once

#include "engine/ComponentHandle.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "framework/Easings.h"
#include "framework/Tweener.h"

namespace Engine {
class RectTransform;
class Scene;
} // namespace Engine

namespace Game::Utils::Job {

// Moves a transform in its parent's space: a UI rectangle by its anchored
// position (with the local z), anything else by its local position.
class TweenerTransformLocal : public Jobs::Tweener {
public:
    TweenerTransformLocal(Engine::Transform& transform, Engine::Vector3 from, Engine::Vector3 to, float time,
                          Easings::Ease ease);

    // The position such a tween moves, read and written the same way.
    static Engine::Vector3 ReadPosition(const Engine::Transform& transform);
    static void WritePosition(Engine::Transform& transform, Engine::Vector3 position);

protected:
    bool WriteAt(float t) override;
    bool WriteEnd() override;

private:
    static void WriteAnchored(Engine::RectTransform& rect, Engine::Vector3 position);
    bool Write(Engine::Vector3 position) const;

    Engine::Scene* mScene;
    Engine::ComponentHandle<Engine::Transform> mTransform;
    // Decided once: a transform never changes kind.
    bool mIsRect;
    Engine::Vector3 mFrom;
    Engine::Vector3 mTo;
};

} // namespace Game::Utils::Job
