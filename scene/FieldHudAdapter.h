#pragma once

#include "engine/ComponentHandle.h"
#include "field/plugins/IFieldHud.h"

namespace Engine {
class Scene;
}

namespace Game::UI {
class UIHud;
}

namespace Game::Scenes {

// What the board's plugins see of the HUD: the trash can's animator. Holds
// the HUD by handle, so a plugin that outlives the scene finds no can
// instead of a freed one.
class FieldHudAdapter final : public Plugins::ViewLevel::IFieldHud {
public:
    FieldHudAdapter(const Engine::Scene& scene, const UI::UIHud& hud);

    Engine::Animator* ButtonTrashAnimator() const override;

private:
    const Engine::Scene& mScene;
    Engine::ComponentHandle<UI::UIHud> mHud;
};

} // namespace Game::Scenes
