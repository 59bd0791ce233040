/*
 * Checks the opponents that CreateLeaderboardBots makes for a contest, given its start, end, score
 * cap and the present time. Each test seeds the shared generator through Create, so equal seeds
 * give equal opponents and a difference in scores comes from the clock or the arguments. An empty
 * end date means that the contest is still open.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "game/liveops/competition/competition_model.h"
#include "support/leaderboard_rows.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using Engine::DateTime;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr int kBots = CompetitionModel::WEEKLY_LEADERBOARD_TOTAL_BOTS;

using Testing::Ids;
using Testing::Scores;

// The clock stands at Saturday 7 March 2026, noon.
class LeaderboardBots : public Testing::SavedGame {
protected:
    // The order of arguments differs from CreateLeaderboardBots: the cap comes before the offset
    // here, so that the usual calls can leave out the rest.
    static std::vector<LeaderboardRecordData> Create(int seed, DateTime start, DateTime end, int maxScore,
                                                     int offset = 0, bool includeZero = true, int count = kBots) {
        Engine::Random::Seed(seed);
        return CompetitionModel::CreateLeaderboardBots(count, start, end, offset, includeZero, maxScore, "JP");
    }
};

TEST_F(LeaderboardBots, NoneToMakeDrawsNothing) {
    for (const int count : {0, -3}) {
        // A copy of the generator is kept, and one number is drawn from the copy and one from the
        // original afterwards. They agree only if the call drew nothing, for zero and for a
        // negative count.
        const Engine::RandomGenerator before = Engine::Random::Global();
        EXPECT_THAT(CompetitionModel::CreateLeaderboardBots(count, {2026, 3, 2}, {}, 0, true, 0, std::nullopt),
                    testing::IsEmpty());
        Engine::RandomGenerator expected = before;
        EXPECT_EQ(Engine::Random::Global().NextBits(), expected.NextBits());
    }
}

TEST_F(LeaderboardBots, AFinishedContestKeepsTheScoresItEndedWith) {
    // A week from Monday to Sunday.
    const DateTime weekStart(2026, 2, 23);
    const DateTime weekEnd(2026, 3, 2);
    const auto finished = Create(3, weekStart, weekEnd, CompetitionModel::MAX_SCORE);
    EXPECT_THAT(Ids(finished), testing::ElementsAre("#1", "#2", "#3", "#4", "#5", "#6", "#7", "#8", "#9"));
    for (const auto& row : finished) {
        EXPECT_FALSE(row.Name().empty());
        // The rows carry no country although "JP" was passed in.
        EXPECT_TRUE(row.Country().empty());
    }

    // Scores are worked out up to the contest's end, not up to now, so another week changes
    // nothing.
    clock->AdvanceSeconds(7 * 86400);
    EXPECT_EQ(Scores(Create(3, weekStart, weekEnd, CompetitionModel::MAX_SCORE)), Scores(finished));
    // They are the scores that the open contest had when it ended.
    clock->SetUtcNow(weekEnd);
    EXPECT_EQ(Scores(Create(3, weekStart, {}, CompetitionModel::MAX_SCORE)), Scores(finished));
    // Once it is over, a lower cap no longer holds.
    EXPECT_EQ(Scores(Create(3, weekStart, weekEnd, 40)), Scores(finished));
    // Without a score above 40 the check with the lower cap would prove nothing.
    EXPECT_THAT(Scores(finished), testing::Contains(testing::Gt(40)));
}

TEST_F(LeaderboardBots, AnOpenContestCapsEachScore) {
    const DateTime longAgo(2025, 3, 7);
    // After a year each opponent would be past the cap, so the scores show the cap itself.
    EXPECT_THAT(Scores(Create(1, longAgo, {}, 500)), Each(500));
    EXPECT_THAT(Scores(Create(1, longAgo, {}, 40)), Each(40));
    // None of these works as a cap. Each opponent then stops at a limit between 100 and 499, and
    // more than one distinct score shows that they do not share a single limit.
    for (const int unusable : {0, 501, -1}) {
        const auto scores = Scores(Create(1, longAgo, {}, unusable));
        EXPECT_THAT(scores, Each(AllOf(Ge(100), Le(499)))) << unusable;
        EXPECT_GT(std::set(scores.begin(), scores.end()).size(), 1u) << unusable;
    }
}

TEST_F(LeaderboardBots, OpponentsWithoutPointsStayOnlyWhenAsked) {
    const DateTime tomorrow(2026, 3, 8);
    EXPECT_THAT(Create(1, tomorrow, {}, 0, 0, false), testing::IsEmpty());
    EXPECT_THAT(Scores(Create(1, tomorrow, {}, 0, 0, true)), testing::ElementsAreArray(std::vector(kBots, 0)));

    // Each starts a day after the one before, so those who start after now have nothing yet.
    const auto staggered = Create(1, DateTime(2026, 2, 7), {}, 0, 86400, false, 60);
    EXPECT_THAT(staggered, testing::Not(testing::IsEmpty()));
    for (const auto& row : staggered) {
        EXPECT_LE(std::stoi(row.Id().substr(1)), 29) << row.Id();
        EXPECT_GT(row.Score(), 0);
    }
}

}  // namespace
}  // namespace Game
