// What a player has made of every feature outlives a quit, a kill after a save, and days and weeks away, on the
// player's own calendar in any zone.
#include <limits>

#include <gmock/gmock.h>

#include "game/liveops/collection/quests_model.h"
#include "game/liveops/competition/competition_model.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/liveops/store/store_model.h"
#include "support/saved_game.h"
#include "support/time_zone.h"

namespace Game {
namespace {

using enum IDs::Offer;
using RaceState = RaceRoundData::State_;
using StreakState = WinStreakRaceData::State_;

constexpr int kDay = 86400;

// Everything that the player has earned or joined, as the records hold it.
struct Progress {
    int level, coins, lives, days, dailyClaims, onlineFree, piggy, stars, collected, raceRound, raceScore, streakScore;
    RaceState race;
    StreakState streak;
    std::vector<int> levelChests;
    int weeklyStartAt, weeklyEndAt;
    bool offerShows;

    bool operator==(const Progress&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Progress& p) {
        return out << "level " << p.level << ", coins " << p.coins << ", lives " << p.lives << ", days " << p.days
                   << ", daily " << p.dailyClaims << ", online " << p.onlineFree << ", piggy " << p.piggy << ", stars "
                   << p.stars << ", collected " << p.collected << ", race " << int(p.race) << " round " << p.raceRound
                   << " score " << p.raceScore << ", streak " << int(p.streak) << " score " << p.streakScore
                   << ", weekly " << p.weeklyStartAt << "-" << p.weeklyEndAt << " shows " << p.offerShows;
    }
};

class SavedProgress : public Testing::SavedGame, public testing::WithParamInterface<const char*> {
protected:
    static Progress Now() {
        const RewardData& rewards = Local().RewardModel().Data();
        const CompetitionData& competition = Local().CompetitionData();
        const OfferData* weekly = Local().StoreModel().GetOffer(OFFER_WEEKLY);
        return {.level = Local().RealCurrentLevel(),
                .coins = Local().CurrentCoins(),
                .lives = Local().CurrentLives(),
                .days = Local().SessionModel().Data().days,
                .dailyClaims = rewards.dailyRw.days,
                .onlineFree = rewards.onlineRw.CountdownFree(),
                .piggy = rewards.piggy.value,
                .stars = Player().currentStars,
                .collected = Local().QuestData().collection.itemCount,
                .raceRound = competition.race.round.id,
                .raceScore = competition.race.round.score,
                .streakScore = competition.winStreakRace.score,
                .race = competition.race.round.State(),
                .streak = competition.winStreakRace.State(),
                .levelChests = rewards.levelChestsClaimed,
                .weeklyStartAt = weekly ? weekly->startAt : 0,
                .weeklyEndAt = weekly ? weekly->endAt : 0,
                .offerShows = Local().StoreModel().IsOfferAvailable(OFFER_WEEKLY)};
    }

