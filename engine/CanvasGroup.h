#pragma once

#include "engine/Component.h"

namespace Engine {

class GameObject;

// Settings for a whole subtree of UI, such as a window: its alpha multiplies
// the alpha of everything below it (and of groups further down); with
// interactable off no widget below takes clicks; with blocks-raycasts off the
// subtree is transparent to the pointer and clicks reach what lies beneath.
// A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float Alpha() const { return mAlpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    bool BlocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { mBlocksRaycasts = blocks; }

    // The product of the alphas of the enabled groups on `object` and above.
    static float AlphaAt(const GameObject& object);
    // No enabled group on `object` or above turns interaction off.
    static bool InteractableAt(const GameObject& object);
    // No enabled group on `object` or above lets the pointer through.
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float mAlpha = 1.0f;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
};

} // namespace Engine
