/*
 * Treats the emitters on an object and its descendants as one effect. Play, Stop and IsAlive each
 * walk the tree anew through Collect, so emitters added or removed between calls are picked up.
 */
#include "engine/ParticleEffects.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace Engine {

namespace {

// An object's own emitters go in before its children's, which gives the depth-first order.
void CollectInto(const GameObject& object, std::vector<ParticleEmitter*>& found) {
    for (ParticleEmitter* emitter : object.GetComponents<ParticleEmitter>()) {
        found.push_back(emitter);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectInto(object.GetChild(i), found);
    }
}

} // namespace

std::vector<ParticleEmitter*> ParticleEffects::Collect(const GameObject& root) {
    std::vector<ParticleEmitter*> found;
    CollectInto(root, found);
    return found;
}

void ParticleEffects::Play(const GameObject& root) {
    // The list is complete before the first emitter starts.
    for (ParticleEmitter* emitter : Collect(root)) {
        emitter->Play();
    }
}

void ParticleEffects::Stop(const GameObject& root, ParticleStopBehavior behavior) {
    for (ParticleEmitter* emitter : Collect(root)) {
        emitter->Stop(behavior);
    }
}

bool ParticleEffects::IsAlive(const GameObject& root) {
    const std::vector<ParticleEmitter*> emitters = Collect(root);
    // A tree without emitters counts as not alive.
    return std::any_of(emitters.begin(), emitters.end(),
                       [](const ParticleEmitter* e) { return e->IsAlive(); });
}

} // namespace Engine
