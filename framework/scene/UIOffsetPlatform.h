#pragma once

#include "engine/Component.h"

namespace Engine {
class DeviceInfo;
}

namespace Platform::Utils {

// Moves a UI element clear of the notch on tall iPhones: when its object
// starts there, the y of its anchored position becomes VerticalOffsetTarget.
// Elsewhere it leaves the element where the layout put it.
class UIOffsetPlatform : public Engine::Component {
public:
    // The device belongs to the Runtime, which outlives the scene.
    explicit UIOffsetPlatform(const Engine::DeviceInfo& device) : mDevice(device) {}

    // Set by the scene. The default offset is what the layout already holds,
    // kept beside the target for whoever tunes the two.
    int VerticalOffsetDefault = 0;
    int VerticalOffsetTarget = 0;

protected:
    void Start() override;

private:
    const Engine::DeviceInfo& mDevice;
};

} // namespace Platform::Utils
