/*
 * Calls the three vibration effects on a service with a logging implementation and on one with
 * none, and reads the captured log to see what arrived. The capture is created before the calls,
 * so it holds their lines in call order.
 */
#include "platform/haptics/VibrationService.h"

#include "platform/haptics/LoggingVibration.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Platform::LoggingVibration;
using Platform::VibrationService;

TEST(VibrationServiceTest, EachEffectReachesTheStandInAsItsOwnLine) {
    Testing::LogCapture log;
    const VibrationService service(std::make_shared<LoggingVibration>());
    service.Vibrate();
    service.RunShortVibro();
    service.RunCityCompleteVibro();

    const std::vector<Testing::LogCapture::Line> lines = log.Lines();
    // Stops the test on a wrong count, since the lines are indexed below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Text, "[Haptics] Vibrate");
    EXPECT_EQ(lines[1].Text, "[Haptics] Selection");
    EXPECT_EQ(lines[2].Text, "[Haptics] Success");
    EXPECT_EQ(lines[0].Level, Game::Utils::LogLevel::Debug);
}

TEST(VibrationServiceTest, WithNoHapticsEveryEffectDoesNothing) {
    Testing::LogCapture log;
    // Built without an implementation, the service must accept the same calls and leave the log
    // empty.
    const VibrationService service;
    service.Vibrate();
    service.RunShortVibro();
    service.RunCityCompleteVibro();
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
