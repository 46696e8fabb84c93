// The speed-up timer on a driven job runner: the income factor it sets, its
// callbacks in order, and how a saved phase resumes after an absence.

#include "services/ServiceTimer.h"

#include "framework/JobRunner.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Services::ServiceTimer;
using Game::Utils::TimeSpan;
using State = ServiceTimer::State;
using Calls = std::vector<std::string>;

constexpr float Step = 0.25f;

// The composition root's callbacks, reduced to the factor and a record.
struct TimerRig {
    TimerRig()
        : Timer(
              [this](ServiceTimer&) {
                  Record.push_back("start");
                  TimeCoef = 100.f;
              },
              [this](ServiceTimer&) {
                  Record.push_back("cooldown");
                  TimeCoef = 1.f;
              },
              [this](ServiceTimer&) {
                  Record.push_back("stop");
                  TimeCoef = 1.f;
              },
              [this](std::shared_ptr<Game::Utils::Jobs::IJob> job) { Runner.Run(std::move(job)); }) {}

    // Whole seconds in quarter-second frames, exact in milliseconds.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5); ++i) {
            Runner.Update(Step);
            Coefs.push_back(TimeCoef);
        }
    }

    Game::Utils::Jobs::JobRunner Runner;
    Calls Record;
    float TimeCoef = 1.f;
    std::vector<float> Coefs;
    ServiceTimer Timer;
};

TEST(ServiceTimer, FullCycleRaisesTheFactorOnlyWhileCountingAndRestartsOnlyFromIdle) {
    TimerRig rig;
    rig.Timer.Restart();
    EXPECT_EQ(rig.Record, Calls{"start"});
    EXPECT_TRUE(rig.Timer.IsCounting());
    EXPECT_EQ(rig.TimeCoef, 100.f);
    EXPECT_EQ(rig.Timer.Countdown()->Value(), TimeSpan::FromMinutes(3));

    rig.Seconds(60);
    rig.Timer.Restart();
    EXPECT_EQ(rig.Record, Calls{"start"});
    EXPECT_EQ(rig.Timer.Countdown()->Value(), TimeSpan::FromMinutes(2));

    rig.Seconds(120 - Step);
    EXPECT_TRUE(rig.Timer.IsCounting());
    rig.Seconds(Step);
    EXPECT_EQ(rig.Timer.StateValue()->Value(), State::Cooldown);
    EXPECT_EQ(rig.Record, (Calls{"start", "cooldown"}));
    EXPECT_EQ(rig.Timer.Countdown()->Value(), TimeSpan::FromMinutes(3));

    rig.Timer.Restart();
    EXPECT_EQ(rig.Timer.StateValue()->Value(), State::Cooldown);
    rig.Seconds(180 - Step);
    EXPECT_EQ(rig.Timer.StateValue()->Value(), State::Cooldown);
    rig.Seconds(Step);
    EXPECT_EQ(rig.Timer.StateValue()->Value(), State::Idle);
    EXPECT_EQ(rig.Record, (Calls{"start", "cooldown", "stop"}));
    EXPECT_EQ(rig.Runner.RunningCount(), 0u);

    // Exactly the 720 counting frames ran at x100, none of the cooldown.
    ASSERT_EQ(rig.Coefs.size(), 1440u);
    for (std::size_t i = 0; i < rig.Coefs.size(); ++i) {
        EXPECT_EQ(rig.Coefs[i], i < 719 ? 100.f : 1.f) << "frame " << i;
    }

    rig.Timer.Restart();
    EXPECT_EQ(rig.Record.back(), "start");
    EXPECT_EQ(rig.Runner.RunningCount(), 1u);
}

TEST(ServiceTimer, SixtyFramesASecondCountRealTime) {
    TimerRig rig;
    rig.Timer.Restart();
    for (int i = 0; i < 180 * 60 - 1; ++i) {
        rig.Runner.Update(1.f / 60.f);
    }
    EXPECT_TRUE(rig.Timer.IsCounting());
    rig.Runner.Update(1.f / 60.f);
    EXPECT_FALSE(rig.Timer.IsCounting());
}

// A saved or caught-up phase as the offline catch-up leaves it, then Continue.
struct ContinueRow {
    const char* Name;
    // A counting job of this run is alive (Restart, 10 s) when the phase is set.
    bool JobAlive;
    State Phase;
    int LeftSeconds;
    Calls AfterContinue;
    float CoefAfterContinue;
    // Until the stop callback; 0: nothing runs.
    double SecondsToIdle;
    Calls AtEnd;
};

class ServiceTimerContinue : public testing::TestWithParam<ContinueRow> {};

TEST_P(ServiceTimerContinue, ResumesThePhaseItFinds) {
    const ContinueRow& row = GetParam();
    TimerRig rig;
    if (row.JobAlive) {
        rig.Timer.Restart();
        rig.Seconds(10);
    }
    rig.Timer.StateValue()->SetValue(row.Phase);
    rig.Timer.Countdown()->SetValue(TimeSpan::FromSeconds(row.LeftSeconds));
    rig.Timer.Continue();
    EXPECT_EQ(rig.Record, row.AfterContinue);
    EXPECT_EQ(rig.TimeCoef, row.CoefAfterContinue);
    if (row.SecondsToIdle == 0) {
        EXPECT_EQ(rig.Runner.RunningCount(), 0u);
        return;
    }
    rig.Seconds(row.SecondsToIdle - Step);
    EXPECT_NE(rig.Record, row.AtEnd);
    rig.Seconds(Step);
    EXPECT_EQ(rig.Record, row.AtEnd);
    EXPECT_EQ(rig.Timer.StateValue()->Value(), State::Idle);
    EXPECT_EQ(rig.TimeCoef, 1.f);
    EXPECT_EQ(rig.Runner.RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, ServiceTimerContinue,
    testing::Values(
        ContinueRow{"IdleNoJob", false, State::Idle, 0, {}, 1.f, 0, {}},
        // One minute left: that minute at x100, then a full cooldown.
        ContinueRow{"CountingNoJob",
                    false,
                    State::Counting,
                    60,
                    {"start"},
                    100.f,
                    240,
                    {"start", "cooldown", "stop"}},
        ContinueRow{"CooldownNoJob", false, State::Cooldown, 30, {"cooldown"}, 1.f, 30, {"cooldown", "stop"}},
        // The alive job counts the caught-up time; the factor is already up.
        ContinueRow{"CountingJobAlive",
                    true,
                    State::Counting,
                    60,
                    {"start"},
                    100.f,
                    240,
                    {"start", "cooldown", "stop"}},
        // Counting ended during the absence: the rest of the cooldown, and no
        // second full cooldown after it.
        ContinueRow{"CooldownJobAlive",
                    true,
                    State::Cooldown,
                    30,
                    {"start", "cooldown"},
                    1.f,
                    30,
                    {"start", "cooldown", "stop"}},
        // The absence outlasted both phases: the alive job stops on its next frame.
        ContinueRow{"IdleJobAlive", true, State::Idle, 0, {"start"}, 100.f, Step, {"start", "stop"}}),
    [](const testing::TestParamInfo<ContinueRow>& info) { return std::string(info.param.Name); });

} // namespace
