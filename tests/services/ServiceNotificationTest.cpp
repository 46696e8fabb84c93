/*
 * Fires game events at the reminder service and checks what it sends, cancels, keeps on its
 * schedule and reports to analytics. A Plan joins the service to the built-in table, a sender that
 * records and numbers what it gets, and a clock the test moves by hand. Scheduling an alias that
 * is still on the schedule cancels the earlier reminder by its id and puts the new one in its
 * place. The relaunch test adds the save path, which hands the schedule and its ids from one Plan
 * to the next.
 */
#include "services/ServiceNotification.h"

#include "SaveLaunch.h"
#include "core/config/ServiceConf.h"
#include "engine/MemoryPreferenceStore.h"
#include "framework/DateTime.h"
#include "platform/notifications/LoggingNotificator.h"
#include "services/ScheduledNotificationsState.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Game::Services::ServiceNotification;
using Game::Utils::DateTime;
using Platform::LocalNotification::LoggingNotificator;
using Platform::LocalNotification::Notification;
using Platform::LocalNotification::NotificationAlias;

// Keeps its own strings, since a string_view passed to a callback need not outlive the call.
class RecordingAnalytics final : public Game::Services::INotificationAnalytics {
public:
    void OnPushScheduled(std::string_view alias) override { Scheduled.emplace_back(alias); }
    void OnPushOpened(std::string_view alias) override { Opened.emplace_back(alias); }
    std::vector<std::string> Scheduled;
    std::vector<std::string> Opened;
};

// The plan over the built-in reminder table, a recording sender with ids from
// `firstId` and a hand-set clock.
struct Plan {
    // A test that restores saved reminders picks a first id of its own, so that ids of the earlier
    // run and ids handed out now cannot be confused.
    explicit Plan(std::int32_t firstId = 1) : Sender(std::make_shared<LoggingNotificator>(firstId)) {
        Service->AvailableNotification = Game::Services::ServiceConf::GetDefaultNotifications();
        Service->Sender = Sender;
        Service->Analytics = Analytics;
    }

    // (alias, delay) of everything sent.
    std::vector<std::pair<NotificationAlias, int>> Sent() const {
        // Lists reminders in the order they were sent, including those cancelled later. What is
        // still pending is in Service->ScheduledNotifications.
        std::vector<std::pair<NotificationAlias, int>> sent;
        for (const Notification& n : Sender->Scheduled()) {
            sent.emplace_back(n.Alias, n.DelaySec);
        }
        return sent;
    }

    DateTime Now = DateTime::FromParts(2025, 6, 1, 12, 0, 0);
    std::shared_ptr<LoggingNotificator> Sender;
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    // The clock lambda holds the address of this Plan, so a Plan must not be copied or moved: the
    // copy's service would go on reading the first object's Now. The Plan also has to outlive
    // whatever still uses the service.
    std::shared_ptr<ServiceNotification> Service =
        std::make_shared<ServiceNotification>([this] { return Now; });
};

// Builds a reminder as a save would restore it, with the id it got from the sender in the earlier
// run. An id of 0 marks one that was not sent.
Notification Saved(NotificationAlias alias, std::int32_t id) {
    Notification n(alias, "title", "message", 14400);
    n.Id = id;
    return n;
}

TEST(ServiceNotificationTest, ALaunchCancelsThePreviousRunsComeBackReminderBeforeItsNewOne) {
    // New ids start at 5, so the cancelled 77 can only come from the restored schedule.
    Plan plan(5);
    plan.Service->SetState({{Saved(NotificationAlias::Offline, 77)}});
    plan.Service->OnOffline();
    EXPECT_EQ(plan.Sender->Cancelled(), (std::vector<std::int32_t>{77}));
    EXPECT_EQ(plan.Sent(),
              (std::vector<std::pair<NotificationAlias, int>>{{NotificationAlias::Offline, 14400}}));
    // The restored reminder is replaced, not joined by a second one: a single entry is left and it
    // carries the new id 5.
    ASSERT_EQ(plan.Service->ScheduledNotifications.size(), 1u);
    EXPECT_EQ(plan.Service->ScheduledNotifications[0].Id, 5);
    EXPECT_EQ(plan.Analytics->Scheduled, (std::vector<std::string>{"Offline"}));
}

