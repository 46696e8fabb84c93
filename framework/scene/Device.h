#pragma once

namespace Engine {
class DeviceInfo;
}

namespace Platform::Utils {

class Device {
public:
    Device() = delete;

    // An iPhone with the tall notched screen: iOS, with the screen's long side
    // over its short side strictly between 2.1 and 2.2 (about 2.17 on those
    // phones), held either way up.
    static bool IsIPhoneX(const Engine::DeviceInfo& device);
};

} // namespace Platform::Utils
