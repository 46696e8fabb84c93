#pragma once

#include "engine/Color.h"
#include "engine/TextAlignment.h"
#include "engine/Vector2.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Label;
class Runtime;
class Scene;
class Sprite;
class SpriteAtlas;
} // namespace Engine

namespace Game::Scenes {

// The few shapes the scene's screens are made of, so each screen reads as
// its layout and nothing else. Positions and sizes are reference pixels.
class UiParts {
public:
    // A root UI object with its own screen-space canvas at `sortOrder`,
    // scaled from the reference screen so the whole of it is on the window
    // (the canvas expands on the window's longer side).
    static Engine::GameObject& ScreenCanvas(Engine::Runtime& runtime, const std::string& name, int sortOrder);
    // A UI object anchored at `anchor` of its parent (pivot the same), at
    // `position` from there, of `size`.
    static Engine::GameObject& Place(Engine::Scene& scene, const std::string& name,
                                     Engine::GameObject& parent, Engine::Vector2 anchor,
                                     Engine::Vector2 position, Engine::Vector2 size);
    // A full-size child stretched over its parent.
    static Engine::GameObject& Stretch(Engine::Scene& scene, const std::string& name,
                                       Engine::GameObject& parent);
    static Engine::Image& Panel(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                                Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                                Engine::Color color);
    // An image showing `sprite` untinted (nothing when the sprite is missing).
    static Engine::Image& Picture(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                                  Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                                  std::shared_ptr<const Engine::Sprite> sprite);
    static Engine::Label& Text(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                               Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                               const std::string& text, float fontSize, Engine::Color color,
                               Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter);
    // An image with a button on it (the image is its target).
    static Engine::Button& ImageButton(Engine::Scene& scene, const std::string& name,
                                       Engine::GameObject& parent, Engine::Vector2 anchor,
                                       Engine::Vector2 position, Engine::Vector2 size, Engine::Color color);
    static Engine::Button& ImageButton(Engine::Scene& scene, const std::string& name,
                                       Engine::GameObject& parent, Engine::Vector2 anchor,
                                       Engine::Vector2 position, Engine::Vector2 size,
                                       std::shared_ptr<const Engine::Sprite> sprite);
};

} // namespace Game::Scenes
