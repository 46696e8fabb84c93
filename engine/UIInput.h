#pragma once

#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "engine/Vector2.h"

namespace Engine {

class GameObject;
class InputField;
class Keyboard;
class PointerSampler;
class Runtime;
class Scene;
class ScrollRect;
class Selectable;

// Routes the pointer to the canvases, in the Input phase right after the
// pointer is sampled (it plugs itself in as that phase's handler), so button
// handlers run before any component's Update. Each frame it first fits the
// root canvases to the screen.
//
// What the pointer hits: the topmost raycast target under it (a Graphic with
// RaycastTarget on, or a Selectable's own rectangle), looking at canvases from
// the highest sort order down and, within one canvas, from the last drawn
// back. Objects inactive in the hierarchy or marked for destruction, subtrees
// under a CanvasGroup that does not block raycasts, and anything outside the
// viewport of a scroll view it lies in are looked through.
//
// The hit hands the press to the nearest active, enabled Selectable at or
// above it; if that one is not interactable (its own flag or a CanvasGroup),
// the press is swallowed, not passed on. A click is a press and a release
// that land on the same Selectable, still interactable at the release. A
// press that drags further than DragThreshold inside a scroll view scrolls it
// instead and clicks nothing.
//
// A press also moves the focus of the text fields: to the InputField it
// lands on, or away from every field. The focused field takes what was typed
// in the frame, after the pointer is routed.
//
// Across frames only handles are held, so a widget destroyed between the
// press and the release simply gets no click. A click handler may destroy its
// own window: destruction waits for the end of the frame.
class UIInput {
public:
    // Plugs into the runtime's Input phase until destroyed.
    explicit UIInput(Runtime& runtime);
    UIInput(const UIInput&) = delete;
    UIInput& operator=(const UIInput&) = delete;

    // A raycast target was under the pointer when this frame's input was
    // routed: world input (drag and drop) should leave the pointer alone.
    bool IsPointerOverUI() const { return mPointerOverUI; }
    // The topmost raycast target at a screen point, or nullptr.
    GameObject* RaycastAt(Vector2 screenPoint) const;
    // The Selectable that takes a press landing on `hit` (see above).
    static Selectable* HandlerFor(GameObject* hit);

    // The widget pressed and not yet released; nullptr when none.
    Selectable* Pressed() const;
    bool IsDragging() const { return mDragging; }
    // The text field that takes typing; nullptr when none.
    InputField* Focused() const;

    // Screen pixels a press may wander inside a scroll view and still click.
    float DragThreshold() const { return mDragThreshold; }
    void SetDragThreshold(float pixels) { mDragThreshold = pixels; }

private:
    void Route();
    void Focus(InputField* field);
    void DeliverTyping();
    void FitCanvases() const;
    // The widget held down (it shows so), or none; the one before lets go.
    void SetPressed(Selectable* selectable);

    Scene& mScene;
    PointerSampler& mPointer;
    Keyboard& mKeyboard;
    HookConnection mConnection;
    ComponentHandle<Selectable> mPressed;
    ComponentHandle<ScrollRect> mDragScroll;
    ComponentHandle<InputField> mFocused;
    Vector2 mPressPosition;
    Vector2 mLastPosition;
    float mDragThreshold = 12.0f;
    bool mDragging = false;
    bool mPointerOverUI = false;
};

} // namespace Engine
