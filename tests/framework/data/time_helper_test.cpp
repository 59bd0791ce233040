/*
 * Checks the time helpers against values worked out by hand: timestamps, duration texts, calendar
 * boundaries, week numbers, elapsed steps, random weekdays and parsing. The first test installs a
 * virtual clock, while the boundary and counting tests pass their dates in. Cases that share a
 * check sit in tables, with the input beside the expected result.
 */
#include "framework/data/time/time_helper.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "support/log_capture.h"

namespace Quendel::TimeHelper {
namespace {

using Engine::DateTime;
using enum Engine::DayOfWeek;
using testing::FieldsAre;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

TEST(TimeHelper, LocalSecondsAreUtcSecondsPlusTheOffset) {
    Engine::Clock::InstallVirtual({2026, 3, 8, 20})->SetUtcOffset(Engine::TimeSpan(2, 0, 0));
    // True asks for UTC and false adds the two-hour offset, 7200 seconds. The conversion back adds
    // no offset, so 1773007200 reads as 22:00.
    EXPECT_EQ(GetNowTimestamp(true), 1773000000);
    EXPECT_EQ(GetNowTimestamp(false), 1773007200);
    EXPECT_EQ(UnixTimestampToDateTime(1773007200), DateTime(2026, 3, 8, 22));
    EXPECT_EQ(GetSecondsTillMidNightUtc(), 4 * kHour);
    EXPECT_EQ(DateTimeToUnixTimestampInt(Epoch().AddSeconds(1.9)), 1);
    // The fraction is dropped towards zero: -1.9 gives -1, where rounding down would give -2.
    EXPECT_EQ(DateTimeToUnixTimestampInt(Epoch().AddSeconds(-1.9)), -1);
}

TEST(TimeHelper, FormatsDurations) {
    const struct {
        double seconds;
        // A second unit is the next one down and shows even at zero while time is left over: 3605
        // gives "1h 0m", but 3600 just "1h". From an hour up, clock2 holds hours and minutes
        // instead of minutes and seconds.
        const char *units1, *units2, *clock2, *clock3, *clock4;
    } cases[] = {
        {0, "", "", "0:00", "0:00", "0d0:00:00"},
        {59.9, "59s", "59s", "0:59", "0:59", "0d0:00:59"},
        {125, "2m", "2m 5s", "2:05", "2:05", "0d0:02:05"},
        {3600, "1h", "1h", "1:00", "1:00:00", "0d1:00:00"},
        {3605, "1h", "1h 0m", "1:00", "1:00:05", "0d1:00:05"},
        {86400, "1d", "1d", "24:00", "24:00:00", "1d0:00:00"},
        {86460, "1d", "1d 0h", "24:01", "24:01:00", "1d0:01:00"},
        {90061, "1d", "1d 1h", "25:01", "25:01:01", "1d1:01:01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FormatDHMs(c.seconds, 1), c.units1);
        EXPECT_EQ(FormatDHMs(c.seconds, 2), c.units2);
        EXPECT_EQ(FormatHhMmSs(c.seconds, 2), c.clock2);
        EXPECT_EQ(FormatHhMmSs(c.seconds, 3), c.clock3);
        EXPECT_EQ(FormatHhMmSs(c.seconds, 4), c.clock4);
    }
}

TEST(TimeHelper, FindsBoundaries) {
    const DateTime mondayEvening(2026, 3, 9, 18);
    EXPECT_EQ(GetSecondsTillDayOfWeek(Monday, mondayEvening), 6 * kDay + 6 * kHour);
    EXPECT_EQ(GetSecondsTillEndDayOfWeek(Monday, mondayEvening), 6 * kHour);
    EXPECT_EQ(GetSecondsTillEndDayOfWeek(Sunday, mondayEvening), 6 * kDay + 6 * kHour);
    EXPECT_EQ(GetEndTimeOfNextWeekDay(mondayEvening, Wednesday), DateTime(2026, 3, 12));
    // A month ends at its last millisecond, while the weekday above ends at the midnight that
    // follows it.
    EXPECT_EQ(GetEndTimeOfMonth({2024, 2, 10}), DateTime(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_EQ(GetSecondsTillTargetHour({2026, 3, 9, 7, 59, 30}, 8), 30);
    // A target hour reached exactly means tomorrow's, so the wait is a full day and not zero.
    EXPECT_EQ(GetSecondsTillTargetHour({2026, 3, 9, 8}, 8), kDay);
    EXPECT_THROW(GetSecondsTillTargetHour(mondayEvening, 24), std::invalid_argument);
}

TEST(TimeHelper, NumbersWeeksAroundTheNewYear) {
    // Weeks start on Monday. 30 December 2024 is a Monday and opens week 53, although 1 January,
    // two days later, counts as week 1.
    const std::pair<DateTime, int> cases[] = {{{2024, 12, 29}, 52}, {{2024, 12, 30}, 53}, {{2025, 1, 1}, 1},
                                              {{2025, 1, 6}, 2},    {{2021, 1, 3}, 53},   {{2021, 1, 4}, 1},
                                              {{2023, 1, 1}, 52}};
    for (const auto& [date, week] : cases) {
        EXPECT_EQ(GetCurrentWeekNumber(date), week) << date.ToString();
    }
}

TEST(TimeHelper, CountsStepsAndChosenHours) {
    EXPECT_THAT(CalcStepsPassed(650, 300), FieldsAre(2, 50));
    EXPECT_THAT(CalcStepsPassed(0, 300), FieldsAre(0, 300));

    const DateTime from(2026, 3, 9, 9, 30);
    const DateTime to(2026, 3, 9, 11, 15);
    EXPECT_EQ(CalcSecondsPassed(from, to, std::array{Monday}, std::array{10}), 3600);
    // Hour 9 counts from 9:30 and hour 11 up to 11:15, so 1800 + 900 = 2700.
    EXPECT_EQ(CalcSecondsPassed(from, to, std::array{Monday}, std::array{9, 11}), 2700);
    EXPECT_EQ(CalcSecondsPassed(from, to, std::array{Friday}, std::array{10}), 0);
}

TEST(TimeHelper, DrawsTwoToSevenDifferentDays) {
    std::set<size_t> counts;
    for (int i = 0; i < 200; ++i) {
        const auto days = GetRandomDayOfWeeks();
        // A set drops repeats, so equal sizes prove that the days differ.
        EXPECT_EQ(std::set(days.begin(), days.end()).size(), days.size());
        counts.insert(days.size());
    }
    EXPECT_THAT(counts, testing::ElementsAre(2, 3, 4, 5, 6, 7));
}

TEST(TimeHelper, ParsesOrFallsBack) {
    const Testing::LogCapture log;
    const DateTime fallback(2020, 1, 1);
    DateTime parsed;
    EXPECT_TRUE(TryParse("07-03-2026 12:30:00", parsed, fallback));
    EXPECT_EQ(parsed, DateTime(2026, 3, 7, 12, 30));
    EXPECT_FALSE(TryParse("soon", parsed, fallback));
    EXPECT_FALSE(TryParse("", parsed, fallback));
    EXPECT_EQ(parsed, fallback);
    // Two texts fail to parse, but just one message is logged.
    EXPECT_EQ(log.Count("not recognized"), 1);
}

}  // namespace
}  // namespace Quendel::TimeHelper
