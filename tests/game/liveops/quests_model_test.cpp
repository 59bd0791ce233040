/*
 * Checks the weekly collection: items add up, milestones are claimed in turn, and
 * ValidateCollection replaces the week once its end has come. Claiming subtracts a milestone's
 * need from the items and keeps the rest for the next one. The week is counted in UTC, so the
 * tests set the UTC clock directly.
 */
#include "game/liveops/collection/quests_model.h"

#include <gmock/gmock.h>

#include "game/config/ab_test_manager.h"
#include "support/saved_game.h"

namespace Game {
namespace {

// The coins paid equal the milestone's number, so the total shows which rows were paid.
CollectionMilestoneConfig Milestone(int milestone, int requiredNumber) {
    CollectionMilestoneConfig row;
    row.type = IDs::RwType::r_Currency;
    row.id = IDs::c_Coin;
    row.value = float(milestone);
    row.milestone = milestone;
    row.requiredNumber = requiredNumber;
    return row;
}

class CollectionWeek : public Testing::SavedGame {
protected:
    CollectionWeek() {
        Launch();
        Player().CurrentLevel = 40;
    }

    static QuestsModel& Model() { return Local().QuestsModel(); }
    static CollectionData& Week() { return Model().Data().collection; }
};

TEST_F(CollectionWeek, MilestonesTakeTheirNeedsInTurnAndItemsCarryOver) {
    // Milestone 2 has two rows, whose needs add up to 4 + 6 = 10.
    ABTestManager::Instance().CollectionMilestones().Value()->configs = {Milestone(1, 5), Milestone(2, 4),
                                                                         Milestone(2, 6), Milestone(3, 20)};
    const auto progress = [] {
        const auto [collected, needed] = Model().GetCollectionProgress();
        return std::pair(collected, needed);
    };
    Model().AddCollectionItem(4);
    // Shows the progress as it stood before the last 3 items: 4 - 3 = 1 of 5.
    EXPECT_EQ(Model().GetFakeCollectionProgress(3), (CollectionProgress{1, 5}));
    EXPECT_EQ(Model().ClaimCollectionReward(), std::nullopt);
    Model().AddCollectionItem(8);
    EXPECT_EQ(progress(), std::pair(12, 5));

    const int coins = Local().CurrentCoins();
    EXPECT_TRUE(Model().ClaimCollectionReward());
    // 12 items less the 5 spent leave 7 towards milestone 2. With 23 more there are 30, and paying
    // 10 leaves 20, just enough for milestone 3.
    EXPECT_EQ(progress(), std::pair(7, 10));
    Model().AddCollectionItem(23);
    EXPECT_TRUE(Model().ClaimCollectionReward());
    EXPECT_EQ(progress(), std::pair(20, 20));
    EXPECT_TRUE(Model().ClaimCollectionReward());
    // The first row of milestone 2 alone is paid.
    EXPECT_EQ(Local().CurrentCoins(), coins + 1 + 2 + 3);
    EXPECT_TRUE(Week().end);
    // After the last milestone the progress reads 0 of 1, so the bar is empty and its need is
    // never zero.
    EXPECT_EQ(progress(), std::pair(0, 1));
    EXPECT_EQ(Model().ClaimCollectionReward(), std::nullopt);
}

TEST_F(CollectionWeek, AWeekEndsAtTheFirstSecondOfMonday) {
    EXPECT_EQ(Week().endTime, 1773014400);
    Model().AddCollectionItem(3);
    const int attempts = Player().GetLiveOpsAttemptNumber(LiveOpsType::Collection);

    // The last second still belongs to the old week. The attempt number read above must rise by
    // one over both checks, so this one may not count.
    clock->SetUtcNow({2026, 3, 8, 23, 59, 59});
    Model().ValidateCollection();
    EXPECT_EQ(Week().itemCount, 3);

    clock->SetUtcNow({2026, 3, 9});
    Model().ValidateCollection();
    EXPECT_EQ(Week().itemCount, 0);
    EXPECT_EQ(Week().milestone, 1);
    EXPECT_EQ(Week().endTime, 1773619200);
    EXPECT_EQ(Player().GetLiveOpsAttemptNumber(LiveOpsType::Collection), attempts + 1);

    // Week 14 of 2026, with six icons.
    clock->SetUtcNow({2026, 4, 1});
    Model().ValidateCollection();
    // The icon follows from the week number: 14 modulo 6 is 2.
    EXPECT_EQ(Week().itemIdx, 2);
}

}  // namespace
}  // namespace Game
