#pragma once

#include "engine/Vector2.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Label;
class Scene;
class SpriteAtlas;
class Toggle;
class ToggleGroup;
} // namespace Engine

namespace Game::UI {
class UITab;
}

namespace Game::Scenes {

// The tabs the windows share (the task window's daily quests and
// achievements): a row of headers, one choice among them, each switching
// the page it owns. A header is a toggle with two looks, the raised tab
// while chosen and the flat one otherwise, each with the caption; its UITab
// shows the page and the look that go with the toggle. The first tab is
// chosen to begin with. Each header has a hidden badge at its top-right
// corner for "something to claim here".
class TabStrip {
public:
    struct Tab {
        Engine::Toggle* Toggle = nullptr;
        UI::UITab* Header = nullptr;
        // Stretched over the pages' parent: the window puts the tab's
        // content in it.
        Engine::GameObject* Page = nullptr;
        Engine::GameObject* Badge = nullptr;
    };

    struct Parts {
        Engine::GameObject* Strip = nullptr;
        Engine::ToggleGroup* Group = nullptr;
        std::vector<Tab> Tabs;
    };

    // The strip anchored at the top of `parent` at `position`, `size` in
    // reference pixels, its headers sharing the width; one page per caption
    // under `pages`.
    static Parts Build(Engine::Scene& scene, Engine::GameObject& parent, Engine::GameObject& pages,
                       const Engine::SpriteAtlas* atlas, Engine::Vector2 position, Engine::Vector2 size,
                       const std::vector<std::string>& captions);

    TabStrip() = delete;
};

} // namespace Game::Scenes
