#include "timing/durations.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Durations, ProductScaleLeavesDurationsUnchanged)
{
    EXPECT_EQ(timing::scaled(5000ms), 5000ms);
    EXPECT_EQ(timing::scaled(0ms), 0ms);
}

TEST(Durations, ScopedScaleShortensAndRestores)
{
    {
        timing::ScopedTimeScale scale(0.01);
        EXPECT_EQ(timing::scaled(5000ms), 50ms);
        EXPECT_EQ(timing::scaled(3000ms), 30ms);
        // A short positive duration keeps at least one millisecond, zero stays zero.
        EXPECT_EQ(timing::scaled(20ms), 1ms);
        EXPECT_EQ(timing::scaled(0ms), 0ms);
        {
            timing::ScopedTimeScale nested(0.5);
            EXPECT_EQ(timing::scaled(100ms), 50ms);
        }
        EXPECT_DOUBLE_EQ(timing::timeScale(), 0.01);
    }
    EXPECT_DOUBLE_EQ(timing::timeScale(), 1.0);
}

TEST(Durations, GuardTimeOutsShortenButNotBelowASecond)
{
    timing::ScopedTimeScale scale(0.01);
    EXPECT_EQ(timing::scaledGuard(30000ms), 1000ms);
    EXPECT_EQ(timing::scaledGuard(500ms), 500ms); // never longer than asked
    timing::ScopedTimeScale slow(0.5);
    EXPECT_EQ(timing::scaledGuard(30000ms), 15000ms);
}
