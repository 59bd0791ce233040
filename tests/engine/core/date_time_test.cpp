/*
 * Pins down calendar arithmetic, text patterns and the switch between local time and UTC with
 * fixed dates whose answers are known. The date cases build values directly and compare them,
 * while the last test installs a virtual clock and moves it by hand, so its results do not depend
 * on the real time.
 */
#include "engine/core/date_time.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/clock.h"

namespace Engine {
namespace {

TEST(DateTime, KnowsTheCalendar) {
    // Ticks are 100 nanoseconds counted from the start of year 1: 719162 days of 864000000000
    // ticks each.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::FromUnixSeconds(1772884801), DateTime(2026, 3, 7, 12, 0, 1));
    // One tick before the epoch is second -1, so the conversion rounds down instead of towards
    // zero.
    EXPECT_EQ(DateTime::UnixEpoch().AddTicks(-1).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtTheEndsOfItsRange) {
    // Arguments far outside the range clamp to the nearest end, so the sum must not be cast to an
    // integer before it is checked.
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(-1e17), DateTime::MinValue());
    EXPECT_EQ(DateTime(2026, 1, 1).AddYears(INT32_MAX).Year(), 9999);
}

TEST(DateTime, WritesAndReadsPatterns) {
    const DateTime time(2026, 3, 7, 0, 5, 9, 120);
    const std::pair<const char*, const char*> cases[] = {
        {"yyMMddHHmmssffffff", "260307000509120000"},
        {"dddd d MMM yyyy 'at' h:mm:ss.ff tt", "Saturday 7 Mar 2026 at 12:05:09.12 AM"}};
    for (const auto& [pattern, text] : cases) {
        // Hour 0 is written as 12 AM by h, and 120 ms as 120000 by six f's or 12 by two. Neither
        // pattern drops a part of this time, so reading the text gives the same value.
        EXPECT_EQ(time.ToString(pattern), text);
        EXPECT_EQ(DateTime::ParseExact(text, pattern), time);
    }
    // The default text carries whole seconds, so the 120 ms are lost.
    EXPECT_EQ(DateTime::Parse(time.ToString()), DateTime(2026, 3, 7, 0, 5, 9));
    EXPECT_EQ(DateTime::Parse("2026-03-07T02:05:09.12+02:00"), time);
    for (const char* text : {"", "2026-02-30", "2026-03-07T24:00:00Z", "2026-03-07T12:00:00Zx", "26-03-07"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_EQ((-TimeSpan(1, 2, 3, 4)).ToString(), "-1.02:03:04");
    EXPECT_EQ(TimeSpan::FromSeconds(65.5).ToString("m\\:ss\\.f"), "1:05.5");
}

TEST(Clock, FollowsDaylightSaving) {
    // Central European rules: one hour ahead of UTC, two from the last Sunday of March to that of
    // October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const auto clock = Clock::InstallVirtual(DateTime(2026, 3, 29, 0, 30));
    // Without a fixed offset the clock follows TZ.
    clock->SetUtcOffset(std::nullopt);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 29, 1, 30));
    clock->AdvanceSeconds(3600);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 29, 3, 30));

    EXPECT_EQ(Clock::ToUtc(DateTime(2026, 3, 29, 19)), DateTime(2026, 3, 29, 17));
    // The skipped hour, then the repeated one.
    EXPECT_EQ(Clock::ToUtc(DateTime(2026, 3, 29, 2, 30)), DateTime(2026, 3, 29, 1, 30));
    // 2:30 comes twice that night, at 0:30 and 1:30 UTC; the later one, in standard time, is
    // chosen.
    EXPECT_EQ(Clock::ToUtc(DateTime(2026, 10, 25, 2, 30)), DateTime(2026, 10, 25, 1, 30));
}

}  // namespace
}  // namespace Engine
