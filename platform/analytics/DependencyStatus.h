#pragma once

#include <string_view>

namespace Platform::Analytics {

// What the analytics SDK answers when asked to check and fix what it needs on
// the device; anything but Available leaves it unusable for the run.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view EnumName(DependencyStatus status);

} // namespace Platform::Analytics
