/*
 * Checks the Glicko-2 formulas against known numbers, then the rating that a saved player gets
 * from level results. A result is recorded first, and the rating is worked out from the records
 * afterwards.
 */
#include "game/data/player/glicko2_helper.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using namespace Glicko2Helper;

TEST(Glicko2, AgreesWithThePublishedExample) {
    const Rating player{1500, 200, 0.06};
    const Rating opponents[] = {{1400, 30}, {1550, 100}, {1700, 300}};
    const double v = EstimatedVariance(player, opponents);
    double delta = 0;
    for (const Rating& opponent : opponents) {
        // Comparing addresses marks the first opponent alone as beaten, so the loop has to take
        // its elements by reference.
        delta += EstimatedImprovementDelta(v, player, opponent, {.isWonLevel = &opponent == opponents});
    }
    EXPECT_NEAR(v, 1.7785, 0.001);
    EXPECT_NEAR(delta, -0.4834, 0.001);
    EXPECT_NEAR(CalculateNewVolatility(player, v, delta), 0.059996, 0.000001);
    const auto [rating, deviation] = CalculateNewRatingAndDeviation(player, v, delta, 1);
    EXPECT_NEAR(rating, 1464.06, 0.02);
    EXPECT_NEAR(deviation, 151.52, 0.02);
}

class PlayerRating : public Testing::SavedGame {
protected:
    void SetUp() override { Launch(); }

    static void Win(int level) {
        Local().SetCurrentLevel(level);
        Local().RecordLevelPlayResult(true, 60);
        DynamicDifficultyManager::PerformDynamicDifficultyCalculations(level);
    }
};

TEST_F(PlayerRating, FollowsTheFirstAttemptWhileTheDeficitFollowsTheWin) {
    Win(5);
    const double afterWin = Player().skillRating.rating;
    EXPECT_GT(afterWin, 1500);
    EXPECT_EQ(Player().levelRatingDeficit, -400);

    Local().SetCurrentLevel(6);
    Local().RecordLevelPlayResult(false, 60);
    // The loss was recorded without a calculation; this one runs after the win, yet must still
    // count level 6 as lost.
    Win(6);
    EXPECT_LT(Player().skillRating.rating, afterWin);
    EXPECT_EQ(Player().levelRatingDeficit, -300);
}

TEST_F(PlayerRating, StaysAsItIsWhenTheOutcomeWasCertain) {
    // So far above the opponent, the expected score E rounds to 1 in a double, and E(1 - E), which
    // the variance divides by, to 0.
    Player().skillRating.rating = 50000;
    Win(1);
    EXPECT_EQ(Player().skillRating.rating, 50000);
    EXPECT_EQ(Player().skillRating.ratingDeviation, 350);
    EXPECT_EQ(Player().skillRating.ratingVolatility, 0.06);
}

}  // namespace
}  // namespace Game
