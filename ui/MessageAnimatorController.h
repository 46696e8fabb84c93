#pragma once

#include "engine/AnimatorController.h"

#include <memory>

namespace Game::UI {

// The toast's animator controller. "Show" is the entry state, so it plays
// whenever the toast is activated: a fade in, the message held, a fade out,
// then "Hidden". The trigger "Click" leads from any state to "Click", a
// short fade out, then "Hidden". The fades act on a CanvasGroup on the
// toast's object, when it has one.
class MessageAnimatorController {
public:
    static std::shared_ptr<const Engine::AnimatorController> Create(float showTime = 2.0f,
                                                                    float clickTime = 0.2f);

    MessageAnimatorController() = delete;
};

} // namespace Game::UI
