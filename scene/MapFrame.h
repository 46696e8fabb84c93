#pragma once

#include "engine/Vector2.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Runtime;
class ScrollRect;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIMap;
class UIMapCity;
} // namespace Game::UI

namespace Game::Scenes {

// The city map "UIMap": a tall window whose list holds one card per city,
// each with the city's picture and name, and either its flag and choose
// button or the lock and the clouds over it. The first card is the list's
// template; the map makes the others with MakeCard.
class MapFrame {
public:
    static constexpr int CanvasSortOrder = 30;
    static constexpr Engine::Vector2 PanelSize{1160.0f, 1880.0f};
    static constexpr Engine::Vector2 CardSize{1020.0f, 520.0f};

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Close = nullptr;
        Engine::ScrollRect* List = nullptr;
        UI::UIMap* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, std::shared_ptr<const Engine::SpriteAtlas> atlas);
    // A card as the last child of the list's content, its buttons bound to `map`.
    static UI::UIMapCity& MakeCard(Engine::GameObject& content, const Engine::SpriteAtlas* atlas, UI::UIMap& map);
};

} // namespace Game::Scenes
