#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Runtime;
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Game::Views {
class ViewLevel;
}

namespace Game::Scenes {

// The world half of the scene: the main camera, fitted to the portrait
// reference width; the city background far behind; the board "ViewLevel"
// with its 21 plots as children in the plot table's order ("Field0" ...
// "Field20"), each with its tile renderer, its plot view, its collider and
// its own first child, the level badge; the merge hint's hand and the drag
// icon, both hidden.
class Board {
public:
    static constexpr std::string_view CameraName = "Main Camera";
    static constexpr std::string_view FieldName = "ViewLevel";
    static constexpr float CameraDepth = -10.0f;
    static constexpr float BackgroundDepth = 50.0f;
    // The badge's disc and number, world units.
    static constexpr float BadgeCharacterSize = 0.22f;

    struct Objects {
        Views::ViewLevel* Level = nullptr;
        Engine::SpriteRenderer* Background = nullptr;
        Engine::SpriteRenderer* IconFinger = nullptr;
        Engine::SpriteRenderer* DragIcon = nullptr;
    };

    static Objects Build(Engine::Runtime& runtime);
    // Plot `index`'s object name.
    static std::string PlotName(int index);
};

} // namespace Game::Scenes
