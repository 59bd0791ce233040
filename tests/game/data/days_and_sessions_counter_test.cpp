/*
 * Starts a fresh counter component several times under a virtual clock and reads its three counts,
 * which carry over through the preferences.
 */
#include "game/data/days_and_sessions_counter.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "support/frames.h"

namespace Game {
namespace {

// The days, the sessions and today's sessions.
std::array<int, 3> Start(bool clear = false) {
    auto& counter = Engine::Node::Create("Counter").Add<DaysAndSessionsCounter>();
    // Has to be set before the first frame runs, because that is when the counter starts.
    counter.clearOnStart = clear;
    Testing::RunFrames();
    return {counter.days, counter.sessions, counter.todaySession};
}

TEST(DaysAndSessionsCounter, CountsStartsByLocalDate) {
    const auto clock = Engine::Clock::InstallVirtual({2026, 12, 18, 23});
    EXPECT_EQ(Start(), (std::array{1, 1, 1}));
    EXPECT_EQ(Start(), (std::array{1, 2, 2}));
    EXPECT_EQ(Engine::Prefs::GetString("last_Session_Day"), "18-12-2026 00:00:00");
    // 23:00 on the 18th becomes 01:00 on the 19th, a new local day.
    clock->SetUtcOffset(Engine::TimeSpan(2, 0, 0));
    EXPECT_EQ(Start(), (std::array{2, 3, 1}));
    EXPECT_EQ(Start(true), (std::array{1, 1, 1}));
}

}  // namespace
}  // namespace Game
