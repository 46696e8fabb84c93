#pragma once

#include "engine/ComponentHandle.h"
#include "ui/IHudBusAnimation.h"

namespace Engine {
class Scene;
}

namespace Game::Views {
class ViewLevel;
}

namespace Game::Scenes {

// The HUD's unload button sends the tourists into town on the board's bus.
// Holds the board by handle: once it is gone the ride is skipped.
class HudBusAdapter final : public UI::IHudBusAnimation {
public:
    HudBusAdapter(const Engine::Scene& scene, const Views::ViewLevel& level);

    void ShowBusAnimation(const Utils::BigInteger& revenue) override;

private:
    const Engine::Scene& mScene;
    Engine::ComponentHandle<Views::ViewLevel> mLevel;
};

} // namespace Game::Scenes
