#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <string>
#include <string_view>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
class Runtime;
class Scene;
class SpriteAtlas;
} // namespace Engine

namespace Game::Scenes {

// What the windows over the board are made of, so each window's file reads
// as its layout: the window's root, the shade that keeps taps off the HUD,
// the cream panel with its ribbon title, and buttons skinned from the atlas.
// Positions and sizes are reference pixels. A sprite the atlas lacks leaves
// a flat rectangle of the fallback colour in its place, so a window stays
// readable with any art. Skinned images are sliced: a frame whose sprite has
// a border keeps its corners at any size. The scrolling list, the tabs and
// the progress bar the windows share are ScrollList, TabStrip and
// ProgressBar.
class WindowParts {
public:
    // Dark captions on the cream panel, white ones on coloured buttons.
    static constexpr Engine::Color Ink{0.23f, 0.20f, 0.31f, 1.0f};
    static constexpr Engine::Color Cream{0.98f, 0.95f, 0.89f, 1.0f};
    static constexpr Engine::Color Shade{0.04f, 0.05f, 0.09f, 0.62f};
    static constexpr Engine::Color Green{0.42f, 0.76f, 0.29f, 1.0f};
    static constexpr Engine::Color Red{0.88f, 0.28f, 0.30f, 1.0f};
    static constexpr Engine::Color Orange{0.96f, 0.65f, 0.14f, 1.0f};
    static constexpr Engine::Color Grey{0.64f, 0.65f, 0.71f, 1.0f};
    static constexpr Engine::Color Blue{0.24f, 0.56f, 0.86f, 1.0f};
    static constexpr Engine::Color Gold{0.99f, 0.78f, 0.20f, 1.0f};

    struct Root {
        Engine::GameObject* Object = nullptr;
        // The first child, stretched over the screen: the window animator
        // scales it as the window comes and goes.
        Engine::GameObject* Panel = nullptr;
    };

    // A window's object named `name`, on its own screen-space canvas at
    // `sortOrder` with the fade, and its panel. The caller adds the animator
    // and the window component.
    static Root MakeRoot(Engine::Runtime& runtime, const std::string& name, int sortOrder);

    struct Dialog {
        Root Window;
        // The panel the window's widgets go on.
        Engine::GameObject* Frame = nullptr;
    };
    struct DialogLayout {
        // The panel's centre from the screen's centre, and its size.
        Engine::Vector2 Position;
        Engine::Vector2 Size;
        float RibbonWidth = 760.0f;
        std::string Title;
    };
    // A window's usual body: MakeRoot, the shade over what lies below, the
    // framed panel and its title ribbon.
    static Dialog MakeDialog(Engine::Runtime& runtime, const std::string& name, int sortOrder,
                             const Engine::SpriteAtlas* atlas, const DialogLayout& layout);

    // `image` shows `sprite` from `atlas` untinted, or `fallback` flat.
    static void Skin(Engine::Image& image, const Engine::SpriteAtlas* atlas, std::string_view sprite,
                     Engine::Color fallback);
    // `image` shows `sprite` tinted `color`, or `color` flat without it (the
    // white fills).
    static void Tint(Engine::Image& image, const Engine::SpriteAtlas* atlas, std::string_view sprite,
                     Engine::Color color);
    // A full-screen shade over everything below the window; it takes the
    // taps, so nothing under a window can be pressed.
    static Engine::Image& Dim(Engine::Scene& scene, Engine::GameObject& parent);
    // The window's panel, centred at `position` from the screen's centre.
    static Engine::Image& Frame(Engine::Scene& scene, Engine::GameObject& parent,
                                const Engine::SpriteAtlas* atlas, Engine::Vector2 position,
                                Engine::Vector2 size);
    // The ribbon across the top edge of `frame` with the window's title.
    static Engine::Label& Ribbon(Engine::Scene& scene, Engine::GameObject& frame,
                                 const Engine::SpriteAtlas* atlas, float width, const std::string& title);
    // A picture from the atlas; without it a flat `fallback` shape.
    static Engine::Image& Icon(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                               const Engine::SpriteAtlas* atlas, std::string_view sprite,
                               Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                               Engine::Color fallback);
    // A framed button with a white caption across it.
    static Engine::Button& TextButton(Engine::Scene& scene, const std::string& name,
                                      Engine::GameObject& parent, const Engine::SpriteAtlas* atlas,
                                      std::string_view sprite, Engine::Color fallback, Engine::Vector2 anchor,
                                      Engine::Vector2 position, Engine::Vector2 size,
                                      const std::string& caption, float fontSize);
    // The player's coins and buks on a tall panel, under its ribbon: each
    // the currency's icon and the amount, white on a dark pill.
    struct Balances {
        Engine::Label* Coins = nullptr;
        Engine::Label* Bucks = nullptr;
    };
    static Balances Balance(Engine::Scene& scene, Engine::GameObject& frame,
                            const Engine::SpriteAtlas* atlas);

    // A list window's whole frame (the shop, the task window): the root at
    // `sortOrder`, the shade, the tall panel of `size` with its ribbon
    // `title`, the close button and the balances.
    struct Tall {
        Root Window;
        Engine::GameObject* Frame = nullptr;
        Engine::Button* Close = nullptr;
        Balances Money;
    };
    // Whether a tall window shows the player's coins and bucks under its
    // title, for its window to fill (Tall::Money).
    enum class Purse { Shown, None };
    static Tall TallWindow(Engine::Runtime& runtime, const std::string& name, int sortOrder,
                           const Engine::SpriteAtlas* atlas, Engine::Vector2 size, const std::string& title,
                           Purse purse = Purse::Shown);
    // One reward of a reward window: the icon and the amount, white on a
    // dark pill anchored at the top of `frame`.
    struct RewardPill {
        Engine::GameObject* Panel = nullptr;
        Engine::Label* Text = nullptr;
    };
    static RewardPill Reward(Engine::Scene& scene, const std::string& name, Engine::GameObject& frame,
                             const Engine::SpriteAtlas* atlas, std::string_view icon, Engine::Color iconColor,
                             Engine::Vector2 position, Engine::Vector2 size, float fontSize);

    // The round close button with its cross, at `frame`'s top-right corner.
    static Engine::Button& CloseButton(Engine::Scene& scene, Engine::GameObject& frame,
                                       const Engine::SpriteAtlas* atlas);

    WindowParts() = delete;
};

} // namespace Game::Scenes
