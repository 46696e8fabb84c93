/*
 * Moves a fixed set of UI flakes by hand. Build creates the flake objects once; OnEnable gives
 * each a start, a speed and a sway phase and sets the clock to zero; Update then moves them until
 * the clock reaches Duration, and hides them. Positions are pixels from the lower left corner of
 * the shower's rectangle, with y pointing up.
 */
#include "scene/ConfettiShower.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::Scenes {

namespace {

constexpr std::array<Engine::Color, 6> Colors{{
    {0.99f, 0.78f, 0.20f, 1.0f},
    {0.88f, 0.28f, 0.30f, 1.0f},
    {0.24f, 0.56f, 0.86f, 1.0f},
    {0.42f, 0.76f, 0.29f, 1.0f},
    {0.96f, 0.52f, 0.78f, 1.0f},
    {0.98f, 0.95f, 0.89f, 1.0f},
}};
// Reference pixels per second squared: a flake thrown up slows, turns and falls.
constexpr float Gravity = -900.0f;
constexpr float SwayPixels = 60.0f;

} // namespace

ConfettiShower& ConfettiShower::Build(Engine::Scene& scene, Engine::GameObject& object, int count) {
    ConfettiShower& shower = object.AddComponent<ConfettiShower>();
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& flake = scene.CreateUIObject("Flake", &object);
        Engine::RectTransform& rect = *flake.GetRectTransform();
        // Anchored to the parent's lower left corner, so the positions OnEnable and Update compute
        // can be used as anchored positions without conversion.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.5f, 0.5f});
        // Long and short flakes, as paper strips seen from their side and their face.
        rect.SetSizeDelta(i % 3 == 0 ? Engine::Vector2{16.0f, 34.0f} : Engine::Vector2{24.0f, 18.0f});
        Engine::Image& image = flake.AddComponent<Engine::Image>();
        image.SetColor(Colors[static_cast<std::size_t>(i) % Colors.size()]);
        image.SetRaycastTarget(false);
        shower.mFlakes.push_back({flake.Handle(), {}, {}, 0.0f});
    }
    return shower;
}

void ConfettiShower::Awake() {
    SetUpdating(true);
}

void ConfettiShower::OnEnable() {
    const Engine::RectTransform* area = GetGameObject().GetRectTransform();
    const Engine::Vector2 size = area != nullptr ? area->GetRect().Size() : Engine::Vector2{1280.0f, 2272.0f};
    std::minstd_rand random(mSeed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // On the 1280 by 2272 fallback area the starts lie between x 128 and 1152 and between y 1772
    // and about 2045; sideways speed runs from -350 to 350, upward speed from 350 to 1000.
    for (Flake& flake : mFlakes) {
        // From a band across the top, thrown up and outwards.
        flake.Position = {size.x * (0.1f + 0.8f * unit(random)), size.y * (0.78f + 0.12f * unit(random))};
        flake.Velocity = {(unit(random) - 0.5f) * 700.0f, 350.0f + 650.0f * unit(random)};
        flake.Phase = 6.2832f * unit(random);
        if (Engine::GameObject* object = GetScene().Resolve(flake.Object)) {
            object->SetActive(true);
        }
        Place(flake);
    }
    mTime = 0.0f;
}

void ConfettiShower::Update(float deltaTime) {
    if (!IsPlaying()) {
        return;
    }
    mTime += deltaTime;
    // The clock was below Duration on entry, so this is true on just the one frame that crosses
    // it. That frame hides the flakes, and later ones return above.
    const bool over = !IsPlaying();
    for (Flake& flake : mFlakes) {
        flake.Velocity.y = std::max(flake.Velocity.y + Gravity * deltaTime, -420.0f);
        // The min keeps the factor from going negative on a frame longer than 1.25 seconds, which
        // would turn the drift around.
        flake.Velocity.x *= 1.0f - std::min(1.0f, 0.8f * deltaTime);
        flake.Position.x += flake.Velocity.x * deltaTime;
        flake.Position.y += flake.Velocity.y * deltaTime;
        if (over) {
            if (Engine::GameObject* object = GetScene().Resolve(flake.Object)) {
                object->SetActive(false);
            }
        } else {
            Place(flake);
        }
    }
}

void ConfettiShower::Place(const Flake& flake) const {
    Engine::GameObject* object = GetScene().Resolve(flake.Object);
    if (object == nullptr) {
        return;
    }
    // Added at placement and not stored in Position, so the swing never builds up into a drift.
    const float sway = SwayPixels * std::sin(flake.Phase + 3.0f * mTime);
    object->GetRectTransform()->SetAnchoredPosition({flake.Position.x + sway, flake.Position.y});
}

} // namespace Game::Scenes
