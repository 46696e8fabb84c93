/*
 * Passes a component's questions and state changes on to its object and scene, so mGameObject has
 * to be set before these methods are used.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return mGameObject->GetTransform();
}

Scene& Component::GetScene() const {
    return mGameObject->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) {
        return;
    }
    mEnabled = enabled;
    // Comes after the new value is stored, because the scene gets only the component and has to
    // read the state from it.
    GetScene().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return mEnabled && !mDying && !mDead && mGameObject->ActiveInHierarchy() && !mGameObject->mDying;
}

bool Component::IsMarkedForDestroy() const {
    return mMarkedForDestroy || mGameObject->IsMarkedForDestroy();
}

void Component::SetUpdating(bool updating) {
    GetScene().SetUpdating(*this, updating);
}

ComponentQuery::List Component::Siblings() const {
    return mGameObject->Components();
}

} // namespace Engine
