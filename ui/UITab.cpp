/*
 * Shows or hides a tab's parts by the value of a toggle, listening from OnEnable to OnDisable.
 */
#include "ui/UITab.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"

namespace Game::UI {

void UITab::OnEnable() {
    Engine::Toggle* toggle = GetScene().Resolve(Toggle);
    if (toggle == nullptr) {
        return;
    }
    // The listener hears later changes, so the present value is applied first. Without a toggle
    // the parts stay as they were.
    UpdateState(toggle->IsOn());
    mListener = toggle->AddValueChangedListener([this](bool on) { UpdateState(on); });
}

void UITab::OnDisable() {
    mListener.Reset();
}

void UITab::UpdateState(bool isEnabled) {
    for (const Engine::ObjectHandle tab : Tabs) {
        SetActive(tab, isEnabled);
    }
    SetActive(StateEnabled, isEnabled);
    SetActive(StateDisabled, !isEnabled);
}

void UITab::SetActive(Engine::ObjectHandle handle, bool active) const {
    if (Engine::GameObject* object = GetScene().Resolve(handle)) {
        object->SetActive(active);
    }
}

} // namespace Game::UI
