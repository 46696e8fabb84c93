#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ObjectHandle.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace Game::Scenes {

// A burst of confetti over a window: small coloured flakes thrown up from
// the top of the screen that tumble down past the panel and are gone after
// a few seconds. It plays each time its object is switched on, so a window
// that holds it celebrates at every showing. The particle emitters draw in
// the world, under every window; these flakes are UI images on the window's
// own canvas. Seeded, so every showing throws the same shower.
class ConfettiShower : public Engine::Component {
public:
    static constexpr float Duration = 3.2f;

    explicit ConfettiShower(std::uint32_t seed = 7) : mSeed(seed) {}

    // `count` flakes as children of `object`, which the shower's object
    // should stretch over the screen; builds them once, with the scene.
    static ConfettiShower& Build(Engine::Scene& scene, Engine::GameObject& object, int count);

    // Flakes still falling.
    bool IsPlaying() const { return mTime < Duration; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    struct Flake {
        Engine::ObjectHandle Object;
        Engine::Vector2 Position;
        Engine::Vector2 Velocity;
        float Phase = 0.0f;
    };

    void Place(const Flake& flake) const;

    std::uint32_t mSeed;
    std::vector<Flake> mFlakes;
    float mTime = Duration;
};

} // namespace Game::Scenes
