#pragma once

#include <string_view>

namespace Engine {
class GameObject;
class Resources;
class Scene;
} // namespace Engine

namespace Game::Scenes {

// The pooled building view "ViewBuilding", as a prefab would hold it: the
// view and its animator on the root, then its pieces as named children, back
// to front: "Shadow", "Building", "Packing" (the box drawn over the building
// while packed), "BuildingFrom" and "BuildingTo" (the merge's two sources),
// "Tourists" (the offline-tourist icon), "Revenue" (the payout text),
// "RevenueFx", "RevenueTouristsFx" and "BoxOpenFx" (the box-opening
// particles). Sprites come from the board's atlas when the view is set up.
class BuildingTemplate {
public:
    static constexpr std::string_view Name = "ViewBuilding";
    // The payout text's height in world units, white over the board.
    static constexpr float RevenueCharacterSize = 0.3f;

    // Registers the factory on the resources' template registry.
    static void Register(Engine::Resources& resources);
    // What the factory builds.
    static Engine::GameObject& Build(Engine::Scene& scene, Engine::GameObject* parent);
};

} // namespace Game::Scenes
