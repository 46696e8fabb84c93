#pragma once

#include "engine/Vector2.h"

namespace Engine {
class DeviceInfo;
class PointerSampler;
class Runtime;
} // namespace Engine

namespace Game::Utils {

// One pointer sample per frame, in the terms drag and drop thinks in: went
// down, held, came up, or nothing. Phones read their first finger; every
// other platform (the desktop game included) reads mouse button 0. The engine
// spreads a press and a release that land in one frame over two frames, so a
// quick click or a touchpad tap still reads Down and then Up.
class InputController {
public:
    enum class States { Unknown = 0, Down = 1, Hold = 2, Up = 3 };

    // The pointer and the device belong to the Runtime, which outlives the
    // scene and everything in it.
    InputController(const Engine::PointerSampler& pointer, const Engine::DeviceInfo& device);
    explicit InputController(Engine::Runtime& runtime);

    // Takes this frame's sample; call once per frame before reading.
    // With no finger down a phone reads Unknown and keeps the last position.
    void OnUpdate();

    States State() const { return mState; }
    // Screen pixels, origin bottom-left, y up; (0, 0) before any sample.
    Engine::Vector2 Position() const { return mPosition; }
    bool IsDown() const { return mState == States::Down; }
    bool IsHold() const { return mState == States::Hold; }
    bool IsUp() const { return mState == States::Up; }

private:
    void SampleTouch();
    void SampleMouse();

    const Engine::PointerSampler& mPointer;
    const Engine::DeviceInfo& mDevice;
    States mState = States::Unknown;
    Engine::Vector2 mPosition;
};

} // namespace Game::Utils
