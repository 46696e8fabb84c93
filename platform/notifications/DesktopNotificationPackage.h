#pragma once

#include "platform/notifications/INotificationDisplay.h"
#include "platform/notifications/INotificationPackage.h"
#include "platform/notifications/NotificationSchedule.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Platform::LocalNotification {

// The desktop's local notifications. The schedule lives in a file in the
// data folder (ids included, so a reminder sent before a restart can still be
// cancelled), and a thread of its own shows each notification on the desktop
// when it falls due while the game runs. A desktop program cannot show
// anything while it is not running: what fell due while the game was closed
// is dropped at the next launch, with a log line.
//
// Every due notification is logged, shown or not, so a run without a
// notification service (headless, no session bus) still tells what the
// player would have seen.
class DesktopNotificationPackage final : public INotificationPackage {
public:
    // Seconds since the Unix epoch.
    using UnixClock = std::function<std::int64_t()>;

    struct Options {
        std::string SchedulePath;
        // The --notification value: the game was opened from this reminder.
        std::optional<std::string> LaunchCallbackData;
        // None: due notifications are only logged.
        std::unique_ptr<INotificationDisplay> Display;
        UnixClock Now = SystemUnixNow;
        // Tests deliver by calling DeliverDue themselves.
        bool DeliverInBackground = true;
    };

    explicit DesktopNotificationPackage(Options options);
    DesktopNotificationPackage(const DesktopNotificationPackage&) = delete;
    DesktopNotificationPackage& operator=(const DesktopNotificationPackage&) = delete;
    ~DesktopNotificationPackage() override;

    std::int32_t Schedule(const NotificationParams& params) override;
    void Cancel(std::int32_t id) override;
    std::optional<std::string> TakeLaunchCallbackData() override;

    // Shows and forgets what has fallen due; returns how many there were.
    int DeliverDue();
    // What is still to come, for tests and the log.
    NotificationSchedule Snapshot() const;

    static std::int64_t SystemUnixNow();

private:
    void Run(std::stop_token stop);

    const std::string mSchedulePath;
    const UnixClock mNow;
    std::optional<std::string> mLaunchCallbackData;
    std::unique_ptr<INotificationDisplay> mDisplay;
    bool mDisplayMissingLogged = false;
    mutable std::mutex mMutex;
    std::condition_variable_any mChanged;
    NotificationSchedule mSchedule;
    // Counts schedulings, so the thread wakes for a reminder due sooner.
    std::uint64_t mGeneration = 0;
    // Last: stopped and joined before anything it uses goes away.
    std::jthread mWorker;
};

} // namespace Platform::LocalNotification