TEST(ServiceNotificationTest, TheFirstSessionAndTheEndOfTheTutorial) {
    Plan plan;
    // Three reminders go out here with ids 1, 2 and 3, due in an hour, a day and two days.
    // Finishing the tutorial then cancels the first and sends a fourth.
    plan.Service->OnStart();
    plan.Service->OnTutorialComplete();
    EXPECT_EQ(plan.Sent(),
              (std::vector<std::pair<NotificationAlias, int>>{{NotificationAlias::NoTutorial, 3600},
                                                              {NotificationAlias::FirstStart1, 86400},
                                                              {NotificationAlias::FirstStart2, 172800},
                                                              {NotificationAlias::TutorialFinished, 3600}}));
    // NoTutorial was the first one sent.
    EXPECT_EQ(plan.Sender->Cancelled(), (std::vector<std::int32_t>{1}));
    // Four were sent and one was cancelled, which leaves three pending.
    EXPECT_EQ(plan.Service->ScheduledNotifications.size(), 3u);
}

TEST(ServiceNotificationTest, TheDailyRewardRemindsAtTenOrTenToMidnight) {
    struct Case {
        int Hour, Minute, Second, Millisecond;
        // 0: nothing scheduled.
        int Delay;
    };
    // A time before ten in the evening aims at 22:00 and a later one at 23:50. So 21:30 gives 30
    // min = 1800 s, 23:00 gives 50 min = 3000 s, and midnight gives 22 h = 79200 s. With less than
    // one whole second left, or with 23:50 reached, nothing is scheduled.
    const Case cases[] = {
        {21, 30, 0, 0, 1800},
        {23, 0, 0, 0, 3000},
        {0, 0, 0, 0, 79200},
        {23, 55, 0, 0, 0},
        {23, 50, 0, 0, 0},
        {23, 49, 59, 0, 1},
        // Half a second is no delay: it must not turn into the table's (or a
        // delay left by an earlier reminder).
        {21, 59, 59, 500, 0},
        {23, 49, 59, 500, 0},
    };
    for (const Case& c : cases) {
        // A new Plan for each case, so that the list of sent reminders starts empty.
        Plan plan;
        // An earlier reminder of the day, claimed since.
        plan.Now = DateTime::FromParts(2025, 6, 1, 20, 0, 0);
        plan.Service->OnDailyTaskAchieved();
        // The claim takes the first reminder off the schedule, so the size checked at the end of
        // the case counts the second one alone.
        plan.Service->OnDailyTaskClaimed();
        plan.Now = DateTime::FromParts(2025, 6, 1, c.Hour, c.Minute, c.Second, c.Millisecond);
        plan.Service->OnDailyTaskAchieved();
        const std::vector<std::pair<NotificationAlias, int>> sent = plan.Sent();
        ASSERT_FALSE(sent.empty());
        // The reminder made at 20:00, two hours before 22:00. It stays in the list of sent ones
        // although it was claimed.
        EXPECT_EQ(sent.front().second, 7200);
        if (c.Delay == 0) {
            EXPECT_EQ(sent.size(), 1u)
                << c.Hour << ":" << c.Minute << ":" << c.Second << "." << c.Millisecond;
        } else {
            ASSERT_EQ(sent.size(), 2u) << c.Hour << ":" << c.Minute;
            // The delay must be the one worked out from the new time; the 7200 of the first
            // reminder would mean it was carried over.
            EXPECT_EQ(sent.back(), std::make_pair(NotificationAlias::DailyTask, c.Delay))
                << c.Hour << ":" << c.Minute;
        }
        EXPECT_TRUE(plan.Service->ScheduledNotifications.size() == (c.Delay == 0 ? 0u : 1u));
    }
}

TEST(ServiceNotificationTest, EachSchedulingSendsACopyAndTheTableStaysAsConfigured) {
    Plan plan;
    plan.Service->OnXEnded(180);
    // The second call finds the first reminder, id 1, still scheduled. It cancels that one and
    // sends another, which gets id 2.
    plan.Service->OnXEnded(180);
    EXPECT_EQ(plan.Sent(), (std::vector<std::pair<NotificationAlias, int>>{
                               {NotificationAlias::EndedX, 180}, {NotificationAlias::EndedX, 180}}));
    EXPECT_EQ(plan.Sender->Cancelled(), (std::vector<std::int32_t>{1}));
    ASSERT_EQ(plan.Service->ScheduledNotifications.size(), 1u);
    EXPECT_EQ(plan.Service->ScheduledNotifications[0].Id, 2);

    // The table's row keeps its delay of 0, so "no delay" still means none.
    plan.Service->RemoveFromSchedule(NotificationAlias::EndedX);
    // Called without a delay, Reschedule falls back on the one in the table. Had the 180 been
    // written into the table's row, a third reminder would go out here.
    plan.Service->Reschedule(NotificationAlias::EndedX);
    EXPECT_EQ(plan.Sent().size(), 2u);
    for (const Notification& row : plan.Service->AvailableNotification) {
        // The sender's id belongs on the copy that was sent. An id on a table row would show that
        // the row itself had been handed over.
        EXPECT_EQ(row.Id, 0) << row.ToString();
    }
    EXPECT_EQ(plan.Service->AvailableNotification, Game::Services::ServiceConf::GetDefaultNotifications());
}

