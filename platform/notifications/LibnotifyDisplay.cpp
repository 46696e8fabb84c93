#include "platform/notifications/LibnotifyDisplay.h"

#include "framework/Log.h"

#include <libnotify/notify.h>

namespace Platform::LocalNotification {

LibnotifyDisplay::~LibnotifyDisplay() {
    if (mInitialised) {
        notify_uninit();
    }
}

bool LibnotifyDisplay::Show(const ScheduledNotification& notification) {
    if (!mInitialised) {
        mInitialised = notify_init("Quayvale");
        if (!mInitialised) {
            return false;
        }
    }
    NotifyNotification* shown =
        notify_notification_new(notification.Title.c_str(), notification.Message.c_str(), "appointment-soon");
    notify_notification_set_urgency(shown, NOTIFY_URGENCY_NORMAL);
    notify_notification_set_hint_string(shown, "sound-name", "message-new-instant");
    notify_notification_set_hint_string(shown, "x-quayvale-reminder", notification.CallbackData.c_str());
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error);
    if (error != nullptr) {
        Game::Utils::Log::Info(std::string("[LocalNotification] The desktop did not show it: ") + error->message);
        g_error_free(error);
    }
    g_object_unref(G_OBJECT(shown));
    return ok;
}

} // namespace Platform::LocalNotification
