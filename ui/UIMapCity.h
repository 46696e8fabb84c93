#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/ObjectHandle.h"

#include <memory>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Game::Models {
class ModelCity;
}

namespace Game::UI {

class UIMap;

// One city's card on the map. An open city (waiting for its opening, or
// open) shows its flag and the choose button; a locked one (not reached yet,
// or still in development) shows the lock and the clouds, and a tap on it
// says what to complete first. The map binds the two buttons when the scene
// makes the card, so their presses go through the map's input rules.
class UIMapCity : public Engine::Component {
public:
    // Scene-set widgets.
    Engine::ComponentHandle<Engine::Label> CityNameText;
    Engine::ObjectHandle LockSignImage;
    Engine::ObjectHandle ImageClouds;
    Engine::ObjectHandle ImageFlagEnabled;
    Engine::ObjectHandle ImageFlagDisabled;
    Engine::ComponentHandle<Engine::Button> ChooseButton;
    // The tap target over a locked card.
    Engine::ComponentHandle<Engine::Button> UnlockButton;
    Engine::ComponentHandle<Engine::Image> CityImage;
    // The new-city tutorial's hand on the card.
    Engine::ObjectHandle Hand;

    // Fills the card for `city`. A state the game does not know (damaged
    // data) is logged and shown locked.
    void Initialize(UIMap& map, std::shared_ptr<Models::ModelCity> city);

    void OnClickChoose();
    void OnClickUnlock();

    const std::shared_ptr<Models::ModelCity>& Model() const { return mModel; }
    // Whether the card shows the city open.
    bool IsOpen() const { return mIsOpen; }

private:
    void SetShown(Engine::ObjectHandle handle, bool shown);

    std::shared_ptr<Models::ModelCity> mModel;
    UIMap* mUiMap = nullptr;
    bool mIsOpen = false;
};

} // namespace Game::UI
