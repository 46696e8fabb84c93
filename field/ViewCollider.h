#pragma once

#include "engine/Component.h"
#include "engine/ObjectHandle.h"

#include <string>
#include <utility>

namespace Engine {
class GameObject;
}

namespace Game::Views {

// Turns a HUD image (the trash button) into a drop target for drag and drop:
// when enabled it makes, once, a world object "Field.<name>" over the image,
// with a drop-target marker carrying Tag and a box collider of the image's
// size. That object has no plot, so a drop on it reaches the board as OnTag.
class ViewCollider : public Engine::Component {
public:
    explicit ViewCollider(std::string tag = {}) : mTag(std::move(tag)) {}

    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }

    // Does nothing once the target exists. Without a UI rectangle or a main
    // camera there is nowhere to put it: logged, and tried again at the next
    // enable.
    void Initialize();
    // The drop target; none before it is made.
    Engine::GameObject* Field() const;

protected:
    void OnEnable() override { Initialize(); }

private:
    std::string mTag;
    Engine::ObjectHandle mField;
};

} // namespace Game::Views
