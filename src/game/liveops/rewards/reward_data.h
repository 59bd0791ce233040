// The saved state of the daily and online rewards, the chests and the piggy bank.
#pragma once

#include <array>
#include <vector>

#include <boost/describe.hpp>

#include "framework/data/store/j_object_data.h"

namespace Game {

class RewardData final : public Quendel::JObjectRecord<RewardData> {
public:
    struct DailyReward {
        // The session's count of days at the last claim.
        int dayClaimed = 0;
        // How many have been claimed in all.
        int days = 0;
        // Of the last claim.
        int group = 0;
    };

    struct PiggyBank {
        int value = 0;
    };

    // Its countdowns are in seconds of play.
    struct OnlineReward {
        // The highest ad slot claimed in this cycle; 0 for none.
        int lastRwIdx = 0;
        std::array<int, 3> countdowns{};

        // Until every slot is open again.
        int Countdown() const { return countdowns[0]; }
        void SetCountdown(int seconds) { countdowns[0] = seconds; }
        int CountdownFree() const { return countdowns[1]; }
        void SetCountdownFree(int seconds) { countdowns[1] = seconds; }
        int CountdownAd() const { return countdowns[2]; }
        void SetCountdownAd(int seconds) { countdowns[2] = seconds; }

        // Starts a new cycle.
        void Reset();
    };

    DailyReward dailyRw;
    // The completed level at each claim.
    std::vector<int> levelChestsClaimed;
    // The goal of each claim.
    std::vector<int> starChestsClaimed;
    PiggyBank piggy;
    OnlineReward onlineRw;

    // Raises OnlineRewardChangedEvent when a countdown runs out.
    void UpdateOnlineRw(int elapsedSeconds);
};
BOOST_DESCRIBE_STRUCT(RewardData::DailyReward, (), (dayClaimed, days, group))
BOOST_DESCRIBE_STRUCT(RewardData::PiggyBank, (), (value))
BOOST_DESCRIBE_STRUCT(RewardData::OnlineReward, (), (lastRwIdx, countdowns))
BOOST_DESCRIBE_STRUCT(RewardData, (), (dailyRw, levelChestsClaimed, starChestsClaimed, piggy, onlineRw))

}  // namespace Game
