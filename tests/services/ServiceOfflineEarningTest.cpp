// The offline catch-up: the speed-up timer advanced through the absence, the
// offline-income window's gate and its amount to the coin, and the boxes of
// the time away.

#include "OfflineRig.h"
#include "WorldRig.h"
#include "core/models/ModelGenerator.h"
#include "framework/BigInteger.h"
#include "services/OfflineEarningsModel.h"
#include "services/ServiceOfflineBuildings.h"
#include "services/WorldService.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Models::ModelEarnings;
using Game::Models::ModelGenerator;
using Game::Services::OfflineEarningsModel;
using Game::Services::ServiceOfflineBuildings;
using Game::Utils::BigInteger;
using Game::Utils::TimeSpan;
using State = Game::Services::ServiceTimer::State;
using Testing::Earning;
using Testing::OfflineRig;

TimeSpan Sec(double seconds) {
    return TimeSpan::FromSeconds(seconds);
}

// One saved timer phase with its remaining seconds, the length of the absence, and what must be
// left of both afterwards.
struct SpeedRow {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    State Phase;
    double LeftSeconds;
    double AbsenceSeconds;
    State PhaseAfter;
    double LeftAfter;
    // What HandleXSpeedInOffline returns: the absence in seconds if the speed-up outlasted it,
    // otherwise 0. A speed-up that ended while the player was away counts for nothing, not even
    // for the part it covered.
    double SpedUp;
};

class OfflineSpeedUp : public testing::TestWithParam<SpeedRow> {};

TEST_P(OfflineSpeedUp, TakesTheAbsenceOffTheSavedPhase) {
    const SpeedRow& row = GetParam();
    OfflineRig rig;
    // State and countdown are written directly, which puts the timer in the middle of a phase
    // without playing the time that led up to it.
    rig.Timer->StateValue()->SetValue(row.Phase);
    rig.Timer->Countdown()->SetValue(Sec(row.LeftSeconds));
    EXPECT_EQ(rig.Earning.HandleXSpeedInOffline(Sec(row.AbsenceSeconds)), Sec(row.SpedUp));
    EXPECT_EQ(rig.Timer->StateValue()->Value(), row.PhaseAfter);
    EXPECT_EQ(rig.Timer->Countdown()->Value(), Sec(row.LeftAfter));
    // The factor of 100 holds only while the speed-up is still counting. Cooldown and idle both
    // run at normal speed.
    EXPECT_EQ(rig.TimeCoef, row.PhaseAfter == State::Counting ? 100.f : 1.f);
    // Counting and cooldown each need one running routine to take the countdown further; an idle
    // timer needs none.
    EXPECT_EQ(rig.Runner.RunningCount(), row.PhaseAfter == State::Idle ? 0u : 1u);
}

// The absence uses up the phases one after another, and a phase brought down to exactly zero is
// over. With 100 s left, 100 s away gives the full 180 s cooldown, and 280 s uses up both phases
// and ends idle. A negative absence changes neither the phase nor its remaining time.
INSTANTIATE_TEST_SUITE_P(
    Phases, OfflineSpeedUp,
    testing::Values(
        SpeedRow{"CountingOutlastsTheAbsence", State::Counting, 100, 40, State::Counting, 60, 40},
        // 150 s past counting come off the 180 s cooldown.
        SpeedRow{"CountingEndsInTheAbsence", State::Counting, 100, 250, State::Cooldown, 30, 0},
        SpeedRow{"CountingEndsExactly", State::Counting, 100, 100, State::Cooldown, 180, 0},
        SpeedRow{"BothPhasesEndInTheAbsence", State::Counting, 100, 280, State::Idle, 0, 0},
        SpeedRow{"CooldownOutlastsTheAbsence", State::Cooldown, 100, 40, State::Cooldown, 60, 0},
        SpeedRow{"CooldownEndsInTheAbsence", State::Cooldown, 100, 100, State::Idle, 0, 0},
        SpeedRow{"Idle", State::Idle, 0, 4000, State::Idle, 0, 0},
        // The clock set back an hour: no boost longer than it was.
        SpeedRow{"NegativeAbsenceWhileCounting", State::Counting, 100, -3600, State::Counting, 100, 0},
        SpeedRow{"NegativeAbsenceInCooldown", State::Cooldown, 100, -3600, State::Cooldown, 100, 0}),
    [](const testing::TestParamInfo<SpeedRow>& info) { return std::string(info.param.Name); });

