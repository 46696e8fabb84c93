/*
 * Turns game events into reminders. AddToSchedule copies a row of AvailableNotification, sends it
 * and records the copy in ScheduledNotifications; RemoveFromSchedule finds that copy again to
 * cancel it. Adding does not look for an entry with the same alias, so events that replace a
 * reminder remove it first. Sender and Analytics may be unset: the list is kept up all the same,
 * only the sending or reporting is skipped.
 */
#include "services/ServiceNotification.h"

#include "framework/Log.h"
#include "framework/TimeSpan.h"
#include "services/SavedFields.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Game::Services {

namespace {

using Platform::LocalNotification::Notification;

// Finds the first match only, so a single removal takes out one entry even if the list holds
// several with the alias.
template <class List> auto FindAlias(List& list, Platform::LocalNotification::NotificationAlias alias) {
    return std::find_if(list.begin(), list.end(),
                        [alias](const Notification& n) { return n.Alias == alias; });
}

// Whole seconds, cut towards zero, held as an int.
int WholeSeconds(Utils::TimeSpan span) {
    // Dividing ticks as integers drops the fraction: 1.9 seconds give 1, and half a second before
    // or after gives 0.
    return static_cast<int>(span.Ticks() / Utils::TimeSpan::TicksPerSecond);
}

} // namespace

void ServiceNotification::AddToSchedule(NotificationAlias alias, int delaySec) {
    const auto row = FindAlias(AvailableNotification, alias);
    if (row == AvailableNotification.end()) {
        Utils::Log::Warning("[ServiceNotification] No reminder row for " + std::string(EnumName(alias)) +
                            "; nothing is scheduled");
        return;
    }
    // Works on a copy, so that the table's row keeps its own delay for the next scheduling.
    Notification entry = *row;
    // A delay below 1 asks for the table's delay. If that is below 1 too, the next test ends the
    // call with nothing sent, listed or reported.
    if (delaySec < 1) {
        delaySec = entry.DelaySec;
    }
    if (delaySec < 1) {
        return;
    }
    entry.DelaySec = delaySec;
    // An Id of 0 means there is nothing to cancel, which RemoveFromSchedule checks. The entry
    // joins the list after Send, so an id written by Send is stored with it.
    entry.Id = 0;
    if (Sender) {
        Sender->Send(entry);
    }
    ScheduledNotifications.push_back(entry);
    if (Analytics) {
        Analytics->OnPushScheduled(EnumName(alias));
    }
}

void ServiceNotification::RemoveFromSchedule(NotificationAlias alias) {
    // The table's rows are never sent (each scheduling sends a copy that is
    // kept in the list), so what is not in the list has nothing to cancel.
    const auto scheduled = FindAlias(ScheduledNotifications, alias);
    if (scheduled == ScheduledNotifications.end()) {
        return;
    }
    // An entry without an id, or with no sender to ask, is still erased from the list; only the
    // cancelling is skipped.
    if (Sender && scheduled->Id != 0) {
        Sender->Cancel(*scheduled);
    }
    ScheduledNotifications.erase(scheduled);
}

void ServiceNotification::Reschedule(NotificationAlias alias) {
    RemoveFromSchedule(alias);
    AddToSchedule(alias, 0);
}

void ServiceNotification::OnStart() {
    AddToSchedule(NotificationAlias::NoTutorial, 0);
    AddToSchedule(NotificationAlias::FirstStart1, 0);
    AddToSchedule(NotificationAlias::FirstStart2, 0);
}

// Needs both the sender, which knows the alias, and the analytics, which receives it. The alias is
// passed on as text without being matched to the table or the list, and an empty one counts as
// none.
void ServiceNotification::ReportOpening() {
    if (!Sender || !Analytics) {
        return;
    }
    const std::optional<std::string> alias = Sender->GetNotificationCallback();
    if (alias && !alias->empty()) {
        Analytics->OnPushOpened(*alias);
    }
}

void ServiceNotification::OnOffline() {
    Reschedule(NotificationAlias::Offline);
}

