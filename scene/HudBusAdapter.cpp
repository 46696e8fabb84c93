/*
 * Passes the revenue to the board's bus animation if the board's handle still resolves; otherwise
 * the call ends without effect.
 */
#include "scene/HudBusAdapter.h"

#include "engine/Scene.h"
#include "field/ViewLevel.h"

namespace Game::Scenes {

HudBusAdapter::HudBusAdapter(const Engine::Scene& scene, const Views::ViewLevel& level)
    : mScene(scene), mLevel(Engine::Scene::HandleOf(level)) {}

void HudBusAdapter::ShowBusAnimation(const Utils::BigInteger& revenue) {
    if (Views::ViewLevel* level = mScene.Resolve(mLevel)) {
        level->ShowBusAnimation(revenue);
    }
}

} // namespace Game::Scenes