    // A week's play on Saturday: something of every feature.
    static void PlayALittleOfEverything() {
        Local().SetCurrentLevel(40);
        Local().AddCurrentCoins(500, "_home", "gift");
        Local().DeductLife(2, "_in_game", "_lose");
        RewardModel& rewards = Local().RewardModel();
        ASSERT_TRUE(rewards.ClaimDailyReward(*rewards.GetDailyRewards().value().today));
        rewards.ClaimOnlineReward(0);
        ASSERT_TRUE(rewards.CheckLevelChestAvailable());
        rewards.ClaimLevelChest();
        Local().AddPiggyValue(300);
        Local().AddStars(40);
        Local().AddCollectionPoints(5);
        Local().CompetitionModel().StartNewRound();
        Local().AddRacePoints(1);
        Local().CompetitionModel().StartNewWinStreakRace();
        Local().AddWinStreakRacePoints(true);
        Local().AddWinStreakRacePoints(true);
        Local().StoreModel().AutoActiveOffers();
    }
};

TEST_P(SavedProgress, OutlivesAQuitAKillAfterASaveAndTimeAway) {
    Testing::TimeZone zone(clock, GetParam());
    zone.SetLocalNow({2026, 3, 7, 12});
    Launch();
    PlayALittleOfEverything();
    Play(1);
    const Progress saturday = Now();
    EXPECT_EQ(saturday.race, RaceState::Racing);
    EXPECT_EQ(saturday.streak, StreakState::Competing);
    EXPECT_EQ(saturday.weeklyStartAt, 1772755200);
    EXPECT_TRUE(saturday.offerShows);

    Restart();
    EXPECT_EQ(Now(), saturday);

    // What the delayed save wrote is there after a kill; what came after it is not. The online countdown counts play,
    // so it may have moved on by a second since that save.
    Local().AddCurrentCoins(7, "_home", "gift");
    Play(3.5);
    const Progress saved = Now();
    EXPECT_EQ(saved.coins, saturday.coins + 7);
    Local().QuestsModel().AddCollectionItem(1);
    Kill();
    Launch();
    Progress expected = Now();
    EXPECT_LE(expected.onlineFree - saved.onlineFree, 1);
    expected.onlineFree = saved.onlineFree;
    EXPECT_EQ(expected, saved);

    expected = Now();
    // Two days on it is Monday: lives are back, the weekend offer and the race week are over, and the win-streak
    // race belongs to another day. The collection counts weeks in UTC, where it may still be Sunday.
    const bool collectionWeekEnds =
        Local().QuestData().collection.endTime <= clock->UtcNow().ToUnixSeconds() + 2 * kDay;
    Restart(2 * kDay);
    expected.lives = 5;
    expected.days = 2;
    expected.race = RaceState::None;
    expected.raceRound = expected.raceScore = 0;
    expected.streak = StreakState::None;
    expected.streakScore = 0;
    expected.offerShows = false;
    if (collectionWeekEnds) expected.collected = 0;
    EXPECT_EQ(Now(), expected);
    EXPECT_TRUE(Local().RewardModel().HasDailyReward());
    EXPECT_EQ(Local().SessionModel().Data().daysStreak, 1);

    // Three weeks later: one more day of play, whatever the gap, and a new collection week.
    Restart(21 * kDay);
    expected.days = 3;
    expected.collected = 0;
    EXPECT_EQ(Now(), expected);
    EXPECT_EQ(Local().CompetitionData().race.endAt - Local().CompetitionData().winStreakRace.startAt, 7 * kDay);

    // The weekend comes round again.
    Restart(5 * kDay);
    Local().StoreModel().AutoActiveOffers();
    EXPECT_EQ(Now().weeklyStartAt, 1772755200 + 28 * kDay);
    EXPECT_TRUE(Now().offerShows);
}

// A clock set to the year 9999 by mistake, then put right: the times that it gave could not be held in a timestamp.
using ClockFarAhead = SavedProgress;

TEST_F(ClockFarAhead, LeavesNoWindowStuckOnceItIsBack) {
    constexpr int kPastRange = std::numeric_limits<int32_t>::max();
    const auto load = [this] {
        Launch();
        Local().CompetitionModel().LoadRace();
        Local().CompetitionModel().LoadWinStreakRace();
        Local().StoreModel().AutoActiveOffers();
    };
    load();
    PlayALittleOfEverything();
    Close();
    const std::string offers = Stored("Store");

    clock->SetUtcNow({9999, 12, 31, 12});
    load();
    Local().AddCollectionPoints(3);
    Local().CompetitionModel().StartNewWinStreakRace();
    Local().AddWinStreakRacePoints(true);
    // While the clock stays that far ahead, the week and the day run on rather than starting again at each load, and
    // no offer window is opened that could never show.
    Restart();
    EXPECT_EQ(Local().QuestData().collection.itemCount, 3);
    EXPECT_EQ(Local().CompetitionData().winStreakRace.score, 1);
    Close();
    EXPECT_EQ(Stored("Store"), offers);

    // Back on Monday 9 March 2026. A save from before these ends were scheduled anew holds them too: a sale's window
    // of that time is over, so the pair takes its turns again.
    clock->SetUtcNow({2026, 3, 9, 12});
    Launch();
    OfferData* starter = Local().StoreModel().GetOffer(OFFER_BEGINNER);
    ASSERT_NE(starter, nullptr);
    starter->endAt = 1773057600 - 1;
    OfferData& sale = Local().StoreModel().Data().offers.emplace_back();
    sale.id = OFFER_BEGINNER_SALE_1;
    sale.startAt = sale.endAt = kPastRange;
    Close();
    load();
    EXPECT_EQ(Local().QuestData().collection.itemCount, 0);
    EXPECT_EQ(Local().QuestData().collection.endTime, 1773619200);
    EXPECT_EQ(Local().CompetitionData().race.endAt, 1773619200);
    EXPECT_EQ(Local().CompetitionData().winStreakRace.startAt, 1773014400);
    EXPECT_EQ(Local().CompetitionData().winStreakRace.score, 0);
    EXPECT_EQ(Local().StoreModel().GetOffer(OFFER_BEGINNER_SALE_1)->startAt, 1773057600);
    EXPECT_TRUE(Local().StoreModel().IsOfferAvailable(OFFER_BEGINNER_SALE_1));
    Close();
    for (const char* record : {"Quests", "Competition", "Store"}) {
        EXPECT_THAT(Stored(record), testing::Not(testing::HasSubstr(std::to_string(kPastRange)))) << record;
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, SavedProgress,
                         testing::Values("UTC", "America/New_York", "Europe/London", "Asia/Kolkata",
                                         "Pacific/Auckland"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, '/', '_');
                             return name;
                         });

}  // namespace
}  // namespace Game
