/*
 * Turns each frame's pointer and keyboard state into presses, clicks, scroll drags and typing.
 * Route finds the topmost object under the pointer, then handles the press, hold or release;
 * DeliverTyping hands the typed text to the focused field. What a press began is remembered as
 * handles and resolved again in later frames. A press may start as both a click and a drag, and
 * moving past the threshold settles it as a drag.
 */
#include "engine/UIInput.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Keyboard.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "engine/Selectable.h"

#include <vector>

namespace Engine {

namespace {

// An object can be hit through a graphic that accepts raycasts or through an enabled Selectable,
// which needs no graphic of its own.
bool IsRaycastTarget(const GameObject& object) {
    if (object.IsMarkedForDestroy()) {
        return false;
    }
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->RaycastTarget() && graphic->IsActiveAndEnabled()) {
            return true;
        }
    }
    for (const Selectable* selectable : object.GetComponents<Selectable>()) {
        if (selectable->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

bool Hits(const GameObject& object, Vector2 point) {
    const RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr || !rect->GetWorldRect().Contains(point)) {
        return false;
    }
    // The point must also lie inside the clip, so a row scrolled out of view takes no presses
    // though its rectangle still contains the point.
    const std::optional<Rect> clip = ScrollRect::ClipRectAt(object);
    return !clip || clip->Contains(point);
}

// The scroll view a press on `hit` may drag: the nearest one at or above it,
// if it scrolls vertically and takes input.
ScrollRect* DraggableScrollAt(GameObject* hit) {
    // Only the nearest scroll view is considered: if that one cannot be dragged, an outer one is
    // not tried.
    ScrollRect* scroll = hit != nullptr ? hit->GetComponentInParent<ScrollRect>() : nullptr;
    const bool draggable = scroll != nullptr && scroll->IsActiveAndEnabled() && scroll->Vertical() &&
                           CanvasGroup::InteractableAt(scroll->GetGameObject());
    return draggable ? scroll : nullptr;
}

// Where the finger is, or was lifted: a mouse may hover on after a release.
Vector2 PressPoint(const PointerSampler& pointer) {
    return pointer.TouchCount() > 0 ? pointer.GetTouch(0).Position : pointer.Position();
}

} // namespace

UIInput::UIInput(Runtime& runtime)
    : mScene(runtime.GetScene()), mPointer(runtime.Pointer()), mKeyboard(runtime.Typing()) {
    mConnection = runtime.AddPhaseHandler(
        FramePhase::Input,
        [this](float) {
            // Routed first, so a press that focuses a field this frame also gives it this frame's
            // typing.
            Route();
            DeliverTyping();
        },
        "UIInput");
}

InputField* UIInput::Focused() const {
    return mScene.Resolve(mFocused);
}

void UIInput::Focus(InputField* field) {
    InputField* current = Focused();
    if (current == field) {
        return;
    }
    if (current != nullptr) {
        current->SetFocused(false);
    }
    mFocused = Scene::HandleOf(field);
    if (field != nullptr) {
        field->SetFocused(true);
    }
}

void UIInput::DeliverTyping() {
    InputField* field = Focused();
    if (field == nullptr) {
        return;
    }
    // A field that stopped being interactable loses focus, and this frame's typing is dropped.
    if (!field->IsInteractable()) {
        Focus(nullptr);
        return;
    }
    field->Type(mKeyboard.Typed());
}

GameObject* UIInput::RaycastAt(Vector2 screenPoint) const {
    const std::vector<Canvas*> canvases = DrawOrder::Canvases(mScene);
    std::vector<GameObject*> targets;
    // Both lists are walked from the end, so what is drawn later, and so lies on top, is found
    // first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        targets.clear();
        (*canvas)->ForEachObject([&targets](GameObject& object) {
            if (IsRaycastTarget(object) && CanvasGroup::BlocksRaycastsAt(object)) {
                targets.push_back(&object);
            }
        });
        for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
            if (Hits(**target, screenPoint)) {
                return *target;
            }
        }
    }
    return nullptr;
}

// A press on a label inside a button finds the button by walking up. Interactable is not asked
// here, so a disabled button still stops the walk and the press does not pass to something behind
// it in the chain.
Selectable* UIInput::HandlerFor(GameObject* hit) {
    for (GameObject* o = hit; o != nullptr; o = o->Parent()) {
        for (Selectable* selectable : o->GetComponents<Selectable>()) {
            if (selectable->IsActiveAndEnabled() && !selectable->IsMarkedForDestroy()) {
                return selectable;
            }
        }
    }
    return nullptr;
}

Selectable* UIInput::Pressed() const {
    return mScene.Resolve(mPressed);
}

void UIInput::SetPressed(Selectable* selectable) {
    if (Selectable* previous = mScene.Resolve(mPressed)) {
        previous->SetPressed(false);
    }
    mPressed = selectable != nullptr ? Scene::HandleOf(*selectable) : ComponentHandle<Selectable>{};
    if (selectable != nullptr) {
        selectable->SetPressed(true);
    }
}

void UIInput::FitCanvases() const {
    for (Canvas* canvas : mScene.FindComponents<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) {
            canvas->FitToScreen();
        }
    }
}

void UIInput::Route() {
    // Fitted before the raycast, so that hits are tested against this frame's layout.
    FitCanvases();
    const Vector2 point = PressPoint(mPointer);
    GameObject* hit = RaycastAt(point);
    mPointerOverUI = hit != nullptr;

    if (mPointer.WentDown()) {
        Selectable* handler = HandlerFor(hit);
        SetPressed(handler != nullptr && handler->IsInteractable() ? handler : nullptr);
        // Pressing a field focuses it; pressing anything else, or nothing, lets go.
        Focus(dynamic_cast<InputField*>(mScene.Resolve(mPressed)));
        ScrollRect* scroll = DraggableScrollAt(hit);
        mDragScroll = scroll != nullptr ? Scene::HandleOf(*scroll) : ComponentHandle<ScrollRect>{};
        mPressPosition = point;
        mLastPosition = point;
        mDragging = false;
        return;
    }
    if (mPointer.IsHeld()) {
        if (ScrollRect* scroll = mScene.Resolve(mDragScroll)) {
            // Measured from where the press began, not from the last frame, so a slow drag counts
            // too.
            if (!mDragging && Vector2::Distance(point, mPressPosition) > mDragThreshold) {
                mDragging = true;
                // Letting go of the pressed control keeps the release from clicking it.
                SetPressed(nullptr);
            }
            if (mDragging) {
                scroll->ScrollBy(point.y - mLastPosition.y);
            }
        }
        // Updated before the drag starts as well, so the view does not jump by the threshold. With
        // a threshold of 8 and y going 100, 104, 109, the first scroll is 5, not 9.
        mLastPosition = point;
        return;
    }
    if (mPointer.WentUp()) {
        // Fetched before SetPressed clears the handle.
        Selectable* pressed = mScene.Resolve(mPressed);
        SetPressed(nullptr);
        mDragScroll = {};
        mDragging = false;
        // Clicks only when the release is over the control that was pressed. It comes last, so
        // whatever the click sets off finds the press already cleared.
        if (pressed != nullptr && pressed == HandlerFor(hit)) {
            pressed->Click();
        }
    }
}

} // namespace Engine
