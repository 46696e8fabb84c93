#pragma once

#include "engine/ParticleEmitter.h"

#include <vector>

namespace Engine {

class GameObject;

// Effects are built from several emitters on an object and its children, and
// the game starts and stops them as one.
class ParticleEffects {
public:
    // The emitters of `root` and of everything below it, depth first, children
    // in order; inactive ones included.
    static std::vector<ParticleEmitter*> Collect(const GameObject& root);
    // Each emitter that is active (the others stay as they are).
    static void Play(const GameObject& root);
    static void Stop(const GameObject& root,
                     ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Some emitter below is emitting or has particles left.
    static bool IsAlive(const GameObject& root);
};

} // namespace Engine
