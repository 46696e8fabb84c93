#pragma once

#include "platform/notifications/INotificationDisplay.h"

namespace Platform::LocalNotification {

// The desktop's notification service over the session bus. Connects on the
// first notification; without a session bus or a notification service every
// Show returns false and the game goes on.
class LibnotifyDisplay final : public INotificationDisplay {
public:
    LibnotifyDisplay() = default;
    LibnotifyDisplay(const LibnotifyDisplay&) = delete;
    LibnotifyDisplay& operator=(const LibnotifyDisplay&) = delete;
    ~LibnotifyDisplay() override;

    bool Show(const ScheduledNotification& notification) override;

private:
    bool mInitialised = false;
};

} // namespace Platform::LocalNotification
