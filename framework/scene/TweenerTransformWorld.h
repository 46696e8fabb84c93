/*
 * Declares a tween that writes a transform's world position, between two ends fixed at
 * construction.
 */
#pragma once

#include "engine/ComponentHandle.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "framework/Easings.h"
#include "framework/Tweener.h"

namespace Engine {
class Scene;
}

namespace Game::Utils::Job {

// Moves a transform by its world position.
class TweenerTransformWorld : public Jobs::Tweener {
public:
    TweenerTransformWorld(Engine::Transform& transform, Engine::Vector3 from, Engine::Vector3 to, float time,
                          Easings::Ease ease);

protected:
    bool WriteAt(float t) override;
    bool WriteEnd() override;

private:
    bool Write(Engine::Vector3 position) const;

    // Not owned; it must outlive the tween, because each write resolves the handle through it.
    Engine::Scene* mScene;
    // A handle, so the transform may be destroyed while the tween runs.
    Engine::ComponentHandle<Engine::Transform> mTransform;
    Engine::Vector3 mFrom;
    Engine::Vector3 mTo;
};

} // namespace Game::Utils::Job
