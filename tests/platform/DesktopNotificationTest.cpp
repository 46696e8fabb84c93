#include "engine/TempFolder.h"
#include "platform/notifications/DesktopNotificationPackage.h"
#include "platform/notifications/DesktopNotificator.h"
#include "platform/notifications/LibnotifyDisplay.h"
#include "platform/notifications/PushSender.h"
#include "support/LogCapture.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using namespace Platform::LocalNotification;

class RecordingPackage final : public INotificationPackage {
public:
    std::int32_t Schedule(const NotificationParams& params) override {
        Scheduled.push_back(params);
        // The size is read after the push, so the first id is 41 and the next 42; neither can be
        // mistaken for an index or a count.
        return 40 + static_cast<std::int32_t>(Scheduled.size());
    }
    void Cancel(std::int32_t id) override { Cancelled.push_back(id); }
    // The exchange empties Launch as it hands it over, so a second call finds nothing.
    std::optional<std::string> TakeLaunchCallbackData() override { return std::exchange(Launch, std::nullopt); }

    std::vector<NotificationParams> Scheduled;
    std::vector<std::int32_t> Cancelled;
    std::optional<std::string> Launch;
};

// Show may run on the package's thread while a test reads, so mShown is touched only under mMutex.
class RecordingDisplay final : public INotificationDisplay {
public:
    explicit RecordingDisplay(bool available = true) : mAvailable(available) {}
    bool Show(const ScheduledNotification& notification) override {
        const std::lock_guard lock(mMutex);
        mShown.push_back(notification);
        mChanged.notify_all();
        // The notification is recorded even when the answer is false, which plays a desktop with
        // no notification service.
        return mAvailable;
    }
    std::vector<ScheduledNotification> Shown() const {
        const std::lock_guard lock(mMutex);
        // Returns a copy made under the lock, so the caller can inspect it while Show goes on
        // adding.
        return mShown;
    }
    bool WaitForOne(std::chrono::seconds limit) {
        std::unique_lock lock(mMutex);
        // The predicate is tested before sleeping, so a reminder shown before this call still
        // counts. A time-out with nothing shown gives false.
        return mChanged.wait_for(lock, limit, [this] { return !mShown.empty(); });
    }

private:
    bool mAvailable;
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<ScheduledNotification> mShown;
};

TEST(DesktopNotificatorTest, HandsThePackageTheWholeParameterTableAndKeepsItsId) {
    // Shared, so the test can still read the records after the notificator has moved into the
    // sender.
    auto package = std::make_shared<RecordingPackage>();
    PushSender sender(std::make_unique<DesktopNotificator>(package));
    Notification reminder(NotificationAlias::Offline, "Your city misses you", "Coins are waiting", 3600);
    sender.Send(reminder);

    NotificationParams expected;
    expected.DelaySec = 3600;
    expected.Title = "Your city misses you";
    expected.Message = "Coins are waiting";
    // The ticker repeats the message and the callback data is the alias by name; fields not set
    // here must arrive with their defaults.
    expected.Ticker = "Coins are waiting";
    expected.CallbackData = "Offline";
    ASSERT_EQ(package->Scheduled.size(), 1u);
    EXPECT_EQ(package->Scheduled[0], expected);
    EXPECT_TRUE(expected.Sound && expected.Vibrate && expected.Lights && expected.Inexact);
    EXPECT_EQ(expected.SmallIconColor, 0u);
    EXPECT_TRUE(expected.LargeIcon.empty());
    // Send writes the package's id back into the record, here 40 + 1, and the later Cancel relies
    // on it.
    EXPECT_EQ(reminder.Id, 41);

    // A record never sent has nothing to cancel; id 0 is never passed on.
    sender.Cancel(Notification(NotificationAlias::NoSpace, "t", "m", 60));
    sender.Cancel(reminder);
    EXPECT_EQ(package->Cancelled, (std::vector<std::int32_t>{41}));
}

TEST(DesktopNotificatorTest, TheOpeningReminderIsReportedOnce) {
    auto package = std::make_shared<RecordingPackage>();
    package->Launch = "DailyTask";
    DesktopNotificator notificator(package);
    EXPECT_EQ(notificator.GetNotificationCallback(), "DailyTask");
    EXPECT_EQ(notificator.GetNotificationCallback(), std::nullopt);
}

