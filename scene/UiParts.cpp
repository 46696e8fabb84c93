/*
 * Builds the basic pieces of the UI: canvases, anchored or stretched rectangles, images, labels
 * and buttons. Each call creates its object straight in the scene and returns a reference to the
 * object or to the component just added. Widgets nest on one path: Place makes the rectangle,
 * Panel, Picture and Text add one visible component to it, and ImageButton puts a button on a
 * finished Panel or Picture. No state is kept between calls, but a parent must exist before its
 * children.
 */
#include "scene/UiParts.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "scene/SceneLayout.h"

namespace Game::Scenes {

// Passing no parent makes the object a root of the scene; a screen's other widgets are then
// created beneath it.
Engine::GameObject& UiParts::ScreenCanvas(Engine::Runtime& runtime, const std::string& name, int sortOrder) {
    Engine::GameObject& object = runtime.GetScene().CreateUIObject(name);
    Engine::Canvas& canvas = object.AddComponent<Engine::Canvas>(runtime.GetScreen());
    // The whole portrait layout on the window whatever its shape, at the
    // board camera's scale: the canvas grows past it on the longer side.
    canvas.SetReferenceResolution(SceneLayout::ReferenceResolution);
    canvas.SetScaleMode(Engine::Canvas::ScaleMode::Expand);
    // Canvases with a higher order lie on top: the tutorial's 150 covers the upgrade window's 30.
    canvas.SetSortOrder(sortOrder);
    return object;
}

Engine::GameObject& UiParts::Place(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                                   Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::GameObject& object = scene.CreateUIObject(name, &parent);
    Engine::RectTransform& rect = *object.GetRectTransform();
    // Equal minimum and maximum anchors pin the rectangle to one point, so its size stays as given
    // when the parent grows.
    rect.SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor, the position is the gap between matching edges. At a top
    // anchor, y = -170 puts the object's top edge 170 below the parent's top edge.
    rect.SetPivot(anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::GameObject& UiParts::Stretch(Engine::Scene& scene, const std::string& name,
                                     Engine::GameObject& parent) {
    Engine::GameObject& object = scene.CreateUIObject(name, &parent);
    Engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors already span the parent, so a zero delta adds no margin and the child follows
    // the parent's size as the canvas expands.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

Engine::Image& UiParts::Panel(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                              Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                              Engine::Color color) {
    Engine::Image& image = Place(scene, name, parent, anchor, position, size).AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

Engine::Image& UiParts::Picture(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                                Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                                std::shared_ptr<const Engine::Sprite> sprite) {
    Engine::Image& image = Place(scene, name, parent, anchor, position, size).AddComponent<Engine::Image>();
    image.SetSprite(std::move(sprite));
    return image;
}

Engine::Label& UiParts::Text(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                             Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                             const std::string& text, float fontSize, Engine::Color color,
                             Engine::TextAlignment alignment) {
    Engine::Label& label =
        Place(scene, name, parent, anchor, position, size).AddComponent<Engine::Label>(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    return label;
}

// The button shares the image's object, so callers can get the image back from the button with
// GetComponent, as WindowParts does to skin it.
Engine::Button& UiParts::ImageButton(Engine::Scene& scene, const std::string& name,
                                     Engine::GameObject& parent, Engine::Vector2 anchor,
                                     Engine::Vector2 position, Engine::Vector2 size, Engine::Color color) {
    Engine::Image& image = Panel(scene, name, parent, anchor, position, size, color);
    return image.GetGameObject().AddComponent<Engine::Button>();
}

Engine::Button& UiParts::ImageButton(Engine::Scene& scene, const std::string& name,
                                     Engine::GameObject& parent, Engine::Vector2 anchor,
                                     Engine::Vector2 position, Engine::Vector2 size,
                                     std::shared_ptr<const Engine::Sprite> sprite) {
    // The sprite pointer is handed on by move through Picture, so it is empty here after this
    // call.
    Engine::Image& image = Picture(scene, name, parent, anchor, position, size, std::move(sprite));
    return image.GetGameObject().AddComponent<Engine::Button>();
}

} // namespace Game::Scenes
