#pragma once

namespace Engine {
class Animator;
}

namespace Game::Plugins::ViewLevel {

// The HUD as the field's plugins see it: the trash can's animator
// (UIHud.ButtonTrash, a UITrash), with the triggers "Open" and "Close". The
// HUD sits above the field and implements this.
class IFieldHud {
public:
    virtual ~IFieldHud() = default;

    // None while the HUD has no trash can.
    virtual Engine::Animator* ButtonTrashAnimator() const = 0;
};

} // namespace Game::Plugins::ViewLevel
