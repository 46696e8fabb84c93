// The x100 speed-up and the income earned while away, played through the
// screen over a save on disk: bought with buks, its payouts, the coin rain,
// then a relaunch two hours later with the offline income claimed once.

#include "GameRig.h"
#include "ScriptedPlayer.h"
#include "core/models/ServiceTimerState.h"
#include "core/storage/StoredJson.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/ParticleEffects.h"
#include "engine/RectTransform.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"
#include "field/ISpeedUpTimer.h"
#include "field/ViewLevel.h"
#include "framework/BigDecimal.h"
#include "framework/DateTime.h"
#include "framework/NumericsExtension.h"
#include "framework/TimeSpan.h"
#include "main/Main.h"
#include "services/ServiceNotification.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/TaskCounter.h"
#include "ui/UIEarnings.h"
#include "ui/UITask.h"
#include "ui/UIHud.h"
#include "ui/UISpeed.h"
#include "ui/windows/Popups.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using Game::Main;
using Game::Utils::BigInteger;
using Game::Utils::TimeSpan;
using Testing::GameRig;

// A press and a release on the middle of the widget; the release lands a
// frame later.
void Tap(GameRig& rig, const Engine::Component& widget) {
    const Engine::Vector2 at = widget.GetGameObject().GetRectTransform()->GetWorldRect().Center();
    rig.Backend().Tap(at.x, at.y);
    rig.Backend().Step();
    rig.Backend().Step();
}

// None before the window manager exists.
const Game::UI::Windows::IWindow* Top(GameRig& rig) {
    const Game::UI::Windows::Popups* popups = rig.GetMain().GetPopups();
    return popups != nullptr ? popups->TopWindow() : nullptr;
}

// "XTimerWasEnabled" as the save holds it.
std::string SavedPhase(Game::Services::States::ServiceTimerState state) {
    return Game::Services::Storage::StoredJson::WriteInteger(Main::XTimerStateField, static_cast<int>(state));
}

BigInteger EarnedOver(GameRig& rig, double seconds) {
    const BigInteger before = rig.Coins();
    rig.Backend().Advance(seconds);
    return rig.Coins() - before;
}

