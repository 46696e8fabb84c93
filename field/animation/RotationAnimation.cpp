/*
 * Subtracts Speed times the frame time from the Z angle: 90 over 0.5 s turns -45 degrees.
 */
#include "field/animation/RotationAnimation.h"

#include "engine/Transform.h"

namespace Game::Animation {

void RotationAnimation::Update(float deltaTime) {
    Engine::Transform& transform = GetTransform();
    transform.SetEulerZ(transform.EulerZ() - deltaTime * Speed);
}

} // namespace Game::Animation
