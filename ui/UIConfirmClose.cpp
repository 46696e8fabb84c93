/*
 * Asks before quitting and, once confirmed, saves before it quits.
 */
#include "ui/UIConfirmClose.h"

namespace Game::UI {

void UIConfirmClose::AddConfirmButton(Engine::Button& button) {
    AddClickHandler(button, [this] { OnClickConfirm(); });
}

void UIConfirmClose::OnInitialize(const std::any&) {}

void UIConfirmClose::ClickClose() {
    Close();
}

void UIConfirmClose::OnClickConfirm() {
    if (mConfirmed) {
        return;
    }
    // Set before the actions run, so a press arriving during them does nothing.
    mConfirmed = true;
    if (mSave) {
        mSave();
    }
    if (mQuit) {
        mQuit();
    }
}

} // namespace Game::UI