// The earlier reminder goes whatever the new delay is; a `delaySec` below 1 then falls back to the
// table's delay.
void ServiceNotification::OnXEnded(int delaySec) {
    RemoveFromSchedule(NotificationAlias::EndedX);
    AddToSchedule(NotificationAlias::EndedX, delaySec);
}

void ServiceNotification::OnTutorialComplete() {
    RemoveFromSchedule(NotificationAlias::NoTutorial);
    AddToSchedule(NotificationAlias::TutorialFinished, 0);
}

void ServiceNotification::ShipDepartured(int delaySec) {
    RemoveFromSchedule(NotificationAlias::ShipDepartured);
    AddToSchedule(NotificationAlias::ShipDepartured, delaySec);
}

// Reminds at 22:00, or at 23:50 once 22:00 has come. At 21:00 the delay is 3600 seconds, at 22:30
// it is 4800, and at 23:55 it is negative, so nothing is scheduled. The clock is read once, so the
// choice of time and the delay rest on the same moment.
void ServiceNotification::OnDailyTaskAchieved() {
    const Utils::DateTime now = mNow();
    const Utils::DateTime evening = now.Date() + Utils::TimeSpan(Utils::TimeSpan::TicksPerDay);
    const Utils::DateTime late = evening - Utils::TimeSpan(2 * Utils::TimeSpan::TicksPerHour);
    // Comes before the early return below, so an older reminder is dropped even when it is too
    // late for a new one.
    RemoveFromSchedule(NotificationAlias::DailyTask);
    const Utils::DateTime remindAt =
        now < late ? late : evening - Utils::TimeSpan(10 * Utils::TimeSpan::TicksPerMinute);
    // A computed delay under a second (from 23:50 on, or a moment before
    // 22:00) is no delay at all: it must not fall back to the table's.
    const int delaySec = WholeSeconds(remindAt - now);
    if (delaySec < 1) {
        return;
    }
    AddToSchedule(NotificationAlias::DailyTask, delaySec);
}

void ServiceNotification::OnDailyTaskClaimed() {
    RemoveFromSchedule(NotificationAlias::DailyTask);
}

void to_json(nlohmann::json& out, const ServiceNotification::State& state) {
    out = nlohmann::json::object();
    // The key's spelling must stay the same here and in from_json; changed on one side only, a
    // saved schedule would read as missing without any error. The reference lets the loop fill the
    // array inside `out`.
    nlohmann::json& list = out["SceduledNotifications"] = nlohmann::json::array();
    for (const Notification& n : state.SceduledNotifications) {
        list.push_back({{"Alias", static_cast<int>(n.Alias)},
                        {"Title", n.Title},
                        {"Message", n.Message},
                        {"DelaySec", n.DelaySec},
                        {"Id", n.Id}});
    }
}

// A missing or null list leaves `state` as it is. A damaged entry throws out of the whole read,
// unlike a damaged placement of a city's layout, which is left out alone.
void from_json(const nlohmann::json& in, ServiceNotification::State& state) {
    if (!in.is_object()) {
        throw std::invalid_argument("the schedule is not an object");
    }
    const auto list = in.find("SceduledNotifications");
    if (list == in.end() || list->is_null()) {
        return;
    }
    if (!list->is_array()) {
        throw std::invalid_argument("\"SceduledNotifications\" is not a list");
    }
    // Cleared only once the list is known to be an array, so the saved entries replace those in
    // `state` instead of being added to them.
    state.SceduledNotifications.clear();
    for (const nlohmann::json& item : *list) {
        Notification& n = state.SceduledNotifications.emplace_back();
        int alias = 0;
        SavedFields::Read(item, "Alias", alias);
        n.Alias = static_cast<Platform::LocalNotification::NotificationAlias>(alias);
        SavedFields::Read(item, "Title", n.Title);
        SavedFields::Read(item, "Message", n.Message);
        SavedFields::Read(item, "DelaySec", n.DelaySec);
        SavedFields::Read(item, "Id", n.Id);
    }
}

} // namespace Game::Services
