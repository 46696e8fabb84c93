#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace Engine {

class GameObject;

// A widget that takes clicks (Button, Toggle). UIInput hands it a click when a
// press and a release both land on it, or on graphics below it that it owns.
//
// It shows its state on every graphic at or below it (its frame, its icon,
// its caption), by a tint multiplied into their colour: pressed while a
// press that landed on it is held, disabled (greyed) while its own
// interactable switch is off. A CanvasGroup that turns interaction off (a
// window on its way out) takes clicks away without greying the widgets.
class Selectable : public Component {
public:
    enum class State { Normal, Pressed, Disabled };

    // The tint of each state; white leaves the graphics as they are.
    struct ColorTint {
        Color Normal = Color::White();
        Color Pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color Disabled{0.58f, 0.58f, 0.60f, 1.0f};
    };

    // The widget's own switch; see IsInteractable for the whole answer.
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    // Its own switch on, no CanvasGroup above turning interaction off, active
    // and enabled, and not marked for destruction (a window closed this frame
    // takes no more clicks).
    bool IsInteractable() const;

    // Acts as a player's click would, only when interactable. Returns whether
    // it acted. Tutorials and tests click through here too.
    bool Click();

    // Held down by a press that landed on it (set by UIInput).
    bool IsPressed() const { return mPressed; }
    // Disabled over pressed over normal.
    State CurrentState() const;
    const ColorTint& Transition() const { return mTransition; }
    void SetTransition(const ColorTint& transition) { mTransition = transition; }
    // The tint of the current state.
    Color StateTint() const;
    // The tint the nearest enabled Selectable at or above `object` lays on
    // its graphics; white when there is none.
    static Color TintAt(const GameObject& object);

protected:
    virtual void OnClick() = 0;
    void OnDisable() override { mPressed = false; }

private:
    friend class UIInput;
    void SetPressed(bool pressed) { mPressed = pressed; }

    ColorTint mTransition;
    bool mInteractable = true;
    bool mPressed = false;
};

} // namespace Engine