class DesktopNotificationPackageTest : public ::testing::Test {
protected:
    std::unique_ptr<DesktopNotificationPackage> Open(std::unique_ptr<INotificationDisplay> display = nullptr) {
        DesktopNotificationPackage::Options options;
        options.SchedulePath = Folder.File("notifications.json");
        options.Display = std::move(display);
        // Reads the member at every call, so adding to Now moves the package's clock. The lambda
        // holds the fixture's address, so the package must not outlive the fixture.
        options.Now = [this] { return Now; };
        options.DeliverInBackground = false;
        return std::make_unique<DesktopNotificationPackage>(std::move(options));
    }
    static NotificationParams Reminder(std::string alias, std::int32_t delay) {
        NotificationParams params;
        params.Title = alias + " title";
        params.Message = alias + " message";
        // The move comes after Title and Message are built from alias; moved earlier, they would
        // read a moved-from string.
        params.CallbackData = std::move(alias);
        params.DelaySec = delay;
        return params;
    }

    // One folder for the whole test, so every Open reads and writes the same file.
    Testing::TempFolder Folder;
    std::int64_t Now = 1'000'000;
};

TEST_F(DesktopNotificationPackageTest, ShowsAReminderWhenItFallsDueAndOnlyThen) {
    auto display = std::make_unique<RecordingDisplay>();
    // Taken before the move; the package then owns the display, so the reference is good only
    // while the package lives.
    RecordingDisplay& shown = *display;
    auto package = Open(std::move(display));
    const std::int32_t offline = package->Schedule(Reminder("Offline", 3600));
    const std::int32_t daily = package->Schedule(Reminder("DailyTask", 60));
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(daily, 2);

    Now += 59;
    // DailyTask falls due at 1,000,060 and the clock reads 1,000,059. One second later the two are
    // equal, and that already counts as due.
    EXPECT_EQ(package->DeliverDue(), 0);
    Now += 1;
    EXPECT_EQ(package->DeliverDue(), 1);
    Now += 3600;
    // The clock is now 1,003,660, 60 s past Offline's moment of 1,003,600; while the package is
    // open, a late reminder is still shown, once.
    EXPECT_EQ(package->DeliverDue(), 1);
    EXPECT_EQ(package->DeliverDue(), 0);
    const std::vector<ScheduledNotification> seen = shown.Shown();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].CallbackData, "DailyTask");
    EXPECT_EQ(seen[0].Title, "DailyTask title");
    EXPECT_EQ(seen[1].Id, offline);
}

TEST_F(DesktopNotificationPackageTest, TheScheduleAndItsIdsOutliveARestart) {
    std::int32_t ship = 0;
    {
        // The package dies at the end of this block, as when the game closes, and only the file
        // carries on.
        auto package = Open();
        package->Schedule(Reminder("Offline", 7200));
        ship = package->Schedule(Reminder("ShipDepartured", 600));
        package->Schedule(Reminder("EndedX", 30));
    }
    Testing::LogCapture log;
    // Reopened after the quick reminder's moment: it cannot be shown any more.
    Now += 100;
    auto package = Open();
    // At 1,000,100 EndedX, due at 1,000,030, is past, while ShipDepartured, due at 1,000,600, is
    // still pending and can be cancelled.
    EXPECT_TRUE(log.Contains("[LocalNotification] Missed EndedX (3): it fell due while the game was closed"));
    package->Cancel(ship);
    // Two of the three earlier reminders are gone by now, yet their ids are not reused.
    EXPECT_EQ(package->Schedule(Reminder("NoSpace", 60)), 4);

    // A third package reads the file while the second is still open, so the cancellation and the
    // new reminder must have been written at once, not on closing. The initialisers are positional
    // and must follow the field order of Options.
    const NotificationSchedule left = DesktopNotificationPackage(DesktopNotificationPackage::Options{
                                                                     Folder.File("notifications.json"), {}, {},
                                                                     [this] { return Now; }, false})
                                          .Snapshot();
    ASSERT_EQ(left.Pending().size(), 2u);
    EXPECT_EQ(left.Pending()[0].CallbackData, "Offline");
    // The due moment is stored as absolute time from the first run's clock, so reopening 100 s
    // later does not shift it.
    EXPECT_EQ(left.Pending()[0].DueUnix, 1'000'000 + 7200);
    EXPECT_EQ(left.Pending()[1].CallbackData, "NoSpace");
    EXPECT_EQ(left.NextId(), 5);
}

