/*
 * Drives the competition model through whole race rounds and win-streak races and checks the
 * records it leaves behind. A round runs from StartNewRound through AddRaceScore to a claim or
 * EndRound, and its final rank decides which round comes next; a win-streak race belongs to one
 * day and ends at seven wins or a loss. Tests move the clock or write straight into the saved
 * records to reach a state, then call the model again. Expected times are local calendar times
 * written as if they were UTC seconds, so one number serves several zones.
 */
#include "game/liveops/competition/competition_model.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "framework/data/web/web_request_helper.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "support/leaderboard_rows.h"
#include "support/saved_game.h"
#include "support/time_zone.h"

namespace Game {
namespace {

using RaceState = RaceRoundData::State_;
using StreakState = WinStreakRaceData::State_;
using testing::Each;
using testing::ElementsAre;

using Testing::Names;
using Testing::Scores;

// The accessors look the records up again at each call, so a test can go on using them after
// Restart. They return references into the live data, which lets a test set a seed, a goal or a
// rank by hand instead of playing up to it.
class Competitions : public Testing::SavedGame {
protected:
    // Both races are loaded here, before a test picks its own zone. Tests that change the zone
    // therefore empty the record first, or its window would still come from the fixture's clock.
    Competitions() {
        Launch();
        Player().CurrentLevel = 40;
        Model().LoadRace();
        Model().LoadWinStreakRace();
    }

    static CompetitionModel& Model() { return Local().CompetitionModel(); }
    static RaceData& Race() { return Local().CompetitionData().race; }
    static RaceRoundData& Round() { return Race().round; }
    static WinStreakRaceData& Streak() { return Local().CompetitionData().winStreakRace; }

    template <class Event>
    std::shared_ptr<int> Count() {
        // The listener holds its own share of the counter, so the counter stays valid even if the
        // test drops the returned pointer.
        auto heard = std::make_shared<int>(0);
        Quendel::EventDispatcher::AddListener<Event>([heard](const Event&) { ++*heard; });
        return heard;
    }
};

TEST_F(Competitions, ARoundOnSundayEveningEndsWithTheWeekInEveryZone) {
    for (const char* zone : {"UTC", "America/New_York", "Asia/Kolkata", "Pacific/Auckland"}) {
        SCOPED_TRACE(zone);
        Testing::TimeZone local(clock, zone);
        // Sunday 8 March, 22:00 local, leaves two hours of the week: 1773007200 + 7200 =
        // 1773014400, which is Monday 00:00. The zones include a half-hour offset and one that
        // changed to summer time that same morning.
        local.SetLocalNow({2026, 3, 8, 22});
        Race() = {};
        Model().StartNewRound();
        EXPECT_EQ(Race().endAt, 1773014400);
        EXPECT_EQ(Round().startAt, 1773007200);
        EXPECT_EQ(Round().endAt, 1773014400);
        EXPECT_EQ(Round().Duration(), 7200);
        EXPECT_EQ(Round().id, 1);
    }
}

TEST_F(Competitions, ThePacerAloneCanReachTheGoal) {
    Model().StartNewRound();
    Round().goal = 20;
    Round().avrTimePerLvl = 60;
    // Moving the start back stands in for 1000 seconds of racing, since scores follow from the
    // time passed since startAt.
    Round().startAt -= 1000;
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Round().randomSeed = seed;
        std::vector<int> scores = Scores(Model().CreateRaceBotRecords());
        // After the ascending sort, index 3 holds the best opponent, the pacer: 1000 / 139 gives 7
        // points and 1000 / 100 gives 10.
        std::ranges::sort(scores);
        // 1000 s at 100 to 139 s a point, and the others at up to twice that.
        EXPECT_GE(scores[3], 7);
        EXPECT_LE(scores[3], 10);
    }

