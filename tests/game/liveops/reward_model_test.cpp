/*
 * Checks what the reward model grants and how its daily, online, chest and piggy bank records move
 * on. Grants go through the player's live data and are saved in a delayed batch, so one test kills
 * the game to see what was stored. The others move the day, the countdown or the level by hand and
 * read the record after each claim.
 */
#include "game/liveops/rewards/reward_model.h"

#include <gmock/gmock.h>

#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using enum IDs::RwType;
using testing::ElementsAre;

RewardConfig Reward(IDs::RwType type, int id, float value) {
    RewardConfig reward(type, id, 0);
    reward.value = value;
    return reward;
}

class Rewards : public Testing::SavedGame {
protected:
    Rewards() {
        Launch();
        Player().CurrentLevel = 40;
        Play(1);
    }

    static RewardModel& Model() { return Local().RewardModel(); }
    static RewardData& Data() { return Model().Data(); }
};

TEST_F(Rewards, AFreeGrantIsSavedWithTheNextBatchAndSurvivesAKillAfterIt) {
    const int before = Local().CurrentCoins();
    // Saves before the grant, so the coins found after the kill must come from a later save.
    ASSERT_TRUE(Local().Save(true));
    Play(1);
    Model().ClaimOnlineReward(1);
    // Gives the delayed save time to run. Kill then drops whatever was not yet written.
    Play(3.5);
    Kill();
    Launch();
    EXPECT_EQ(Local().CurrentCoins(), before + 25);
    EXPECT_EQ(Data().onlineRw.lastRwIdx, 1);
}

TEST_F(Rewards, AmountsAreTruncatedDurationsRoundedToEvenAndRandomBoostersRolled) {
    const int coins = Local().CurrentCoins();
    // The two durations lie halfway between whole numbers: 1800.5 goes down to 1800 and 1801.5 up
    // to 1802, the even neighbours. Rounding halves up would give 1801 for the first, and
    // truncating would give 1801 for the second.
    const auto granted =
        Model().ClaimRewards("gift", {Reward(r_Currency, IDs::c_Coin, 99.9f), Reward(r_RandomBooster, 0, 3),
                                      Reward(r_InfDuration, int(IDs::InfDuration::inf_Hammer), 1800.5f),
                                      Reward(r_InfDuration, int(IDs::InfDuration::inf_Wand), 1801.5f)});
    EXPECT_EQ(Local().CurrentCoins(), coins + 99);
    EXPECT_EQ(Player().GetInfDuration(IDs::InfDuration::inf_Hammer), 1800);
    EXPECT_EQ(Player().GetInfDuration(IDs::InfDuration::inf_Wand), 1802);

    ASSERT_GE(granted.size(), 4u);
    EXPECT_EQ(granted[0].type, r_Currency);
    // The random booster was second in the list, but what it turned into comes after the other
    // rewards, from index 3 on.
    EXPECT_EQ(granted[2].type, r_InfDuration);
    float rolled = 0;
    int boosters = 0;
    for (size_t i = 3; i < granted.size(); ++i) {
        EXPECT_EQ(granted[i].type, r_Booster);
        rolled += granted[i].value;
    }
    for (const auto& booster : Player().boosters)
        boosters += booster.v;
    // Which boosters come out is left to chance, so the sums are compared: 3 in the returned list
    // and 3 in the player's stock.
    EXPECT_EQ(rolled, 3);
    EXPECT_EQ(boosters, 3);

    // With an amount of 0 there is nothing to roll, and the reward comes back as it was given.
    EXPECT_THAT(Model().ClaimRewards("gift", {{r_RandomBooster, 0, 0}}),
                ElementsAre(RewardConfig(r_RandomBooster, 0, 0)));
}

TEST_F(Rewards, TheDailyTrackMovesByClaimsThroughThreeGroups) {
    Quendel::SessionModel& session = Local().SessionModel();
    // Fetches the week anew for each claim, because a claim moves the track and an earlier answer
    // would be out of date.
    const auto claimToday = [&] {
        const auto week = Model().GetDailyRewards().value();
        return Model().ClaimDailyReward(week.today.value());
    };
    // Thirteen claims are one full group of seven and six days of the second, so the next is day 7
    // of group 2.
    for (int day = 0; day < 13; ++day) {
        session.AddOneDay();
        ASSERT_TRUE(claimToday());
    }
    session.AddOneDay();
    auto week = Model().GetDailyRewards().value();
    ASSERT_TRUE(week.today);
    EXPECT_EQ(week.today->group, 2);
    EXPECT_EQ(week.today->day, 7);
    EXPECT_THAT(week.claimed, ElementsAre(true, true, true, true, true, true, false));

    ASSERT_TRUE(claimToday());
    // The reward was read before the claim, so this is a repeat on the same day and must be
    // refused.
    EXPECT_EQ(Model().ClaimDailyReward(*week.today), std::nullopt);
    week = Model().GetDailyRewards().value();
    EXPECT_FALSE(week.today);
    EXPECT_THAT(week.claimed, testing::Each(true));

    session.AddOneDay();
    week = Model().GetDailyRewards().value();
    EXPECT_EQ(week.today->group, 3);
    EXPECT_THAT(week.claimed, testing::Each(false));
    // The day was already moved on above, so this loop claims first. Its seven claims finish group
    // 3, and the track returns to group 1.
    for (int day = 0; day < 7; ++day) {
        ASSERT_TRUE(claimToday());
        session.AddOneDay();
    }
    EXPECT_EQ(Model().GetDailyRewards()->today->group, 1);
}