TEST(OfflineEarning, AnUnknownTimerPhaseIsLoggedAndLeftAlone) {
    OfflineRig rig;
    Testing::LogCapture log;
    // A number cast to the enum that matches none of its phases, as a damaged save could hold. The
    // call must return zero, start nothing and write one log line.
    rig.Timer->StateValue()->SetValue(static_cast<State>(7));
    EXPECT_EQ(rig.Earning.HandleXSpeedInOffline(Sec(60)), TimeSpan::Zero());
    EXPECT_EQ(log.Count("[ServiceOfflineEarning]"), 1);
    EXPECT_EQ(rig.Runner.RunningCount(), 0u);
}

TEST(OfflineEarning, TheWindowNeedsFiveMinutesAwayAndThePassedTutorial) {
    OfflineRig rig;
    // One second short of the limit. The limit itself, 300 s, already opens the window.
    rig.Away(Sec(299));
    rig.Earning.Initialize();
    EXPECT_TRUE(rig.Popups.Windows.empty());

    rig.Away(Sec(300));
    rig.Earning.Initialize();
    ASSERT_EQ(rig.Popups.Windows.size(), 1u);
    EXPECT_EQ(rig.Popups.Windows[0].Model.AwayTimeSpan, Sec(300));

    // Five hours is far past the limit, so the tutorial flag is the only thing left that can hold
    // the window back. The windows pile up in the list, which is why its size stays at 1.
    rig.TutorialPassed->SetValue(false);
    rig.Away(TimeSpan::FromHours(5));
    rig.Earning.Initialize();
    EXPECT_EQ(rig.Popups.Windows.size(), 1u);

    // The clock set back: no window, whatever the size of the jump.
    rig.TutorialPassed->SetValue(true);
    // The tutorial counts as passed again before this, so the negative absence alone decides.
    rig.Away(-TimeSpan::FromHours(5));
    rig.Earning.Initialize();
    EXPECT_EQ(rig.Popups.Windows.size(), 1u);
}

TEST(OfflineEarning, OnlyTheVeryFirstWindowWaitsBehindTheTaskWindow) {
    OfflineRig rig;
    // Marks the task window as not shown yet. The first Initialize opens its window behind the
    // tasks and sets the flag, and the second one finds the flag set.
    rig.DailyShownOnce->SetValue(false);
    rig.Away(TimeSpan::FromHours(1));
    rig.Earning.Initialize();
    rig.Earning.Initialize();
    ASSERT_EQ(rig.Popups.Windows.size(), 2u);
    EXPECT_TRUE(rig.Popups.Windows[0].BehindTasks);
    EXPECT_FALSE(rig.Popups.Windows[1].BehindTasks);
    EXPECT_TRUE(rig.DailyShownOnce->Value());
}

TEST(OfflineEarning, ASpeedUpStillCountingAddsItsTimeAndDoubles) {
    OfflineRig rig;
    rig.Timer->Span()->SetValue(TimeSpan::FromHours(10));
    rig.Timer->Restart();
    // Set after Restart, so the absence meets a countdown of 2 h and not the full 10 h span. One
    // hour away then leaves one hour of speed-up.
    rig.Timer->Countdown()->SetValue(TimeSpan::FromHours(2));
    rig.Field.Buildings = {Earning(1.5), Earning(2.25)};
    rig.Away(TimeSpan::FromHours(1));
    rig.Earning.Initialize();
    ASSERT_EQ(rig.Popups.Windows.size(), 1u);
    const OfflineEarningsModel& model = rig.Popups.Windows[0].Model;
    EXPECT_TRUE(model.IsX2);
    // The sped-up hour adds to the paid time but not to the hours that choose the band. Together
    // they make 2 h, which would fall in the 0.8 band and pay 43200; the 54000 expected below
    // needs the band of the single hour away.
    EXPECT_EQ(model.XTimeSpan, TimeSpan::FromHours(1));
    EXPECT_EQ(rig.Timer->Countdown()->Value(), TimeSpan::FromHours(1));
    // 3.75 a second over 1 h away + 1 h sped up, band 1.0, doubled.
    EXPECT_EQ(model.Reward({{0, 1, 1.0f}, {1, 3, 0.8f}}).FloorBigInteger(), BigInteger(54000));
}

// The built-in bands: 0-1 h x1, 1-3 h x0.8, 3-8 h x0.6, 8-24 h x0.4, 24-72 h
// x0.25, and the last band beyond.
const std::vector<ModelEarnings> Bands = {
    {0, 1, 1.0f}, {1, 3, 0.8f}, {3, 8, 0.6f}, {8, 24, 0.4f}, {24, 72, 0.25f}};

