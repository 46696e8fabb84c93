#pragma once

#include "ui/windows/Window.h"

#include <functional>

namespace Game::UI {

// The quit confirmation the HUD's back key opens. Confirming writes every
// saved value and then quits the application; both are handed in by the
// composition root (the save store's SaveSettings and the application's quit),
// so the window knows neither. The confirmation is taken once: a second press
// while the application is going down saves and quits nothing more.
class UIConfirmClose : public Windows::Window {
public:
    using Action = std::function<void()>;

    using Window::Window;

    void SetSave(Action save) { mSave = std::move(save); }
    const Action& GetSave() const { return mSave; }
    void SetQuit(Action quit) { mQuit = std::move(quit); }

    // Binds the confirm button to OnClickConfirm (with its click sound).
    void AddConfirmButton(Engine::Button& button);

    // The close button and the back key: back to the game.
    void ClickClose() override;
    // Saves, then quits.
    void OnClickConfirm();

protected:
    void OnInitialize(const std::any& data) override;

private:
    Action mSave;
    Action mQuit;
    bool mConfirmed = false;
};

} // namespace Game::UI
