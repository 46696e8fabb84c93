#pragma once

#include "framework/DateTime.h"
#include "platform/notifications/INotificator.h"
#include "platform/notifications/Notification.h"
#include "platform/notifications/NotificationAlias.h"
#include "services/INotificationAnalytics.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Game::Services {

// Which reminders are pending: it schedules and cancels them by alias on the
// game's events, keeps what it scheduled (saved as
// "ScheduledNotificationsState", so the next run can cancel by the saved id)
// and reports every scheduling. The texts and default delays are the
// reminder table's rows; the sender turns a record into a notification.
//
// A scheduling sends a copy of the table's row: the rows stay as configured,
// so one scheduling's delay never becomes the next one's default and the list
// never holds the same record twice. A record that was never sent (Id 0) is
// never cancelled, so it cannot hit someone else's notification.
class ServiceNotification {
public:
    using Notification = Platform::LocalNotification::Notification;
    using NotificationAlias = Platform::LocalNotification::NotificationAlias;
    // The local now.
    using Now = std::function<Utils::DateTime()>;

    // The saved record: every scheduled notification with its five fields.
    struct State {
        bool operator==(const State&) const = default;

        // Spelled so in the save.
        std::vector<Notification> SceduledNotifications;
    };

    explicit ServiceNotification(Now now) : mNow(std::move(now)) {}

    // The reminder table's rows.
    std::vector<Notification> AvailableNotification;
    // What this run and the earlier ones scheduled and did not cancel yet.
    std::vector<Notification> ScheduledNotifications;
    std::shared_ptr<Platform::LocalNotification::INotificator> Sender;
    // None: nothing is reported.
    std::shared_ptr<INotificationAnalytics> Analytics;

    // Schedules the alias `delaySec` seconds ahead; a delay below 1 takes the
    // table's, and when that is below 1 too nothing is scheduled. An alias
    // without a row is logged and skipped.
    void AddToSchedule(NotificationAlias alias, int delaySec);
    // Cancels the first scheduled notification of the alias and forgets it.
    void RemoveFromSchedule(NotificationAlias alias);
    // RemoveFromSchedule, then AddToSchedule with the table's delay.
    void Reschedule(NotificationAlias alias);

    // The first session's reminders, each with the table's delay.
    void OnStart();
    // The last start-up step: the previous run's "come back" reminder makes
    // way for a new one.
    void OnOffline();
    // The speed-up was applied: its end is `delaySec` ahead.
    void OnXEnded(int delaySec);
    // The first-play tutorial is done.
    void OnTutorialComplete();
    // The ship left on a trip of `delaySec` seconds.
    void ShipDepartured(int delaySec);
    // The daily reward waits: remind at 22:00, or at 23:50 after 22:00, or
    // not at all from 23:50 on or when less than a second is left.
    void OnDailyTaskAchieved();
    void OnDailyTaskClaimed();
    // A resume: reports the reminder the game was opened from, if any.
    void ReportOpening();

    State GetState() const { return {ScheduledNotifications}; }
    // Replaces the scheduled list (the load, before any plan operation).
    void SetState(const State& state) { ScheduledNotifications = state.SceduledNotifications; }

private:
    Now mNow;
};

// By field name, the alias as its number; a missing member keeps its
// default, a member of the wrong kind makes the record unreadable.
void to_json(nlohmann::json& out, const ServiceNotification::State& state);
void from_json(const nlohmann::json& in, ServiceNotification::State& state);

} // namespace Game::Services