struct IncomeRow {
    const char* Name;
    int AbsenceSeconds;
    float Coefficient;
    long long Coins;
    // The unrounded total tripled, then floored.
    long long TripledCoins;
};

class OfflineIncome : public testing::TestWithParam<IncomeRow> {};

// 1.5 + 2.25 coins a second: an absence's coins are 3.75 x seconds x the
// band, floored.
TEST_P(OfflineIncome, PaysTheBandOfTheHoursAwayToTheCoin) {
    const IncomeRow& row = GetParam();
    OfflineRig rig;
    rig.Field.Buildings = {Earning(1.5), Earning(2.25)};
    rig.Away(Sec(row.AbsenceSeconds));
    rig.Earning.Initialize();
    // Stops the test here, since the next line reads the first window. The shortest absence in the
    // table is the 300 s that just opens one.
    ASSERT_EQ(rig.Popups.Windows.size(), 1u);
    const OfflineEarningsModel& model = rig.Popups.Windows[0].Model;
    // The speed-up was not started in this test, so nothing doubles the amounts in the table.
    EXPECT_FALSE(model.IsX2);
    EXPECT_EQ(OfflineEarningsModel::GetMultiplicationCoefficient(model, Bands), row.Coefficient);
    EXPECT_EQ(model.Reward(Bands).FloorBigInteger(), BigInteger(row.Coins));
    // Shows that the model's total keeps its fraction until the very end. For 28801 s it is
    // 43201.5, which floors to 43201, but tripled it is 129604.5 and floors to 129604, where
    // tripling the floored coins would give 129603.
    EXPECT_EQ((model.Reward(Bands) * Platform::Utils::BigDecimal(3)).FloorBigInteger(),
              BigInteger(row.TripledCoins));
}

// A band includes its upper hour. 3600 s still pays x1, or 13500 coins, while one second more
// moves the whole absence to x0.8 and pays only 10803. The last row is 100 h away, past every
// band, and keeps the last band's 0.25.
INSTANTIATE_TEST_SUITE_P(Bands, OfflineIncome,
                         testing::Values(IncomeRow{"FiveMinutes", 300, 1.0f, 1125, 3375},
                                         IncomeRow{"OneHourIsTheFirstBand", 3600, 1.0f, 13500, 40500},
                                         IncomeRow{"JustPastOneHour", 3601, 0.8f, 10803, 32409},
                                         IncomeRow{"TwoHours", 7200, 0.8f, 21600, 64800},
                                         IncomeRow{"ThreeHours", 10800, 0.8f, 32400, 97200},
                                         IncomeRow{"JustPastThreeHours", 10801, 0.6f, 24302, 72906},
                                         IncomeRow{"EightHours", 28800, 0.6f, 64800, 194400},
                                         IncomeRow{"JustPastEightHours", 28801, 0.4f, 43201, 129604},
                                         IncomeRow{"TwentyFourHours", 86400, 0.4f, 129600, 388800},
                                         IncomeRow{"JustPastADay", 86401, 0.25f, 81000, 243002},
                                         IncomeRow{"SeventyTwoHours", 259200, 0.25f, 243000, 729000},
                                         IncomeRow{"BeyondTheLastBand", 360000, 0.25f, 337500, 1012500}),
                         [](const testing::TestParamInfo<IncomeRow>& info) {
                             return std::string(info.param.Name);
                         });

TEST(OfflineIncome, NoBandsPayTheRevenueAsItIs) {
    OfflineEarningsModel model;
    model.Buildings = {Earning(1.5)};
    model.AwayTimeSpan = TimeSpan::FromHours(5);
    // An empty list must give a factor of 1, not 0: 1.5 a second over 18000 s is 27000 coins.
    EXPECT_EQ(OfflineEarningsModel::GetMultiplicationCoefficient(model, {}), 1.f);
    EXPECT_EQ(model.Reward({}).FloorBigInteger(), BigInteger(27000));
}

// ---- The boxes of the time away.

struct BoxesRig {
    // The clock lambda holds the address of this rig, so the rig must stay where it was built.
    BoxesRig() : Boxes([this] { return Now; }, Random) {
        Boxes.TimeLeave = SaveTime;
        Boxes.IsTutorialPassed = TutorialPassed;
        Boxes.Level = &Field;
        Boxes.World = World.World;
        // Levels 2 and 2: no roll; a fixed 60 s gap: no roll either.
        Field.Generator = ModelGenerator(0, 2, 2, 1, 1, 60, 60);
        // Fewer plots than the boxes a ten-minute absence earns, so the plots set the limit until
        // a test raises it.
        Field.FreePlots = 4;
    }
    // Moves the clock and leaves the save time alone. A negative absence puts now before the save.
    void Away(TimeSpan absence) { Now = SaveTime->Value() + absence; }

