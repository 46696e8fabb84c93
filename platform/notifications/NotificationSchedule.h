#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::LocalNotification {

// One notification waiting for its moment.
struct ScheduledNotification {
    std::int32_t Id = 0;
    // Seconds since the Unix epoch.
    std::int64_t DueUnix = 0;
    std::string Title;
    std::string Message;
    std::string CallbackData;

    bool operator==(const ScheduledNotification&) const = default;
};

// The notifications the desktop still has to show, and the next id to hand
// out. Kept in a file so that a reminder scheduled before the game closed can
// still be cancelled by its id after a restart, and so that ids are never
// handed out twice.
class NotificationSchedule {
public:
    // A missing file is an empty schedule; a damaged one is logged and
    // replaced by an empty schedule: reminders are not worth stopping for.
    static NotificationSchedule Load(const std::string& path);
    // Written whole to a temporary file and renamed over the old one, owner
    // only. Returns false (and logs) when the file cannot be written.
    bool Save(const std::string& path) const;

    // Gives `entry` the next id (ids count up from 1 and skip 0 and the
    // negatives when they wrap) and returns it.
    std::int32_t Add(ScheduledNotification entry);
    // False when no pending notification has the id.
    bool Remove(std::int32_t id);
    // The notifications due at `nowUnix` or before, removed, earliest first.
    std::vector<ScheduledNotification> TakeDue(std::int64_t nowUnix);
    std::optional<std::int64_t> NextDue() const;

    const std::vector<ScheduledNotification>& Pending() const { return mPending; }
    std::int32_t NextId() const { return mNextId; }

private:
    std::int32_t mNextId = 1;
    std::vector<ScheduledNotification> mPending;
};

} // namespace Platform::LocalNotification
