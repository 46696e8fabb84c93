/*
 * Checks how frame deltas and running time are derived, from a bare Clock up to whole frames. A
 * DrivenClock moved by hand serves as both sources of the Clock, so an hour's pause costs no
 * waiting. A HeadlessBackend then runs real frames while a phase handler collects deltas and a
 * pause listener notes wall ticks. The SystemClock comes last and can only be held to ranges,
 * since its readings differ on each run.
 */
#include "engine/Clock.h"

#include "engine/FramePhase.h"
#include "engine/SystemClock.h"
#include "engine/backends/headless/DrivenClock.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "tests/engine/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::Clock;
using Engine::DrivenClock;
using Engine::FramePhase;
using Engine::HeadlessBackend;
using Engine::IWallClock;
using ::testing::ElementsAre;

constexpr std::int64_t Second = 1'000'000'000;

TEST(ClockTest, PausedTimeIsLeftOutOfTheDeltaHoweverTheFramesFall) {
    struct Case {
        const char* Name;
        // Nanoseconds: run before the pause, paused, after the resume.
        std::int64_t Before, Paused, After;
        bool FrameWhilePaused;
    };
    // Both rows play 0.1 s before the pause and 0.05 s after it. Without a frame in between, one
    // delta carries 0.15; with one, it splits into 0.1 and 0.05. Time therefore ends at 1/60 +
    // 0.15 either way.
    for (const Case& c :
         {Case{"pause and resume between two frames", Second / 10, 3600 * Second, Second / 20, false},
          Case{"frames keep running while paused", Second / 10, 60 * Second, Second / 20, true}}) {
        SCOPED_TRACE(c.Name);
        DrivenClock driven(0);
        Clock clock(driven, driven);
        driven.Advance(Second / 60);
        clock.BeginFrame();
        driven.Advance(c.Before);
        clock.SetPaused(true);
        driven.Advance(c.Paused / 2);
        if (c.FrameWhilePaused) {
            clock.BeginFrame();
            EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f); // only the part before the pause
        }
        driven.Advance(c.Paused / 2);
        clock.SetPaused(false);
        driven.Advance(c.After);
        clock.BeginFrame();
        EXPECT_FLOAT_EQ(clock.DeltaTime(), c.FrameWhilePaused ? 0.05f : 0.15f);
        EXPECT_NEAR(clock.Time(), 1.0 / 60 + 0.15, 1e-6);
    }
}

TEST(ClockTest, StepsAndAdvanceMoveBothClocksAndNeverGiveAZeroDelta) {
    HeadlessBackend backend;
    std::vector<float> deltas;
    const Engine::HookConnection c =
        backend.GetRuntime().AddPhaseHandler(FramePhase::Update, [&](float dt) { deltas.push_back(dt); });
    const std::int64_t start = backend.NowTicks();
    EXPECT_EQ(start, HeadlessBackend::DefaultNowTicks);

    backend.Step(0.25f);
    backend.Step(0.0f);
    backend.Step(-1.0f);
    EXPECT_THAT(deltas, ElementsAre(0.25f, Clock::MinDeltaSeconds, Clock::MinDeltaSeconds));

    deltas.clear();
    const std::int64_t before = backend.NowTicks();
    backend.Advance(1.0);
    EXPECT_EQ(deltas.size(), 60u);
    // Must match exactly, so rounding may not pile up over the frames. At ten ticks to the
    // microsecond a sixtieth is 166,666.67 ticks, and sixty truncated ones would fall 40 short.
    EXPECT_EQ(backend.NowTicks() - before, IWallClock::TicksPerSecond);
    deltas.clear();
    backend.Advance(0.1, 30); // three frames, then a sliver joins the last one
    EXPECT_EQ(deltas.size(), 3u);
    deltas.clear();
    backend.Advance(0.01);
    EXPECT_THAT(deltas, ElementsAre(::testing::FloatNear(0.01f, 1e-7f)));

    backend.SetNow(start);
    EXPECT_EQ(backend.NowTicks(), start);
}

TEST(ClockTest, APauseIsHeardAtTheMomentOfLeavingAndTheReturnAfterTheTimeAway) {
    std::vector<std::string> log;
    HeadlessBackend backend;
    backend.GetScene().CreateGameObject("Game").AddComponent<Testing::Recorder>(log, "game", true);
    std::vector<std::int64_t> heardAt;
    const Engine::HookConnection listener = backend.GetRuntime().AddPauseListener(
        [&](bool) { heardAt.push_back(backend.GetRuntime().GetClock().NowTicks()); });
    // Gets Start and the ordinary updates over with, so that the log holds just what the pause
    // causes.
    backend.Advance(1.0);
    log.clear();

    const std::int64_t left = backend.NowTicks();
    backend.Pause();
    // Pause runs a frame by itself, and the component hears of the pause before that frame's
    // Update.
    EXPECT_THAT(log, ElementsAre("game.Pause(true)", "game.Update"));
    EXPECT_FLOAT_EQ(backend.GetRuntime().GetClock().DeltaTime(), Clock::MinDeltaSeconds);
    // Moves the clock on by eight hours without a frame; Pause(false) waits for the next Step.
    backend.Resume(8 * 3600.0);
    backend.Step(0.02f);
    EXPECT_THAT(log, ElementsAre("game.Pause(true)", "game.Update", "game.Pause(false)", "game.Update"));
    ASSERT_EQ(heardAt.size(), 2u);
    EXPECT_LE(heardAt[0] - left, 10); // within a microsecond of leaving
    // The return is heard in the frame after it, 0.02 s later.
    EXPECT_EQ(heardAt[1] - heardAt[0],
              8 * 3600 * IWallClock::TicksPerSecond + IWallClock::TicksPerSecond / 50);
    EXPECT_FLOAT_EQ(backend.GetRuntime().GetClock().DeltaTime(), 0.02f);
    // One second of play, the minimal frame of the pause and the 0.02 s step give about 1.02, so
    // the hours away are not in it.
    EXPECT_LT(backend.GetRuntime().GetClock().Time(), 1.1);
}

TEST(ClockTest, TheSystemClockCountsTicksFromYearOneInLocalTime) {
    Engine::SystemClock system;
    // 2024-01-01 and 2100-01-01 in ticks: a unit slip would land far outside.
    EXPECT_GT(system.NowTicks(), 638'396'640'000'000'000);
    EXPECT_LT(system.NowTicks(), 662'380'416'000'000'000);
    const std::int64_t a = system.Nanoseconds();
    EXPECT_GE(system.Nanoseconds(), a);
}

} // namespace
