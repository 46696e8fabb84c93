#pragma once

#include "engine/Component.h"

namespace Game::Views {

// Orders the plots in depth when the scene starts: lower plots (smaller
// world y) nearer the camera, so a building in front overlaps the one behind
// it. World z runs 0.1, 0.6, 1.1, ... in ascending y; x and y stay.
class FieldBalancer : public Engine::Component {
public:
    static constexpr float FirstDepth = 0.1f;
    static constexpr float DepthStep = 0.5f;

    // What Start does; public for a scene that lays plots out later.
    void Balance();

protected:
    void Start() override { Balance(); }
};

} // namespace Game::Views
