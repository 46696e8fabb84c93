#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "framework/Parameter.h"
#include "framework/Task.h"
#include "ui/windows/WindowAnimatorController.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Animator;
class Button;
class Label;
} // namespace Engine

namespace Game::Animation {
class TextAnimator;
}

namespace Game::UI {

namespace Windows {
class Popups;
}

// One of the secretary's messages: after its delay the panel comes up, its
// line is typed into the speech label, and a tap (which the tutorial director
// hears through the panel's full-screen button) hides it again. The panels
// differ only in their line, their delay and whether the city map is opened
// under them, so one class serves all of them, each given its script by the
// scene.
//
// "Appear" raises OnTutorialActive(true) and starts the show animation and
// the typing in the same frame; Dispose plays the hide animation, deactivates
// the panel and then raises OnTutorialActive(false). The panel knows nothing
// of saved flags: the director owns them.
class TutorialScene : public Engine::Component {
public:
    // The panels are animated by the windows' controller.
    using Controller = Windows::WindowAnimatorController;
    static constexpr std::string_view TriggerSetHide = Controller::TriggerSetHide;
    static constexpr std::string_view TriggerShow = Controller::TriggerShow;
    static constexpr std::string_view TriggerHide = Controller::TriggerHide;
    static constexpr std::string_view StateShowing = Controller::StateShowing;
    static constexpr std::string_view StateHidding = Controller::StateHidding;

    struct Script {
        // What the secretary says; CR LF breaks the line.
        std::string Line;
        // Seconds between Run and the panel's appearance.
        float Delay = 0.0f;
        // The greeting is shown over the city map, which it opens itself.
        bool OpensMap = false;
    };

    void SetScript(Script script) { mScript = std::move(script); }
    const Script& GetScript() const { return mScript; }

    // Set by the scene: the panel's animator (the window animator's triggers
    // and states) and the speech label, which starts empty.
    Engine::ComponentHandle<Engine::Animator> Animator;
    Engine::ComponentHandle<Engine::Label> DialogueText;

    // The panel's tap control, set by the scene: a press calls `onTap` with
    // the panel (the director decides what a tap does).
    void SetTapControl(Engine::Button& button, std::function<void(TutorialScene&)> onTap);

    // Raised with true as the panel appears and with false once its hide has
    // finished. The director sets it before each Run.
    std::function<void(bool)> OnTutorialActive;

    // Starts the panel: the map first for the greeting (through `popups`,
    // none: no map), then the delay, then the appearance with the typing of
    // the line by `typer`. `isTyping` turns false once the line is typed in
    // full. A delay of zero appears at once, in this frame.
    void Run(Windows::Popups* popups, Animation::TextAnimator& typer,
             std::shared_ptr<Utils::Parameter<bool>> isTyping);
    // Raises OnTutorialActive(true) and calls `action` if given.
    void Appear(const std::function<void()>& action);
    // The hide animation, the deactivation, then OnTutorialActive(false).
    Utils::Task<void> Dispose();

private:
    void AppearAndType(Animation::TextAnimator& typer, std::shared_ptr<Utils::Parameter<bool>> isTyping);
    Utils::Task<void> OnAppearAction();
    Utils::Task<void> OnDisposeAction();
    Utils::Task<void> TypeLine(Animation::TextAnimator& typer,
                               std::shared_ptr<Utils::Parameter<bool>> isTyping);
    void RaiseActive(bool active) const;

    Script mScript;
    Engine::HookConnection mTap;
    std::function<Utils::Task<void>()> mOnDispose;
};

} // namespace Game::UI
