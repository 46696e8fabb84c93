/*
 * Keeps the pending reminders in memory and in a file, and hands those that fall due to the
 * display. Scheduling, cancelling and taking due entries change the schedule under one mutex and
 * save the change before unlocking. The worker thread sleeps until the earliest due time or a new
 * scheduling, then calls DeliverDue, which takes entries out under the lock and shows them after
 * releasing it. With background delivery off, no thread exists and the caller drives DeliverDue.
 */
#include "platform/notifications/DesktopNotificationPackage.h"

#include "framework/Log.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <utility>

namespace Platform::LocalNotification {

namespace {

constexpr const char* Tag = "[LocalNotification] ";
// The thread looks again at least this often, so a change of the system
// clock or a suspended machine delays a reminder by a minute at most.
constexpr std::int64_t LongestWaitSeconds = 60;

std::string Describe(const ScheduledNotification& entry) {
    return entry.CallbackData + " (" + std::to_string(entry.Id) + ")";
}

} // namespace

DesktopNotificationPackage::DesktopNotificationPackage(Options options)
    : mSchedulePath(std::move(options.SchedulePath)), mNow(std::move(options.Now)),
      mLaunchCallbackData(std::move(options.LaunchCallbackData)), mDisplay(std::move(options.Display)),
      mSchedule(NotificationSchedule::Load(mSchedulePath)) {
    // No lock is needed here, since the worker has not been started yet. An entry due exactly now
    // counts as missed too.
    const std::vector<ScheduledNotification> missed = mSchedule.TakeDue(mNow());
    for (const ScheduledNotification& entry : missed) {
        Game::Utils::Log::Info(std::string(Tag) + "Missed " + Describe(entry) +
                               ": it fell due while the game was closed");
    }
    // Saved at once, or the next launch would load the same entries and report them as missed
    // again.
    if (!missed.empty()) {
        mSchedule.Save(mSchedulePath);
    }
    if (options.DeliverInBackground) {
        // The thread takes no signals: a quit signal belongs to the thread
        // that saves the game, and would end the process here.
        sigset_t all;
        sigset_t previous;
        sigfillset(&all);
        // A new thread inherits the signal mask of its creator, so the block must be in place
        // before the thread starts. The caller's own mask is put back right after.
        pthread_sigmask(SIG_BLOCK, &all, &previous);
        mWorker = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
}

DesktopNotificationPackage::~DesktopNotificationPackage() {
    // Not joinable when background delivery was off. The join waits for a DeliverDue already under
    // way, including the Show calls left in its list.
    if (mWorker.joinable()) {
        mWorker.request_stop();
        mChanged.notify_all();
        mWorker.join();
    }
}

std::int32_t DesktopNotificationPackage::Schedule(const NotificationParams& params) {
    ScheduledNotification entry;
    // A negative delay counts as 0: with the clock at 1000, a delay of -5 gives 1000, due at once.
    entry.DueUnix = mNow() + std::max<std::int64_t>(0, params.DelaySec);
    entry.Title = params.Title;
    entry.Message = params.Message;
    entry.CallbackData = params.CallbackData;
    std::int32_t id = 0;
    {
        const std::lock_guard lock(mMutex);
        id = mSchedule.Add(std::move(entry));
        mSchedule.Save(mSchedulePath);
        // Raised under the lock, so the worker either finds the new entry when it computes its
        // wait or sees the changed count while waiting.
        ++mGeneration;
    }
    mChanged.notify_all();
    Game::Utils::Log::Info(std::string(Tag) + "Scheduled " + params.CallbackData + " as " + std::to_string(id) +
                           " in " + std::to_string(params.DelaySec) + " s: " + params.Title);
    return id;
}

void DesktopNotificationPackage::Cancel(std::int32_t id) {
    const std::lock_guard lock(mMutex);
    // The worker is not woken: at worst it wakes at the cancelled time, finds nothing due and
    // waits again.
    if (mSchedule.Remove(id)) {
        mSchedule.Save(mSchedulePath);
        Game::Utils::Log::Info(std::string(Tag) + "Cancelled " + std::to_string(id));
    }
}

std::optional<std::string> DesktopNotificationPackage::TakeLaunchCallbackData() {
    // A plain move would leave the optional holding a moved-from string; the exchange really
    // empties it.
    return std::exchange(mLaunchCallbackData, std::nullopt);
}

int DesktopNotificationPackage::DeliverDue() {
    std::vector<ScheduledNotification> due;
    {
        const std::lock_guard lock(mMutex);
        // Taken out and saved before anything is shown, so a process that dies during Show does
        // not repeat the reminder. From here on Cancel no longer finds these entries.
        due = mSchedule.TakeDue(mNow());
        if (!due.empty()) {
            mSchedule.Save(mSchedulePath);
        }
    }
    // The mutex is free during this loop, so a slow Show does not hold up Schedule or Cancel.
    for (const ScheduledNotification& entry : due) {
        Game::Utils::Log::Info(std::string(Tag) + "Due " + Describe(entry) + ": " + entry.Title + ": " +
                               entry.Message);
        const bool shown = mDisplay && mDisplay->Show(entry);
        if (!shown && !mDisplayMissingLogged) {
            mDisplayMissingLogged = true;
            Game::Utils::Log::Info(std::string(Tag) +
                                   "No desktop notification service: reminders are only logged");
        }
    }
    return static_cast<int>(due.size());
}

NotificationSchedule DesktopNotificationPackage::Snapshot() const {
    const std::lock_guard lock(mMutex);
    return mSchedule;
}

std::int64_t DesktopNotificationPackage::SystemUnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void DesktopNotificationPackage::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(mMutex);
            // Read under the same lock as NextDue, so a scheduling after this point makes the two
            // counts differ.
            const std::uint64_t seen = mGeneration;
            const std::optional<std::int64_t> next = mSchedule.NextDue();
            // For an entry due at 1090 with the clock at 1000, the wait is 60, then 30, then 0. An
            // overdue entry gives a negative difference, which becomes 0 and skips the wait.
            const std::int64_t wait =
                next ? std::clamp<std::int64_t>(*next - mNow(), 0, LongestWaitSeconds) : LongestWaitSeconds;
            if (wait > 0) {
                // Wakes early for a new schedule and for the stop.
                mChanged.wait_for(lock, stop, std::chrono::seconds(wait),
                                [&] { return mGeneration != seen; });
            }
        }
        // A stop during the wait skips delivery; what is still pending stays in the file.
        if (!stop.stop_requested()) {
            DeliverDue();
        }
    }
}

} // namespace Platform::LocalNotification
