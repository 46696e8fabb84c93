#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Image;
class Label;
class Scene;
class Slider;
class SpriteAtlas;
} // namespace Engine

namespace Game::Scenes {

// The progress bar the windows share (a task's progress, a trip, a city's
// opening): a framed trough, a fill that grows from the left with the
// slider's value, and a caption over both ("3/10"). The frames are sliced,
// so the bar keeps its rounded ends at any length; without the art it is
// flat rectangles of the fallback colours.
class ProgressBar {
public:
    struct Parts {
        Engine::Slider* Slider = nullptr;
        Engine::Image* Back = nullptr;
        Engine::Image* Fill = nullptr;
        Engine::Label* Caption = nullptr;
    };

    struct Look {
        std::string_view FillSprite;
        Engine::Color FillColor;
        float FontSize = 40.0f;
    };

    // Anchored at `anchor` of `parent` (pivot the same), at `position` from
    // there, of `size`, reference pixels; empty, with an empty caption.
    static Parts Build(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                       const Engine::SpriteAtlas* atlas, Engine::Vector2 anchor, Engine::Vector2 position,
                       Engine::Vector2 size, const Look& look);
    // The green fill of progress.
    static Look Green();

    ProgressBar() = delete;
};

} // namespace Game::Scenes
