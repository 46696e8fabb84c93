/*
 * Looks the trash can's animator up anew on each call, from HUD to can to animator, and answers
 * null as soon as one link is absent.
 */
#include "scene/FieldHudAdapter.h"

#include "engine/Scene.h"
#include "ui/UIHud.h"
#include "ui/UITrash.h"

namespace Game::Scenes {

FieldHudAdapter::FieldHudAdapter(const Engine::Scene& scene, const UI::UIHud& hud)
    : mScene(scene), mHud(Engine::Scene::HandleOf(hud)) {}

Engine::Animator* FieldHudAdapter::ButtonTrashAnimator() const {
    const UI::UIHud* hud = mScene.Resolve(mHud);
    const UI::UITrash* trash = hud != nullptr ? hud->ButtonTrash() : nullptr;
    return trash != nullptr ? trash->Animator() : nullptr;
}

} // namespace Game::Scenes
