#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <vector>

namespace Engine {
class Image;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Game::Utils {

// Small conveniences on scene objects that views and the field share.
class Extensions {
public:
    Extensions() = delete;

    // Sizes the image's rectangle to its sprite's rectangle in pixels (one
    // canvas unit per pixel); nothing when it has no sprite.
    static void SetActualSize(Engine::Image& image);

    // Replaces the alpha of the colour, keeping red, green and blue.
    static void SetAlpha(Engine::SpriteRenderer& target, float value);
    static void SetAlpha(Engine::Image& target, float value);

    // The direct children, in order, as a new list the caller may keep
    // changing the hierarchy under.
    static std::vector<Engine::Transform*> ChildrenToList(const Engine::Transform& node);

    // The T of the first direct child (in order) that has one; the target
    // itself and grandchildren are not searched. nullptr when none has.
    template <class T> static T* GetComponentInChildrenClose(const Engine::Component& target) {
        return target.GetGameObject().GetComponentInChildren<T>();
    }
};

} // namespace Game::Utils
