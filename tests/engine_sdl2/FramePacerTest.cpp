#include "engine/backends/sdl2/FramePacer.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

using Engine::FramePacer;

constexpr std::int64_t Ms = 1'000'000;

TEST(FramePacerTest, PacesToTheLowerOfRefreshAndTarget) {
    struct Case {
        int Refresh;
        int Target;
        int Expected;
    };
    const Case cases[] = {
        {144, 60, 60},
        {50, 60, 50},
        {60, 60, 60},
        // Refresh unknown (Xvfb, offscreen): the target alone.
        {0, 60, 60},
        // The game asked for as fast as it can: the refresh alone.
        {75, 0, 75},
        {75, -1, 75},
        // Neither: unpaced.
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramePacer::FramesPerSecond(c.Refresh, c.Target), c.Expected)
            << c.Refresh << " Hz, " << c.Target;
    }
}

TEST(FramePacerTest, KeepsAFixedScheduleSoALateFrameIsFollowedByAnEarlyOne) {
    FramePacer pacer;
    pacer.SetFramesPerSecond(50);
    ASSERT_EQ(pacer.IntervalNs(), 20 * Ms);
    // The first frame starts the schedule and the next begins at once.
    EXPECT_EQ(pacer.WaitAfterFrame(1000 * Ms), 0);
    // Due at 1020: a 5 ms frame waits 15.
    EXPECT_EQ(pacer.WaitAfterFrame(1005 * Ms), 15 * Ms);
    // Due at 1040, finished at 1050: no wait, and the next is still due at
    // 1060, so the one after waits only the 4 ms left.
    EXPECT_EQ(pacer.WaitAfterFrame(1050 * Ms), 0);
    EXPECT_EQ(pacer.WaitAfterFrame(1056 * Ms), 4 * Ms);
}

TEST(FramePacerTest, AStallRestartsTheScheduleInsteadOfRacingToCatchUp) {
    FramePacer pacer;
    pacer.SetFramesPerSecond(50);
    EXPECT_EQ(pacer.WaitAfterFrame(0), 0);
    // Due at 20, done at 500: far behind.
    EXPECT_EQ(pacer.WaitAfterFrame(500 * Ms), 0);
    // The schedule starts again from 500: the next frame keeps the full
    // interval rather than running at once.
    EXPECT_EQ(pacer.WaitAfterFrame(502 * Ms), 18 * Ms);
}

TEST(FramePacerTest, NoRateMeansNoWaitAndANewRateStartsAfresh) {
    FramePacer pacer;
    EXPECT_EQ(pacer.WaitAfterFrame(0), 0);
    EXPECT_EQ(pacer.WaitAfterFrame(1 * Ms), 0);

    pacer.SetFramesPerSecond(100);
    EXPECT_EQ(pacer.WaitAfterFrame(10 * Ms), 0);
    EXPECT_EQ(pacer.WaitAfterFrame(12 * Ms), 8 * Ms);
    // Paused: ten frames a second, from the frame that just ended.
    pacer.SetFramesPerSecond(10);
    EXPECT_EQ(pacer.WaitAfterFrame(20 * Ms), 0);
    EXPECT_EQ(pacer.WaitAfterFrame(21 * Ms), 99 * Ms);
    // Setting the rate it has keeps the schedule.
    pacer.SetFramesPerSecond(10);
    EXPECT_EQ(pacer.WaitAfterFrame(130 * Ms), 90 * Ms);
}

} // namespace
