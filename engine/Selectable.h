#pragma once

#include "engine/Component.h"

namespace Engine {

// A widget that takes clicks (Button, Toggle). UIInput hands it a click when a
// press and a release both land on it, or on graphics below it that it owns.
class Selectable : public Component {
public:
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

protected:
    virtual void OnClick() = 0;

private:
    bool mInteractable = true;
};

} // namespace Engine
