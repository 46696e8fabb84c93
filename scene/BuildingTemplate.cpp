/*
 * Makes one building view from scratch: a root, its child pieces at fixed depths, and the
 * components that drive them. Register puts a factory under the view's name in the template
 * registry, and that factory calls Build with the scene and parent it is given. Build gathers
 * pointers to the pieces in a Parts value and gives it to the view at the very end, when it is
 * filled. The merge sprites, tourist icon and payout text start inactive.
 */
#include "scene/BuildingTemplate.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleEmitter.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "field/ViewBuilding.h"
#include "scene/BuildingAnimatorController.h"
#include "scene/SceneLayout.h"

#include <string>

namespace Game::Scenes {

namespace {

// Children draw in front of their plot and of each other by a small step in
// local depth: nearer is smaller z.
Engine::GameObject& Child(Engine::Scene& scene, Engine::GameObject& parent, const char* name, float depth,
                          Engine::Vector2 at = {}) {
    Engine::GameObject& child = scene.CreateGameObject(name, &parent);
    child.GetTransform().SetLocalPosition({at.x, at.y, depth});
    return child;
}

// Depth and sort order should rank the pieces alike: the shadow has -0.01 and 0, the box over the
// building -0.03 and 2.
Engine::SpriteRenderer& Sprite(Engine::Scene& scene, Engine::GameObject& parent, const char* name,
                               float depth, int sortOrder) {
    Engine::SpriteRenderer& renderer =
        Child(scene, parent, name, depth).AddComponent<Engine::SpriteRenderer>();
    renderer.SetSortOrder(sortOrder);
    return renderer;
}

} // namespace

void BuildingTemplate::Register(Engine::Resources& resources) {
    resources.Templates().Register(
        std::string(Name), [](Engine::Scene& scene, Engine::GameObject* parent) -> Engine::GameObject& {
            return Build(scene, parent);
        });
}

Engine::GameObject& BuildingTemplate::Build(Engine::Scene& scene, Engine::GameObject* parent) {
    Engine::GameObject& root = scene.CreateGameObject(std::string(Name), parent);
    Views::ViewBuilding::Parts parts;
    parts.SpriteShadow = &Sprite(scene, root, "Shadow", -0.01f, 0);
    parts.SpriteBuilding = &Sprite(scene, root, "Building", -0.02f, 1);
    parts.SpritePacking = &Sprite(scene, root, "Packing", -0.03f, 2);
    // Both merge sprites have the building's own depth and order, so nothing ranks the three
    // against each other.
    parts.SpriteBuildingFrom = &Sprite(scene, root, "BuildingFrom", -0.02f, 1);
    parts.SpriteBuildingTo = &Sprite(scene, root, "BuildingTo", -0.02f, 1);
    // Shown by the merge only; a sprite left on them would stay over the building.
    parts.SpriteBuildingFrom->GetGameObject().SetActive(false);
    parts.SpriteBuildingTo->GetGameObject().SetActive(false);
    parts.SpriteTourists = &Sprite(scene, root, "Tourists", -0.04f, 3);
    // This call replaces the whole position, so the depth given at creation has to be repeated or
    // the icon would leave its layer.
    parts.SpriteTourists->GetGameObject().GetTransform().SetLocalPosition(
        {SceneLayout::ToWorld(90.0f), SceneLayout::ToWorld(150.0f), -0.04f});
    parts.SpriteTourists->GetGameObject().SetActive(false);

    Engine::GameObject& revenue = Child(scene, root, "Revenue", -0.06f, {0.0f, SceneLayout::ToWorld(200.0f)});
    Engine::TextMesh& text = revenue.AddComponent<Engine::TextMesh>();
    text.SetCharacterSize(RevenueCharacterSize);
    text.SetColor(Engine::Color::White());
    // Above the tourist icon's 3, so the payout is not covered by it.
    text.SetSortOrder(5);
    parts.Revenue = &text;
    revenue.SetActive(false);

    // These two are bare anchors without a component of their own; the box-opening piece gets its
    // particle emitter right here.
    parts.RevenueFx = &Child(scene, root, "RevenueFx", -0.05f, {0.0f, SceneLayout::ToWorld(160.0f)});
    parts.RevenueTouristsFx =
        &Child(scene, root, "RevenueTouristsFx", -0.05f, {0.0f, SceneLayout::ToWorld(160.0f)});
    parts.BoxOpenFxRenderer =
        &Child(scene, root, "BoxOpenFx", -0.05f).AddComponent<Engine::ParticleEmitter>();

    // Create runs for every view built, so each animator is given its own controller.
    parts.Animator = &root.AddComponent<Engine::Animator>(BuildingAnimatorController::Create());
    root.AddComponent<Views::ViewBuilding>().SetParts(parts);
    return root;
}

} // namespace Game::Scenes