TEST_F(Rewards, TheOnlineGiftsStartAFreshDayOfPlayWhenTheLastRunsOut) {
    int changes = 0;
    Quendel::EventDispatcher::AddListener<OnlineRewardChangedEvent>([&](const auto&) { ++changes; });
    RewardData::OnlineReward& online = Data().onlineRw;
    Play(1.5);
    EXPECT_GE(online.Countdown(), 86400 - 2) << "a new record starts its day at the first tick";
    // Starting the day of a new record is not a change to announce; running out later is.
    EXPECT_EQ(changes, 0);

    // One second is left of the day, while the free gift still has 100 to wait. A value of 0
    // afterwards shows that it was reset with the day and did not simply run down.
    online.SetCountdown(1);
    online.SetCountdownFree(100);
    online.lastRwIdx = 2;
    Play(1.5);
    EXPECT_GE(online.Countdown(), 86400 - 1);
    EXPECT_EQ(online.CountdownFree(), 0);
    EXPECT_EQ(online.lastRwIdx, 0);
    EXPECT_EQ(changes, 1);
    // The new day has just begun, so further ticks must not announce it again.
    Play(3);
    EXPECT_EQ(changes, 1);
}

TEST_F(Rewards, ChestsFollowTheirMilestonesAndThePiggyBankItsCap) {
    // The settings are changed in place, before the chests are first asked for.
    auto operations = ABTestManager::Instance().LiveOpsOperation().Value();
    operations->levelChests.pointMilestones = {5, 10, 20};
    operations->levelChests.pointsInterval = 10;
    operations->starChests.pointMilestones = {10, 30};
    operations->starChests.pointsInterval = 50;

    // Takes the number of completed levels, one less than the current level. The stretch is read
    // before the claim, because claiming moves it on to the next chest.
    const auto levelChests = [&](int completed) {
        Player().CurrentLevel = completed + 1;
        const bool available = Model().CheckLevelChestAvailable();
        const ChestStretch stretch = Model().GetCurrentLevelChests();
        if (available) EXPECT_TRUE(Model().ClaimLevelChest());
        return std::tuple(available, stretch.start, stretch.goal);
    };
    EXPECT_EQ(levelChests(6), std::tuple(true, 0, 5));
    EXPECT_EQ(levelChests(6), std::tuple(false, 5, 10));
    EXPECT_EQ(Model().ClaimLevelChest(), std::nullopt);
    EXPECT_EQ(levelChests(10), std::tuple(true, 5, 10));
    // Although 25 levels are past the milestone at 20, the chest for 10 to 20 is still given in
    // its turn.
    EXPECT_EQ(levelChests(25), std::tuple(true, 10, 20));
    // Past the last milestone the interval takes over, counted from the 25 completed levels and
    // not from 20: 25 + 10 = 35.
    EXPECT_EQ(levelChests(25), std::tuple(false, 25, 35));

    Player().currentStars = 45;
    std::vector<int> goals;
    // A claim spends the stars of its goal: 45 - 10 = 35, then 35 - 30 = 5. The assertion also
    // leaves the loop if a claim fails, which would otherwise repeat forever.
    while (Model().CheckStarChestAvailable()) {
        goals.push_back(Model().GetCurrentStarChestGoal());
        ASSERT_TRUE(Model().ClaimStarChest());
    }
    EXPECT_THAT(goals, ElementsAre(10, 30));
    EXPECT_EQ(Player().currentStars, 5);
    // With both milestones used up, the goal is the interval of 50, and the 5 stars left do not
    // reach it.
    EXPECT_EQ(Model().GetCurrentStarChestGoal(), 50);

    Data().piggy.value = 1400;
    DataManager::Transitioned().PiggyCoinsEarnedInLastLevel = 0;
    Local().AddPiggyValue(300);
    // 1400 + 300 would be 1700, so the bank stops at its cap of 1500, while the amount noted for
    // the last level stays the full 300.
    EXPECT_EQ(Data().piggy.value, 1500);
    EXPECT_EQ(DataManager::Transitioned().PiggyCoinsEarnedInLastLevel, 300);
}

}  // namespace
}  // namespace Game