TEST_F(DesktopNotificationPackageTest, ADamagedScheduleStartsEmptyAndIsWrittenAfresh) {
    // The text breaks off inside the first entry. The temporary stream closes at the end of the
    // statement, so the text is on disk before Open reads it.
    std::ofstream(Folder.File("notifications.json")) << "{\"NextId\": 3, \"Pending\": [{\"Id\":";
    Testing::LogCapture log;
    auto package = Open();
    EXPECT_TRUE(log.Contains("is unreadable; starting with none"));
    EXPECT_TRUE(package->Snapshot().Pending().empty());
    // NextId 3 is not salvaged from the damaged text; numbering starts again at 1.
    EXPECT_EQ(package->Schedule(Reminder("Offline", 60)), 1);
    EXPECT_EQ(NotificationSchedule::Load(Folder.File("notifications.json")).Pending().size(), 1u);
}

TEST_F(DesktopNotificationPackageTest, WithoutANotificationServiceRemindersAreLoggedAndTheGameGoesOn) {
    Testing::LogCapture log;
    auto package = Open(std::make_unique<RecordingDisplay>(false));
    package->Schedule(Reminder("Offline", 0));
    package->Schedule(Reminder("DailyTask", 0));
    // Both count as delivered although the display answered false. With a delay of 0 they are due
    // without moving the clock.
    EXPECT_EQ(package->DeliverDue(), 2);
    EXPECT_TRUE(log.Contains("[LocalNotification] Due Offline (1): Offline title: Offline message"));
    EXPECT_EQ(log.Count("No desktop notification service"), 1);
}

// libnotify is opened on the first reminder shown; on a desktop without it
// that reminder and the next are logged, the loader's reason once, and the
// game goes on as without a notification service.
TEST_F(DesktopNotificationPackageTest, WithoutTheNotificationLibraryRemindersAreLoggedAndTheGameGoesOn) {
    Testing::LogCapture log;
    // The odd library name makes loading fail even on a machine that has libnotify.
    auto package = Open(std::make_unique<LibnotifyDisplay>("libquayvale-no-notify.so.4"));
    package->Schedule(Reminder("Offline", 0));
    package->Schedule(Reminder("DailyTask", 0));
    EXPECT_EQ(package->DeliverDue(), 2);
    EXPECT_TRUE(log.Contains("[LocalNotification] Due DailyTask (2): DailyTask title: DailyTask message"));
    EXPECT_EQ(log.Count("[LocalNotification] Desktop notifications unavailable: "), 1);
    EXPECT_TRUE(log.Contains("libquayvale-no-notify.so.4"));
    EXPECT_EQ(log.Count("No desktop notification service"), 1);
    package->Schedule(Reminder("ShipDepartured", 0));
    EXPECT_EQ(package->DeliverDue(), 1);
    // A later delivery adds no second loader message, so the failure is remembered between calls
    // to DeliverDue.
    EXPECT_EQ(log.Count("[LocalNotification] Desktop notifications unavailable: "), 1);
}

TEST(DesktopNotificationPackageThreadTest, TheBackgroundThreadShowsAReminderScheduledWhileItWaits) {
    Testing::TempFolder folder;
    auto display = std::make_unique<RecordingDisplay>();
    RecordingDisplay& shown = *display;
    DesktopNotificationPackage::Options options;
    options.SchedulePath = folder.File("notifications.json");
    options.Display = std::move(display);
    // Declared after the folder, so it is destroyed first, while its schedule file's folder still
    // exists.
    DesktopNotificationPackage package(std::move(options));
    NotificationParams now;
    now.CallbackData = "ShipDepartured";
    package.Schedule(now);
    // The thread was waiting its longest wait; the new reminder wakes it.
    EXPECT_TRUE(shown.WaitForOne(std::chrono::seconds(20)));
}

} // namespace
