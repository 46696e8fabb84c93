#pragma once

namespace Engine {

class Scene;

// The Animators phase of the frame: every animator on an active object, in
// creation order, steps by the frame's delta. Animators made during the pass
// wait for the next frame.
class AnimatorSystem {
public:
    static void Advance(Scene& scene, float deltaTime);
};

} // namespace Engine
