#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"

namespace Engine {
class Animator;
}

namespace Game::UI {

// The trash can on the HUD. It opens while a building is dragged and closes
// when the drag ends. Both triggers are reset before one is set, so a trigger
// left unconsumed by a quick drag can never replay the opposite state later.
class UITrash : public Engine::Component {
public:
    static constexpr const char* OpenTrigger = "Open";
    static constexpr const char* CloseTrigger = "Close";

    void SetAnimator(Engine::Animator* animator);
    Engine::Animator* Animator() const;

    void Open();
    void Close();

private:
    void Set(const char* trigger);

    Engine::ComponentHandle<Engine::Animator> mAnimator;
};

} // namespace Game::UI
