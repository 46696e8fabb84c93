/*
 * Classifies a device by platform first, then by screen proportions.
 */
#include "framework/scene/Device.h"

#include "engine/DeviceInfo.h"

namespace Platform::Utils {

bool Device::IsIPhoneX(const Engine::DeviceInfo& device) {
    if (device.Platform() != Engine::DevicePlatform::IOS) {
        return false;
    }
    const float heightOverWidth = device.AspectRatio();
    // Inverts ratios below 1 so both orientations compare alike: 0.46 becomes about 2.17.
    const float ratio = heightOverWidth >= 1.0f ? heightOverWidth : 1.0f / heightOverWidth;
    return ratio > 2.1f && ratio < 2.2f;
}

} // namespace Platform::Utils
