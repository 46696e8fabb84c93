#pragma once

namespace Engine {
class Button;
class GameObject;
class Runtime;
class SpriteAtlas;
} // namespace Engine

namespace Game::UI {
class UIExperience;
}

namespace Game::Scenes {

class ConfettiShower;

// The level-up window "UIExperience": the balances, the new level on its
// star, the rewards (coins, buks, more plots), the tourist capacity's
// growth, one of the video, free x5 and OK buttons, the close button, and a
// shower of confetti as it comes in.
class LevelUpFrame {
public:
    static constexpr int CanvasSortOrder = 30;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Video = nullptr;
        Engine::Button* X2 = nullptr;
        Engine::Button* Ok = nullptr;
        Engine::Button* Close = nullptr;
        ConfettiShower* Confetti = nullptr;
        UI::UIExperience* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
