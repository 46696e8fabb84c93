/*
 * Gives a dependency status the text that AnalyticsService logs when the start-up stops there.
 */
#include "platform/analytics/DependencyStatus.h"

namespace Platform::Analytics {

std::string_view EnumName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // The switch has no default, so a compiler that checks enum switches can warn about a status
    // added without a name. A value outside the enum ends here.
    return "?";
}

} // namespace Platform::Analytics