TEST(ServiceNotificationTest, NothingIsScheduledWithoutADelayAndNothingUnsentIsCancelled) {
    Plan plan;
    plan.Service->Reschedule(NotificationAlias::NoSpace);
    // An explicit delay of 0 is treated like a missing one: no reminder is sent, and analytics
    // hears nothing either.
    plan.Service->ShipDepartured(0);
    EXPECT_TRUE(plan.Sent().empty());
    EXPECT_TRUE(plan.Analytics->Scheduled.empty());

    // A saved record that never got an id, and aliases never scheduled.
    plan.Service->SetState({{Saved(NotificationAlias::DailyTask, 0)}});
    // The claim still drops the record from the schedule, but its id of 0 names nothing the sender
    // could cancel.
    plan.Service->OnDailyTaskClaimed();
    plan.Service->RemoveFromSchedule(NotificationAlias::ShipDepartured);
    EXPECT_TRUE(plan.Sender->Cancelled().empty());
    EXPECT_TRUE(plan.Service->ScheduledNotifications.empty());
}

TEST(ServiceNotificationTest, TheScheduleWithItsIdsAndEmojiSurvivesARelaunch) {
    Engine::MemoryPreferenceStore store;
    const auto launch = [&store](const std::shared_ptr<ServiceNotification>& plan) {
        // The load runs inside the SaveLaunch constructor, so the service already holds the saved
        // schedule when this returns.
        return std::make_unique<Testing::SaveLaunch>(store, [plan](Game::Container& values) {
            values.Register<ServiceNotification>([plan](Game::Container&) { return plan; });
            Game::Services::StoredKeys::StateItems states;
            states.push_back(Game::Services::ScheduledNotificationsState::Prepare(values));
            return states;
        });
    };
    std::vector<Notification> scheduled;
    {
        Plan first;
        // Declared after the Plan and so destroyed before it, which keeps the service's clock
        // valid for as long as the launch holds the service.
        const std::unique_ptr<Testing::SaveLaunch> run = launch(first.Service);
        EXPECT_EQ(run->Neighbours("ScheduledNotificationsState"),
                  (std::pair<std::string, std::string>{"TutorialFirstMergeDone",
                                                       "TutorialFirstTouristArrivedDone"}));
        first.Service->OnStart();
        first.Service->ShipDepartured(2400);
        // A copy, because the first Plan and its service are gone by the time of the comparison.
        scheduled = first.Service->ScheduledNotifications;
        ASSERT_TRUE(run->Storage.SaveSettings());
    }
    // Ids start at 10 here, so a cancelled 4 must have come out of the save.
    Plan second(10);
    const std::unique_ptr<Testing::SaveLaunch> run = launch(second.Service);
    EXPECT_EQ(second.Service->ScheduledNotifications, scheduled);
    // The ship's reminder was scheduled last and is therefore at the back. Its title ends in a
    // character outside ASCII, which has to pass through the saved text unchanged.
    EXPECT_EQ(second.Service->ScheduledNotifications.back().Title, "Boat is back ⚓");

    second.Service->ShipDepartured(1200);
    // OnStart used ids 1 to 3 in the first run, which gave the ship's reminder id 4. The new
    // departure cancels exactly that one.
    EXPECT_EQ(second.Sender->Cancelled(), (std::vector<std::int32_t>{4}));
}

TEST(ServiceNotificationTest, AResumeReportsTheReminderTheGameWasOpenedFrom) {
    Plan plan;
    // With no reminder behind the opening there is nothing to report, not even an empty alias.
    plan.Service->ReportOpening();
    EXPECT_TRUE(plan.Analytics->Opened.empty());
    plan.Sender->SetOpenedFrom("DailyTask");
    plan.Service->ReportOpening();
    EXPECT_EQ(plan.Analytics->Opened, (std::vector<std::string>{"DailyTask"}));
}

} // namespace
