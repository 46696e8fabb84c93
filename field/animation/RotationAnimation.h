#pragma once

#include "engine/Component.h"

namespace Game::Animation {

// Turns its object clockwise at Speed degrees a second, for ever (a glow
// behind a reward, a spinner).
class RotationAnimation : public Engine::Component {
public:
    float Speed = 0.0f;

protected:
    void Awake() override { SetUpdating(true); }
    void Update(float deltaTime) override;
};

} // namespace Game::Animation