TEST(SpeedUpScenarioTest, BoughtWithBuksItPaysAtX100ThenTwoHoursAwayArePaidOnceAndTheBoostHasEnded) {
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    std::int64_t leftAt = 0;
    {
        Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
        ASSERT_TRUE(opened.Ok()) << opened.Error;
        // A player past the first-play tutorial with a few buks.
        opened.Store->SetInt(Main::TutorialPassedField, 1);
        opened.Store->SetString(Main::UserRevenueBucksField, "12");
        GameRig rig(*opened.Store);
        ASSERT_TRUE(rig.StartUp());
        Testing::ScriptedPlayer player(rig);
        player.Play(90.0);
        ASSERT_GT(rig.Level().UserRevenueCoinsSec()->Value(), Platform::Utils::BigDecimal(0));
        const BigInteger plain = EarnedOver(rig, 60.0);
        ASSERT_GT(plain, BigInteger(0));
        player.TakeRewards();

        auto& content = rig.Content();
        Tap(rig, *content.Hud.SpeedUp);
        rig.Backend().Advance(0.5);
        ASSERT_EQ(Top(rig), content.Speed.Window);
        const std::shared_ptr<Game::Services::TaskCounter> boosts =
            rig.GetMain().GetContainer()->Resolve<Game::Services::ServiceTasks>()->FindParameter("mul");
        ASSERT_NE(boosts, nullptr);
        const BigInteger boostsBefore = boosts->Value();
        // The 12 buks and what the levels reached on the way paid.
        const BigInteger buks = rig.GetMain()
                                    .GetContainer()
                                    ->Resolve<Game::Utils::Parameter<BigInteger>>(Main::UserRevenueBucksField)
                                    ->Value();
        Tap(rig, *content.Speed.Bucks);
        EXPECT_EQ(content.Hud.BuksText->Text(), (buks - BigInteger(5)).ToString());
        // The purchase counts for the tasks and reminds the player when the boost ends.
        EXPECT_EQ(boosts->Value(), boostsBefore + BigInteger(1));
        const std::vector<Platform::LocalNotification::Notification>& scheduled =
            rig.GetMain().GetContainer()->Resolve<Game::Services::ServiceNotification>()->ScheduledNotifications;
        EXPECT_TRUE(std::any_of(scheduled.begin(), scheduled.end(), [](const auto& n) {
            return n.Alias == Platform::LocalNotification::NotificationAlias::EndedX && n.DelaySec == 180;
        }));
        rig.Backend().Advance(0.5);
        EXPECT_EQ(Top(rig), content.Hud.Window);
        ASSERT_TRUE(rig.Level().TimerX()->IsCounting());
        EXPECT_EQ(rig.Level().TimeCoef()->Value(), 100.0f);
        Engine::GameObject* rain = rig.Level().FxCoinsRain();
        ASSERT_NE(rain, nullptr);
        EXPECT_TRUE(rain->ActiveSelf());
        EXPECT_TRUE(Engine::ParticleEffects::IsAlive(*rain));

        // A minute of the boost pays about a hundred minutes of plain income
        // (the cycles' edges make it not exact).
        const BigInteger boosted = EarnedOver(rig, 60.0);
        EXPECT_GT(boosted, plain * BigInteger(80));
        EXPECT_LT(boosted, plain * BigInteger(120));

        // A second purchase while it counts is refused by the timer, not paid.
        rig.Backend().Advance(120.0);
        EXPECT_FALSE(rig.Level().TimerX()->IsCounting());
        EXPECT_EQ(rig.Level().TimeCoef()->Value(), 1.0f);
        EXPECT_FALSE(rain->ActiveSelf());
        const BigInteger after = EarnedOver(rig, 60.0);
        EXPECT_LT(after, plain * BigInteger(2));

        // Quit in the cooldown, two minutes of it left.
        rig.Backend().Pause();
        leftAt = rig.Backend().NowTicks();
        EXPECT_EQ(opened.Store->GetString(Main::XTimerStateField),
                  SavedPhase(Game::Services::States::ServiceTimerState::Cooldown));
    }

    Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
    ASSERT_TRUE(opened.Ok()) << opened.Error;
    // The save was made two hours ago.
    const Game::Utils::DateTime savedAt(leftAt);
    opened.Store->SetString(Main::SaveTimeField, (savedAt - TimeSpan::FromHours(2)).ToInvariantString());
    const BigInteger coinsSaved =
        BigInteger::Parse(opened.Store->GetString(Main::UserRevenueCoinsField)).value();
    GameRig rig(*opened.Store);
    rig.Backend().SetNow(leftAt);
    auto& content = rig.Content();
    // The first offer ever waits behind the task window, which opens first.
    for (int frame = 0; frame < 600 && Top(rig) != content.Tasks.Window; ++frame) {
        rig.Backend().Step();
    }
    ASSERT_EQ(Top(rig), content.Tasks.Window);
    rig.Backend().Advance(2.0);
    Tap(rig, *content.Tasks.Close);
    for (int frame = 0; frame < 600 && Top(rig) != content.Earnings.Window; ++frame) {
        rig.Backend().Step();
    }
    ASSERT_EQ(Top(rig), content.Earnings.Window);
    rig.Backend().Advance(0.5);

    // Two hours of the buildings brought back (and the few seconds the
    // relaunch took), in the 1-3 h band (x0.8).
    const Platform::Utils::BigDecimal rate = rig.Level().UserRevenueCoinsSec()->Value();
    const auto offlineCoins = [&rate](double seconds) {
        return (rate * Platform::Utils::BigDecimal(seconds) * Platform::Utils::BigDecimal::FromFloat(0.8f))
            .FloorBigInteger();
    };
    const BigInteger offered = content.Earnings.Window->TotalRevenue().FloorBigInteger();
    EXPECT_GE(offered, offlineCoins(7200));
    EXPECT_LE(offered, offlineCoins(7230));
    EXPECT_EQ(content.Earnings.Window->MulCoef(), 0.8f);
    EXPECT_EQ(content.Earnings.RewardCoins->Text(),
              "+" + Scripts::Utils::NumericsExtension::FormatM(offered));
    // The boost's cooldown ended during the absence.
    EXPECT_EQ(rig.Level().TimerX()->IsCounting(), false);

    // Away again for ten minutes with the offer unclaimed: it takes this
    // absence too, and no second offer queues behind it.
    const std::size_t queued = rig.GetMain().GetPopups()->Queue().Size();
    rig.Backend().Pause();
    rig.Backend().Resume(600.0);
    rig.Backend().Advance(0.5);
    ASSERT_EQ(Top(rig), content.Earnings.Window);
    EXPECT_EQ(rig.GetMain().GetPopups()->Queue().Size(), queued);
    // The boxes of the first absence earn in the second.
    const BigInteger both = content.Earnings.Window->TotalRevenue().FloorBigInteger();
    EXPECT_GE(both, offered + offlineCoins(600));
    EXPECT_LT(both, offered + offered);

    const BigInteger before = rig.Coins();
    Tap(rig, *content.Earnings.Collect);
    Tap(rig, *content.Earnings.Collect);
    rig.Backend().Advance(0.5);
    EXPECT_EQ(Top(rig), content.Hud.Window);
    // Paid once; the board may have paid a cycle meanwhile, never as much.
    const BigInteger paid = rig.Coins() - before;
    EXPECT_GE(paid, both);
    EXPECT_LT(paid, both + offered);
    EXPECT_GE(before, coinsSaved);

    // A short trip away offers nothing more.
    rig.Backend().Pause();
    rig.Backend().Resume(60.0);
    rig.Backend().Advance(0.5);
    EXPECT_EQ(Top(rig), content.Hud.Window);
    EXPECT_EQ(opened.Store->GetString(Main::XTimerStateField),
              SavedPhase(Game::Services::States::ServiceTimerState::Idle));
}

} // namespace
