/*
 * Lets time pass for a saved player and reads back lives, grants and rating certainty. Restart
 * relaunches the game after an absence of that many seconds, while Play lets frames run; fields
 * are set first, as the results are counted from them.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using enum IDs::InfDuration;

class PlayerTime : public Testing::SavedGame {
protected:
    PlayerTime() {
        // Set before Launch, so that the catch-up at the launch already reckons with 1800 seconds
        // a life.
        ABTestManager::Instance().BalancingConfig().Value()->liveCooldownTime = 1800;
        Launch();
    }
};

TEST_F(PlayerTime, ALaunchCatchesLivesUp) {
    // Away 1000: 100 seconds finish the running countdown and bring life 3, and the other 900
    // leave 1800 - 900 = 900. Away 4000 fills all five lives, which stops the countdown at 0.
    const struct {
        int away, lives, countdown;
    } cases[] = {{50, 2, 50}, {100, 3, 1800}, {1000, 3, 900}, {1900, 4, 1800}, {4000, 5, 0}, {-500, 2, 100}};
    for (const auto& [away, lives, countdown] : cases) {
        SCOPED_TRACE(away);
        Player().live = 2;
        Player().liveRegenTime = 100;
        Restart(away);
        EXPECT_EQ(Player().live, lives);
        EXPECT_EQ(Player().liveRegenTime, countdown);
    }
}

TEST_F(PlayerTime, LivesComeBackOnlyWhileTheGameRuns) {
    Local().DeductLife(2, "_in_game", "_lose");
    EXPECT_EQ(Local().CurrentRegenLiveTime(), 1800);
    Player().liveRegenTime = 3;

    Away(5000);
    Engine::Time::SetScale(0);
    Play(5);
    EXPECT_EQ(Player().liveRegenTime, 3);

    Engine::Time::SetScale(1);
    Play(3.5);
    EXPECT_EQ(Player().live, 4);
    EXPECT_EQ(Player().liveRegenTime, 1800);
    Player().liveRegenTime = 1;
    Play(3);
    EXPECT_TRUE(Local().HasFullLives());
    EXPECT_EQ(Player().liveRegenTime, 0);
}

TEST_F(PlayerTime, GrantsRunDownTheOlderCounterFirst) {
    Player().infLiveTime = 2;
    Player().AddInfDuration(inf_Live, 100, "gift");
    Player().AddInfDuration(inf_Hammer, 3, "gift");
    int refreshes = 0;
    Quendel::EventDispatcher::AddListener<CurrencyChangedEvent>([&](const auto&) { ++refreshes; });

    // Five whole seconds pass: 2 + 100 - 5 = 97, and the hammer's 3 stop at 0.
    Play(5.5);
    EXPECT_EQ(Local().CurrentInfLiveTime(), 97);
    EXPECT_EQ(Player().GetInfDuration(inf_Hammer), 0);
    EXPECT_EQ(refreshes, 1);
    Local().DeductLife(1, "_in_game", "_lose");
    EXPECT_TRUE(Local().HasFullLives());

    Restart(500);
    EXPECT_FALSE(Local().HasInfLives());
}

TEST_F(PlayerTime, TheRatingGrowsLessCertainByWholePeriodsAway) {
    Restart(10799);
    EXPECT_EQ(Player().skillRating.ratingDeviation, 350);
    Restart(21600);
    // Two periods of 10800 seconds: sqrt(350² + 2 * (0.06 * 173.7178)²) = 350.3103.
    EXPECT_NEAR(Player().skillRating.ratingDeviation, 350.3103, 0.0001);
}

}  // namespace
}  // namespace Game