    Round().goal = 3;
    // With this much time even the slowest pace would pass 3 many times over. Exactly one opponent
    // at 3 shows that the others are held below the goal, not merely slow.
    Round().startAt -= 100000;
    const auto bots = Model().CreateRaceBotRecords();
    EXPECT_EQ(std::ranges::count(Scores(bots), 3), 1);
    EXPECT_THAT(Scores(bots), Each(testing::Le(3)));
}

TEST_F(Competitions, OpponentsDependOnTheirSeedAloneAndStopWhenTheRoundIsDecided) {
    // The country is set on the device but reaches the game with GoOnline, so the first table is
    // made without it.
    device->facts.country = "JP";
    Model().StartNewRound();
    Play(1000, 0.25);
    const auto before = Model().GetRaceRecords().value();

    // Neither the shared generator nor the country's arrival changes them, and they leave the generator alone.
    GoOnline();
    ASSERT_EQ(Quendel::WebRequestHelper::IpInfo().country, "JP");
    Engine::Random::Seed(77);
    // This draw is the reference. Seeding again with 77 and drawing after both tables are built
    // must give the same number, which it would not if either had drawn from the shared generator.
    const int next = Engine::Random::Range(0, 1 << 30);
    Engine::Random::Seed(77);
    const auto after = Model().GetRaceRecords().value();
    Model().GetWinStreakRaceRecords();
    EXPECT_EQ(Engine::Random::Range(0, 1 << 30), next);
    EXPECT_EQ(Scores(after.records), Scores(before.records));
    // Names may change when the country arrives, but scores may not, or the standings would jump
    // in the middle of a round.
    EXPECT_NE(Names(after.records), Names(before.records));
    EXPECT_EQ(after.records[0].Country(), "JP");

    Restart();
    // Whole rows are compared here, names included, so the saved state must be enough to build the
    // same opponents again.
    EXPECT_EQ(Model().GetRaceRecords().value().records, after.records);

    Model().AddRaceScore(Round().goal);
    ASSERT_EQ(Round().State(), RaceState::Finished);
    EXPECT_GT(Round().finishAt, 0);
    const auto finished = Model().GetRaceRecords().value().records;
    // The 20000 seconds away would give unfinished opponents more points if the table were still
    // worked out from the current time.
    Restart(20000);
    EXPECT_EQ(Model().GetRaceRecords().value().records, finished);
}

TEST_F(Competitions, ALostRoundStaysLostWhenTheLocalClockGoesBack) {
    Model().StartNewRound();
    // One point keeps the player short of the goal of 3, yet it would be enough for first place in
    // a table worked out before the opponents had scored.
    Model().AddRaceScore(1);
    Play(1000, 0.25);
    const auto lost = Model().GetRaceRecords().value();
    ASSERT_EQ(Round().State(), RaceState::Finished);
    ASSERT_GT(lost.myRecord.Rank(), 1);

    // A flight one zone west puts the local clock before the round's start, where nobody had scored yet.
    clock->SetUtcOffset(Engine::TimeSpan::FromSeconds(-3600));
    const auto later = Model().GetRaceRecords().value();
    EXPECT_EQ(Scores(later.records), Scores(lost.records));
    EXPECT_EQ(later.myRecord.Rank(), lost.myRecord.Rank());
    EXPECT_EQ(Round().rank, lost.myRecord.Rank());

    // Settled, it still leads back to the first round.
    Model().EndRound();
    // Asking for the table after the round is settled must not rank it again. With the clock set
    // back, the opponents would have no points and the player's single point would come first,
    // leading on to round 2.
    Model().GetRaceRecords();
    Model().StartNewRound();
    EXPECT_EQ(Round().id, 1);
}

TEST_F(Competitions, AFirstPlaceLeadsToTheNextRoundAndAnyOtherBackToTheFirst) {
    const auto changes = Count<RaceRoundChangedEvent>();
    EXPECT_EQ(Model().GetNextRoundTarget(), 3);
    std::vector<int> rounds;
    for (int i = 0; i < 4; ++i) {
        Model().StartNewRound();
        rounds.push_back(Round().id);
        // The whole goal is scored at once, before an opponent has had time to reach it, which
        // makes the player first.
        Model().AddRaceScore(Round().goal);
        ASSERT_EQ(Round().rank, 1);
        // Ids count from 1 and the goals from index 0, so the id modulo 3 picks the following
        // round: id 1 gives index 1, the goal of round 2, and id 3 wraps to index 0.
        EXPECT_EQ(Model().GetNextRoundTarget(), Model().RaceRoundGoals()[size_t(Round().id % 3)]);
        Model().ClaimRaceReward(Round().id, 1);
        EXPECT_EQ(Round().State(), RaceState::Rewarded);
    }
    EXPECT_THAT(rounds, ElementsAre(1, 2, 3, 1));
    // The prizes for rounds 1, 2 and 3 are 30, 50 and 100, and the fourth win is round 1 again:
    // 210 in all.
    EXPECT_EQ(Local().CurrentCoins(), 30 + 50 + 100 + 30);

    // Any other place in round 2: the popup announces round 1, which is what starts.
    Model().StartNewRound();
    ASSERT_EQ(Round().id, 2);
    const int changesBefore = *changes;
    Away(20000);
    EXPECT_EQ(Round().State(), RaceState::Finished);
    // The round ends while the player is away, and that must be announced once.
    EXPECT_EQ(*changes, changesBefore + 1);
    ASSERT_GT(Model().GetRaceRecords()->myRecord.Rank(), 1);
    for (const int rank : {2, 3, 5}) {
        // The rank is overwritten in place to try several lost places on one finished round. The
        // last value, 5, is what EndRound and StartNewRound then work from.
        Round().rank = rank;
        EXPECT_EQ(Model().GetNextRoundTarget(), 3) << rank;
    }
    Model().EndRound();
    Model().StartNewRound();
    EXPECT_EQ(Round().id, 1);
    EXPECT_EQ(Round().goal, 3);
}

TEST_F(Competitions, TheWeekRollsOverBeforeARoundStartsOrScores) {
    Testing::TimeZone local(clock, "America/New_York");
    local.SetLocalNow({2026, 3, 8, 23});
    Race() = {};
    Model().StartNewRound();
    Model().AddRaceScore(1);
    ASSERT_EQ(Round().score, 1);

    // The second tick has not seen the round end when Monday comes.
    local.SetLocalNow({2026, 3, 9, 0, 30});
    // The score arrives at 00:30 on Monday with no tick in between, so AddRaceScore has to notice
    // the end of the week itself. It clears the round and drops the points instead of letting them
    // win last week's race.
    Model().AddRaceScore(Round().goal);
    EXPECT_EQ(Round().State(), RaceState::None);
    EXPECT_EQ(Round().score, 0);
    EXPECT_EQ(Race().endAt, 1773619200);

    // A first place from last week does not carry the new week into round 2.
    Race().endAt = 1773014400;
    Round() = {};
    Round().id = 1;
    Round().rank = 1;
    Round().SetState(RaceState::Rewarded);
    EXPECT_EQ(Model().GetNextRoundTarget(), 3);
    Model().StartNewRound();
    EXPECT_EQ(Round().id, 1);
    EXPECT_EQ(Round().State(), RaceState::Racing);
    // On Monday the end of the week is far off, so the round gets its full length.
    EXPECT_EQ(Round().endAt - Round().startAt, CompetitionModel::RACE_ROUND_DURATION);
    Model().GetRaceRecords();
    EXPECT_EQ(Round().State(), RaceState::Racing);
}

TEST_F(Competitions, AFirstPlaceWonLateOnSundayIsStillThereToClaimAfterTheWeek) {
    Testing::TimeZone local(clock, "America/New_York");
    local.SetLocalNow({2026, 3, 8, 23});
    Race() = {};
    Model().StartNewRound();
    Play(120, 0.25);
    Model().AddRaceScore(Round().goal);
    ASSERT_EQ(Round().State(), RaceState::Finished);
    ASSERT_EQ(Round().rank, 1);

    // Back on Monday, after a restart.
    Restart(7200);
    const auto table = Model().GetRaceRecords().value();
    EXPECT_EQ(Round().State(), RaceState::Finished);
    EXPECT_EQ(table.myRecord.Rank(), 1);
    const int coins = Local().CurrentCoins();
    EXPECT_THAT(Model().ClaimRaceReward(Round().id, 1), testing::SizeIs(1));
    EXPECT_EQ(Local().CurrentCoins(), coins + 30);

    // Once claimed, the new week begins, with the first round.
    EXPECT_EQ(Model().GetNextRoundTarget(), 3);
    Model().StartNewRound();
    EXPECT_EQ(Round().id, 1);
    EXPECT_EQ(Race().endAt, 1773619200);

    // A round that the player lost goes with its week.
    Play(1000, 0.25);
    Model().GetRaceRecords();
    ASSERT_EQ(Round().State(), RaceState::Finished);
    ASSERT_GT(Round().rank, 1);
    // The unclaimed round is a lost one this time, so nothing holds the week back and its end
    // moves on by seven days.
    Restart(7 * 86400);
    EXPECT_EQ(Round().State(), RaceState::None);
    EXPECT_EQ(Race().endAt, 1773619200 + 7 * 86400);
}

TEST_F(Competitions, SevenWinsShareThePrizeWithTheOpponentsAtTheGoal) {
    // Sets the prize pool to 1000, so that the share can be worked out below.
    ABTestManager::Instance().LavaQuestRewards().ImportDefaultValue(1000);
    ABTestManager::Instance().LavaQuestRewards().ResetDefaults();
    Model().StartNewWinStreakRace();
    // Tries seeds until exactly ten opponents reach seven wins. The seed found stays in the
    // record, so the claim meets the same ten.
    for (int seed = 0;; ++seed) {
        Streak().randomSeed = seed;
        if (std::ranges::count(Scores(Model().CreateWinStreakRaceBotRecords()), 7) == 10) break;
    }
    // Two wins more than the goal: the race finishes at the seventh, and the last two must change
    // neither score nor step.
    for (int i = 0; i < 9; ++i)
        Model().AddWinStreakRaceScore(true);
    EXPECT_EQ(Streak().State(), StreakState::Finished);
    EXPECT_EQ(Streak().score, 7);
    EXPECT_EQ(Streak().step, 7);

    const int coins = Local().CurrentCoins();
    const WinStreakRacePrize prize = Model().ClaimWinStreakRaceReward();
    // The player counts as a winner too: 1000 / 11 is 90.9, cut down to 90.
    EXPECT_EQ(prize.share, 90);
    EXPECT_EQ(prize.winners.size(), 11u);
    EXPECT_EQ(Local().CurrentCoins(), coins + 90);
    EXPECT_EQ(Streak().State(), StreakState::Rewarded);
    EXPECT_EQ(Streak().newRoundCountdown, 1800);
}

TEST_F(Competitions, SevenWinsJustBeforeMidnightAreStillPaidAfterARestart) {
    ABTestManager::Instance().LavaQuestRewards().ImportDefaultValue(1000);
    ABTestManager::Instance().LavaQuestRewards().ResetDefaults();
    Testing::TimeZone local(clock, "Asia/Kolkata");
    local.SetLocalNow({2026, 3, 7, 23, 30});
    Streak() = {};
    // Loading the emptied record dates the race to 7 March in the new zone.
    Model().LoadWinStreakRace();
    Model().StartNewWinStreakRace();
    for (int i = 0; i < 7; ++i)
        Model().AddWinStreakRaceScore(true);
    ASSERT_EQ(Streak().State(), StreakState::Finished);

    // An hour later it is 00:30 on 8 March. The finished race is a day old but unpaid, so loading
    // must keep it.
    Restart(3600);
    EXPECT_EQ(Streak().State(), StreakState::Finished);
    EXPECT_EQ(Streak().score, 7);
    const int coins = Local().CurrentCoins();
    const WinStreakRacePrize prize = Model().ClaimWinStreakRaceReward();
    EXPECT_GT(prize.share, 0);
    EXPECT_EQ(Local().CurrentCoins(), coins + prize.share);

    // Once paid, the next race belongs to the new day; a lost one goes with its day.
    Model().StartNewWinStreakRace();
    // 1772928000 is 8 March 00:00 local, and the round count starts again at 1 with the day.
    EXPECT_EQ(Streak().startAt, 1772928000);
    EXPECT_EQ(Streak().round, 1);
    Model().AddWinStreakRaceScore(false);
    Restart(86400);
    EXPECT_EQ(Streak().State(), StreakState::None);
    EXPECT_EQ(Streak().startAt, 1772928000 + 86400);
}

TEST_F(Competitions, ALossEndsTheRaceAndTheWaitRunsOnWhileAway) {
    const auto updates = Count<WinStreakRaceUpdatedEvent>();
    Model().StartNewWinStreakRace();
    for (int i = 0; i < 6; ++i)
        Model().AddWinStreakRaceScore(true);
    Model().AddWinStreakRaceScore(false);
    EXPECT_EQ(Streak().score, 6);
    // The step counts levels played and the score counts wins, so the loss moves the step to 7 and
    // leaves the score at 6.
    EXPECT_EQ(Streak().step, 7);
    EXPECT_EQ(Streak().State(), StreakState::Finished);
    Model().LoseWinStreakRaceReward();
    EXPECT_EQ(Streak().newRoundCountdown, 1800);

    *updates = 0;
    Away(2000);
    // 2000 seconds away exceed the wait of 1800, and the countdown stops at 0 instead of going
    // negative.
    EXPECT_EQ(Streak().newRoundCountdown, 0);
    EXPECT_EQ(*updates, 1);

    Streak().newRoundCountdown = 1800;
    Restart(1000);
    // The wait also runs while the game is closed: 1800 - 1000 = 800. The next 5000 seconds would
    // take it below zero, so it stops at 0.
    EXPECT_EQ(Streak().newRoundCountdown, 800);
    Restart(5000);
    EXPECT_EQ(Streak().newRoundCountdown, 0);
    EXPECT_EQ(Streak().State(), StreakState::Rewarded);
}

TEST_F(Competitions, ARaceJoinedAfterMidnightBelongsToTheNewDay) {
    Testing::TimeZone local(clock, "Asia/Kolkata");
    local.SetLocalNow({2026, 3, 7, 23, 50});
    Streak() = {};
    Model().LoadWinStreakRace();
    // Stands for a round already played on 7 March. The start at 00:10 must drop this count along
    // with the old day.
    Streak().round = 2;
    local.SetLocalNow({2026, 3, 8, 0, 10});

    Model().StartNewWinStreakRace();
    EXPECT_EQ(Streak().startAt, 1772928000);
    EXPECT_EQ(Streak().endAt, 1772928000 + 86400);
    EXPECT_EQ(Streak().round, 1);
    // Ten minutes into the day 85800 seconds remain; a race still dated to the 7th would have
    // none.
    EXPECT_GT(Streak().GetEndCountdown(), 80000);
    Model().AddWinStreakRaceScore(true);

    // Loading again within the same day must keep the race and its win.
    Restart(60);
    EXPECT_EQ(Streak().State(), StreakState::Competing);
    EXPECT_EQ(Streak().score, 1);
}

}  // namespace
}  // namespace Game
