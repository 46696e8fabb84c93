/*
 * Keeps a scene and a handle instead of a board pointer, so each Get looks the board up anew.
 */
#include "field/plugins/ViewLevelLink.h"

#include "engine/Scene.h"
#include "field/ViewLevel.h"

namespace Game::Plugins::ViewLevel {

void ViewLevelLink::Set(Views::ViewLevel& level) {
    mScene = &level.GetScene();
    mLevel = Engine::Scene::HandleOf(level);
}

Views::ViewLevel* ViewLevelLink::Get() const {
    return mScene != nullptr ? mScene->Resolve(mLevel) : nullptr;
}

} // namespace Game::Plugins::ViewLevel
