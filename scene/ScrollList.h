#pragma once

#include "engine/LayoutGroup.h"
#include "engine/Vector2.h"

#include <string>

namespace Engine {
class GameObject;
class RectTransform;
class Scene;
class ScrollRect;
class VerticalLayoutGroup;
} // namespace Engine

namespace Game::Scenes {

// The scrolling list the windows share (the shop's buildings, the task
// screen's quests and achievements, the city map's cities): a scroll view
// that cuts its rows off at its edges, and a content object under it that
// stacks the rows from the top and takes their height, so the player can
// drag through them and a recycling list (Utils::Paginator) can fill them.
// Rows are made with Row, each the last child of the content.
class ScrollList {
public:
    struct Style {
        float Spacing = 0.0f;
        Engine::LayoutGroup::Padding Padding;
    };

    struct Parts {
        Engine::ScrollRect* Scroll = nullptr;
        Engine::GameObject* Content = nullptr;
        Engine::VerticalLayoutGroup* Layout = nullptr;
    };

    // The view anchored at `anchor` of `parent` (pivot the same), at
    // `position` from there, of `size`, reference pixels.
    static Parts Build(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                       Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                       const Style& style);
    // A row of `size` as the last child of the list's content. Its height is
    // its least height in the list, which is what the recycling list
    // measures a row by; the list sets its width.
    static Engine::GameObject& Row(Engine::GameObject& content, const std::string& name,
                                   Engine::Vector2 size);

    ScrollList() = delete;
};

} // namespace Game::Scenes
