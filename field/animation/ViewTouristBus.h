#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/ObjectHandle.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
} // namespace Engine

namespace Game::Animation {

// The bus that carries the tourists the ship unloads into town: its path
// (four marker objects, read when the ride is built), the coin effect and
// the payout text it shows on arrival, and its picture, which fades. The
// scene sets the parts; the board's animator drives the ride.
class ViewTouristBus : public Engine::Component {
public:
    struct Parts {
        Engine::GameObject* StartPoint = nullptr;
        // The bus drives from the start to the first middle point, then goes
        // on from the second one (behind the skyline, out of sight between).
        Engine::GameObject* MidPoint1 = nullptr;
        Engine::GameObject* MidPoint2 = nullptr;
        Engine::GameObject* FinalPoint = nullptr;
        Engine::GameObject* RevenueFx = nullptr;
        Engine::SpriteRenderer* Icon = nullptr;
        Engine::TextMesh* Revenue = nullptr;
    };

    void SetParts(const Parts& parts);

    // Each none when the scene left it out or it is gone.
    Engine::GameObject* StartPoint() const;
    Engine::GameObject* MidPoint1() const;
    Engine::GameObject* MidPoint2() const;
    Engine::GameObject* FinalPoint() const;
    Engine::GameObject* RevenueFx() const;
    Engine::SpriteRenderer* Icon() const;
    Engine::TextMesh* Revenue() const;

private:
    Engine::ObjectHandle mStartPoint;
    Engine::ObjectHandle mMidPoint1;
    Engine::ObjectHandle mMidPoint2;
    Engine::ObjectHandle mFinalPoint;
    Engine::ObjectHandle mRevenueFx;
    Engine::ComponentHandle<Engine::SpriteRenderer> mIcon;
    Engine::ComponentHandle<Engine::TextMesh> mRevenue;
};

} // namespace Game::Animation