    // Declared first because the clock and the save time below start from its values, and members
    // are built in the order of their declaration.
    Testing::WorldRig World;
    Game::Utils::DateTime Now = World.Now;
    std::shared_ptr<Game::Utils::Parameter<Game::Utils::DateTime>> SaveTime = World.SaveTime;
    std::shared_ptr<Game::Utils::Parameter<bool>> TutorialPassed =
        std::make_shared<Game::Utils::Parameter<bool>>(true);
    Testing::ScriptedRandom Random;
    Testing::FakeOfflineField Field;
    ServiceOfflineBuildings Boxes;
};

TEST(OfflineBoxes, OneBoxAGapOnFreePlotsOnly) {
    BoxesRig rig;
    rig.Away(TimeSpan::FromMinutes(10) - Sec(1));
    // 599 s hold nine whole gaps of 60 s, and the started tenth does not count. The count ignores
    // the plots; only the placing in Initialize stops at the four that are free.
    EXPECT_EQ(rig.Boxes.GetBuildingsCount(TimeSpan::FromMinutes(10) - Sec(1)), 9);
    rig.Boxes.Initialize();
    ASSERT_EQ(rig.Field.Boxes.size(), 4u);
    for (const Testing::FakeOfflineField::Placed& box : rig.Field.Boxes) {
        EXPECT_EQ(box.Level, 2);
        EXPECT_EQ(box.Packing, Game::Models::ModelPacking::UsualPacking());
        EXPECT_TRUE(box.IsAnimated);
    }

    // With 20 plots the gaps decide again: 600 s make exactly ten boxes.
    rig.Field.FreePlots = 20;
    // The fake field keeps what was placed on it, so the earlier four have to go before counting
    // again.
    rig.Field.Boxes.clear();
    rig.Away(TimeSpan::FromMinutes(10));
    rig.Boxes.Initialize();
    EXPECT_EQ(rig.Field.Boxes.size(), 10u);
}

TEST(OfflineBoxes, NoneBeforeTheTutorialForAZeroGapOrANegativeAbsence) {
    BoxesRig rig;
    rig.TutorialPassed->SetValue(false);
    rig.Away(TimeSpan::FromHours(1));
    rig.Boxes.Initialize();
    EXPECT_TRUE(rig.Field.Boxes.empty());

    rig.TutorialPassed->SetValue(true);
    // A gap of zero would divide by zero or give boxes without end, so it must mean no boxes. The
    // hour away from the first part still stands.
    rig.Field.Generator = ModelGenerator(0, 2, 2, 1, 1, 0, 0);
    rig.Boxes.Initialize();
    EXPECT_TRUE(rig.Field.Boxes.empty());

    // Brings back a working gap, so that only the negative absence can keep the boxes away.
    rig.Field.Generator = ModelGenerator(0, 2, 2, 1, 1, 60, 60);
    rig.Away(-TimeSpan::FromHours(1));
    rig.Boxes.Initialize();
    EXPECT_TRUE(rig.Field.Boxes.empty());
}

TEST(OfflineBoxes, NoGeneratorRowGivesNoBoxesAndOneLogLine) {
    BoxesRig rig;
    Testing::LogCapture log;
    // The field then has no generator row at all, which is a different case from a row with a zero
    // gap: it is logged.
    rig.Field.Generator.reset();
    rig.Away(TimeSpan::FromHours(1));
    rig.Boxes.Initialize();
    EXPECT_TRUE(rig.Field.Boxes.empty());
    EXPECT_EQ(log.Count("[ServiceOfflineBuildings]"), 1);
}

TEST(OfflineBoxes, ALevelOutsideTheLadderStopsTheDrop) {
    BoxesRig rig;
    Testing::LogCapture log;
    rig.Field.Generator = ModelGenerator(0, 500, 500, 1, 1, 60, 60);
    rig.Away(TimeSpan::FromHours(1));
    rig.Boxes.Initialize();
    EXPECT_TRUE(rig.Field.Boxes.empty());
    // The hour away earns 60 boxes and four plots are free, yet there is one log line: the first
    // bad level ends the drop and the rest are not tried.
    EXPECT_EQ(log.Count("outside the building ladder"), 1);
}

} // namespace
