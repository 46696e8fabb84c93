/*
 * Fills one city card from its model and turns its two buttons into calls on the map. Initialize
 * stores the map and the model, reduces the city's state to open or locked, and switches the
 * widgets to match. The click handlers read the state again from the shared model, so a change
 * made since the card was filled counts at the tap. Until Initialize has been given a city, taps
 * do nothing.
 */
#include "ui/UIMapCity.h"

#include "core/models/ModelCity.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Log.h"
#include "ui/AtlasPicture.h"
#include "ui/UIMap.h"

#include <string>

namespace Game::UI {

using Config::CityAvailableState;

void UIMapCity::SetShown(Engine::ObjectHandle handle, bool shown) {
    if (Engine::GameObject* object = GetScene().Resolve(handle)) {
        object->SetActive(shown);
    }
}

void UIMapCity::Initialize(UIMap& map, std::shared_ptr<Models::ModelCity> city) {
    mUiMap = &map;
    mModel = std::move(city);
    if (!mModel) {
        return;
    }
    Engine::Scene& scene = GetScene();
    if (Engine::Label* name = scene.Resolve(CityNameText)) {
        name->SetText(mModel->Name);
    }
    // Pending counts as open because the choose button must be active for the player to reach the
    // countdown and reward window.
    switch (mModel->CityAvailableState) {
    case CityAvailableState::Pending:
    case CityAvailableState::Available:
        mIsOpen = true;
        break;
    case CityAvailableState::InDevelopment:
    case CityAvailableState::NotAvailable:
    case CityAvailableState::NotSet:
        mIsOpen = false;
        break;
    default:
        Utils::Log::Error("[UIMap] " + mModel->Name + " has the unknown state " +
                          std::to_string(static_cast<int>(mModel->CityAvailableState)) + "; shown locked");
        mIsOpen = false;
        break;
    }
    // Each part is switched on or off explicitly, so a card filled again for another city keeps no
    // lock or flag from the previous one.
    SetShown(LockSignImage, !mIsOpen);
    SetShown(ImageClouds, !mIsOpen);
    SetShown(ImageFlagDisabled, !mIsOpen);
    SetShown(ImageFlagEnabled, mIsOpen);
    if (Engine::Button* choose = scene.Resolve(ChooseButton)) {
        choose->GetGameObject().SetActive(mIsOpen);
    }
    if (Engine::Button* unlock = scene.Resolve(UnlockButton)) {
        unlock->GetGameObject().SetActive(!mIsOpen);
    }
    AtlasPicture::Show(scene.Resolve(CityImage), map.AtlasMega(), mModel->SpriteForMap);
    SetShown(Hand, false);
}

void UIMapCity::OnClickChoose() {
    if (mUiMap == nullptr || !mModel) {
        return;
    }
    if (mModel->CityAvailableState == CityAvailableState::Pending) {
        mUiMap->OpenNewCityReward(mModel);
        return;
    }
    // Any state but Pending ends up here; the card relies on the choose button being active only
    // when it was filled as open.
    mUiMap->SwitchCity(mModel->CityAlias);
}

// Only NotAvailable gets a hint. A city in development also shows the lock, but a tap on it is
// ignored.
void UIMapCity::OnClickUnlock() {
    if (mUiMap == nullptr || !mModel || mModel->CityAvailableState != CityAvailableState::NotAvailable) {
        return;
    }
    mUiMap->ShowLockedHint(*mModel);
}

} // namespace Game::UI
