#pragma once

#include "engine/Vector2.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Label;
class Runtime;
class ScrollRect;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIShop;
class UIShopItem;
} // namespace Game::UI

namespace Game::Scenes {

// The building shop "UIShop": a shade over the game and a tall panel with
// the title, the player's coins and buks, the close button and the list of
// buildings, a scroll view whose content stacks one row per building. The
// first row is the list's template; the shop makes the others with MakeRow.
// Built inactive with the window animator; the window manager brings it up.
//
// A row: the building's picture with its level badge (and the ship badge
// when a ship comes with that level), its name and income, and the one buy
// button its state shows: the price in green, the price in grey, locked, or
// free for a video.
class ShopFrame {
public:
    static constexpr int CanvasSortOrder = 30;
    static constexpr Engine::Vector2 PanelSize{1160.0f, 1880.0f};
    static constexpr Engine::Vector2 RowSize{1020.0f, 200.0f};
    static constexpr float RowSpacing = 14.0f;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Close = nullptr;
        Engine::ScrollRect* List = nullptr;
        Engine::Label* Coins = nullptr;
        Engine::Label* Bucks = nullptr;
        UI::UIShop* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, std::shared_ptr<const Engine::SpriteAtlas> atlas);
    // One row, the last child of the list's content.
    static UI::UIShopItem& MakeRow(Engine::GameObject& content, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
