/*
 * Checks the conversions between seconds and dates, then countdowns run by frames with the time
 * scale at zero.
 */
#include "game/data/time/time_counter.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "game/data/time/time_extension.h"
#include "game/data/time/time_manager.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using DeviceTime = Testing::SavedGame;

TEST_F(DeviceTime, CountsFromTheFifthOfJanuary1970) {
    EXPECT_EQ(TimeManager::NowInSeconds(), 1772884800 - 4 * 86400);
    EXPECT_EQ(TimeManager::ConverToDateTime(TimeManager::NowInSeconds()), clock->UtcNow());
    // The clock stands at noon on a Saturday, so the next Saturday is a week on, not the same day.
    EXPECT_EQ(TimeExtension::Next(clock->UtcNow(), Engine::DayOfWeek::Saturday), Engine::DateTime(2026, 3, 14, 12));
    EXPECT_EQ(TimeExtension::ConvertSecondsToMinutesAndSeconds(3725), "62:05");
}

TEST_F(DeviceTime, CountdownsCallBackAtTimeScaleZeroUnlessCancelled) {
    auto& counter = Engine::Node::Create("Counter").Add<TimeCounter>();
    std::vector<std::string> finished;
    const auto start = [&](int seconds, const char* name) {
        counter.Tick(TimeManager::NowInSeconds() + seconds, [&finished, name] { finished.emplace_back(name); });
    };
    Engine::Time::SetScale(0);
    start(2, "cancelled");
    counter.Cancel();
    start(10, "ahead");
    start(-5, "past");

    // The countdown of 10 seconds is not yet reported after 10.9 but is after 12.1; one whose end
    // is already past is reported ahead of it.
    Play(10.9);
    EXPECT_THAT(finished, testing::ElementsAre("past"));
    Play(1.3);
    EXPECT_THAT(finished, testing::ElementsAre("past", "ahead"));
}

}  // namespace
}  // namespace Game
