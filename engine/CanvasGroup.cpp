/*
 * Works out what the enabled groups on an object and its ancestors add up to. The static queries
 * share one upward walk that ends at the first group failing its test, and each call walks afresh,
 * keeping no result.
 */
#include "engine/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"

namespace Engine {

namespace {

// True when every enabled group from `object` up passes `test`.
template <class Test> bool AllGroupsAbove(const GameObject& object, Test test) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !test(*group)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    mAlpha = Mathf::Clamp01(alpha);
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.0f;
    AllGroupsAbove(object, [&alpha](const CanvasGroup& group) {
        alpha *= group.Alpha();
        // Passing every group keeps the walk going to the root: alphas 0.5 and 0.4 give 0.2, and
        // no group at all leaves 1.
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    return AllGroupsAbove(object, [](const CanvasGroup& group) { return group.Interactable(); });
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    return AllGroupsAbove(object, [](const CanvasGroup& group) { return group.BlocksRaycasts(); });
}

} // namespace Engine
