/*
 * Turns raw touch or mouse readings into one state and one position per frame. OnUpdate picks the
 * source by platform, and the chosen sampler overwrites the shared state that the getters read
 * until the next call.
 */
#include "framework/scene/InputController.h"

#include "engine/DeviceInfo.h"
#include "engine/PointerSampler.h"
#include "engine/Runtime.h"
#include "engine/Touch.h"

namespace Game::Utils {

InputController::InputController(const Engine::PointerSampler& pointer, const Engine::DeviceInfo& device)
    : mPointer(pointer), mDevice(device) {}

InputController::InputController(Engine::Runtime& runtime)
    : InputController(runtime.Pointer(), runtime.Device()) {}

void InputController::OnUpdate() {
    const Engine::DevicePlatform platform = mDevice.Platform();
    if (platform == Engine::DevicePlatform::Android || platform == Engine::DevicePlatform::IOS) {
        SampleTouch();
    } else {
        SampleMouse();
    }
}

void InputController::SampleTouch() {
    mState = States::Unknown;
    if (mPointer.TouchCount() == 0) {
        return;
    }
    const Engine::Touch touch = mPointer.GetTouch(0);
    // A phase matching none of the cases leaves the Unknown set above.
    switch (touch.Phase) {
    case Engine::TouchPhase::Began:
        mState = States::Down;
        break;
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary:
        mState = States::Hold;
        break;
    case Engine::TouchPhase::Ended:
        mState = States::Up;
        break;
    }
    // Stored for Ended too, so the release point can be read together with Up.
    mPosition = touch.Position;
}

void InputController::SampleMouse() {
    // Press and release are tested before the held button, so a frame that reports both a press
    // and a held button reads Down, not Hold.
    if (mPointer.GetMouseButtonDown(0)) {
        mState = States::Down;
    } else if (mPointer.GetMouseButtonUp(0)) {
        mState = States::Up;
    } else if (mPointer.GetMouseButton(0)) {
        mState = States::Hold;
    } else {
        mState = States::Unknown;
    }
    // Follows the mouse even while no button is pressed, unlike the touch path.
    mPosition = mPointer.MousePosition();
}

} // namespace Game::Utils
