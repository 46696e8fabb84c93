#pragma once

#include <cstdint>
#include <string>

namespace Platform::LocalNotification {

// How loudly the desktop presents a notification; the game only uses the default.
enum class NotificationImportance { Default };

// Everything a scheduled notification is made of, as the game hands it to
// the desktop's notification package.
struct NotificationParams {
    std::int32_t DelaySec = 0;
    std::string Title;
    std::string Message;
    // The short line some desktops scroll past; the game repeats the message.
    std::string Ticker;
    bool Sound = true;
    bool Vibrate = true;
    bool Lights = true;
    // A freedesktop icon name: the clock the reminders are about.
    std::string SmallIcon = "appointment-soon";
    // 0xRRGGBBAA; fully transparent leaves the desktop's own colour.
    std::uint32_t SmallIconColor = 0;
    // The desktop may deliver it somewhat later.
    bool Inexact = true;
    // None: empty.
    std::string LargeIcon;
    // The reminder's alias name; it comes back when the player opens the game from it.
    std::string CallbackData;
    NotificationImportance Importance = NotificationImportance::Default;

    bool operator==(const NotificationParams&) const = default;
};

} // namespace Platform::LocalNotification
