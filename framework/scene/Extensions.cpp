/*
 * Stateless helpers that adjust images and sprites in place and take a snapshot of a transform's
 * children.
 */
#include "framework/scene/Extensions.h"

#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace Game::Utils {

void Extensions::SetActualSize(Engine::Image& image) {
    image.SetNativeSize();
}

void Extensions::SetAlpha(Engine::SpriteRenderer& target, float value) {
    // The changed colour has to be handed back through SetColor to take effect on the target.
    target.SetColor(target.GetColor().WithAlpha(value));
}

void Extensions::SetAlpha(Engine::Image& target, float value) {
    target.SetColor(target.GetColor().WithAlpha(value));
}

std::vector<Engine::Transform*> Extensions::ChildrenToList(const Engine::Transform& node) {
    // Holds borrowed pointers: the list doesn't keep a child alive, so an entry is usable only
    // while that child exists.
    std::vector<Engine::Transform*> children;
    children.reserve(static_cast<std::size_t>(node.ChildCount()));
    for (int i = 0; i < node.ChildCount(); ++i) {
        children.push_back(&node.GetChild(i));
    }
    return children;
}

} // namespace Game::Utils
