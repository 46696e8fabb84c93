/*
 * Names platforms and computes the screen's shape, reading the size at each call so that a change
 * counts at once.
 */
#include "engine/DeviceInfo.h"

#include "engine/Screen.h"

namespace Engine {

std::string_view ToString(DevicePlatform platform) {
    switch (platform) {
    case DevicePlatform::Android:
        return "Android";
    case DevicePlatform::IOS:
        return "iOS";
    case DevicePlatform::Other:
        return "Other";
    }
    // Reached only by a value outside the enumerators.
    return "Other";
}

float DeviceInfo::AspectRatio() const {
    return static_cast<float>(mScreen.Height()) / static_cast<float>(mScreen.Width());
}

} // namespace Engine
