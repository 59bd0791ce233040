/*
 * Runs the whole local save through launches, quits, kills and pauses against a simulated disk,
 * and checks both the stored text and what the game reads back. The fixture launches the game
 * before each test. Tests then change state through the local data manager, listen for the events
 * it sends, and restart when they need to see what survived. Several tests adjust shared config
 * values first, as the manager reads them while it works.
 */
#include <climits>
#include <functional>

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/ui/panel_events.h"
#include "game/config/ab_test_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_events.h"
#include "sdk/core/ad_gates.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using enum IDs::Booster;
using enum IDs::Currency;
using enum IDs::PowerUp;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class LocalData : public Testing::SavedGame {
protected:
    LocalData() { Launch(); }

    template <class Event>
    std::shared_ptr<std::vector<Event>> Listen() {
        // The listener holds its own share of the list, so an event that arrives after the test
        // has let go of it still has somewhere to go.
        auto heard = std::make_shared<std::vector<Event>>();
        Quendel::EventDispatcher::AddListener<Event>([heard](const Event& event) { heard->push_back(event); });
        return heard;
    }
};

TEST_F(LocalData, ANewPlayerIsStoredInTheAgreedForm) {
    // What the start-up itself adds is not the subject here.
    Player().liveOpsAttemptNumbers.clear();
    Player().currentUserSegmentGroupIndex = 0;
    Player().campaignId.clear();
    // The quit writes the records that the comparisons below read. Member names and their order
    // are part of the stored form, so renaming a field breaks this test and existing saves alike.
    Close();
    EXPECT_EQ(
        Stored("Player"),
        R"({"userName":"","live":5,"liveRegenTime":0,"infLiveTime":0,"infDurations":[],"CurrentCoins":0,)"
        R"("CurrentLevel":1,"rated":false,"iapIdsBought":[],"grantedTransactions":[],"paymentsToReport":[],"purchasesAsked":{},"noAds":false,)"
        R"("hasDoneTutorials":[],)"
        R"("hasDoneBoosterTutorials":[],"sessionCount":0,"reviveCount":0,"boosters":[],)"
        R"("powerUps":[],)"
        R"("currentStars":0,"currentUserSegmentGroupIndex":0,"lastIAPTimestamp":0,"noIAPLevels":0,)"
        R"("backlineViewUseAmount":0,"levelFinishTimes":[],"campaignId":"","avatar":0,"avatarFrame":0,)"
        R"("levelRatingDeficit":-400,)"
        R"("skillRating":{"rating":1500.0,"ratingDeviation":350.0,"ratingVolatility":0.06},)"
        R"("trackedScreenNames":[],"liveOpsAttemptNumbers":[],"winStreak":0})");
    EXPECT_EQ(Stored("Settings"), R"({"isMusicEnabled":true,"isSFXEnabled":true,"isVibrationEnabled":true})");
    // Only the beginning is compared, because the active time that follows depends on the run.
    EXPECT_THAT(Stored("SessionData"), HasSubstr(R"({"sessions":[1,1,1,1],"days":1,"daysStreak":1,"activeTime":)"));
    EXPECT_EQ(Stored("JObjectDB"),
              R"(["SessionData","Player","DailyReward","Settings","Quests","Competition","Store"])");
    EXPECT_EQ(Stored("DailyReward"),
              R"({"dailyRw":{"dayClaimed":0,"days":0,"group":0},"levelChestsClaimed":[],"starChestsClaimed":[],)"
              R"("piggy":{"value":0},"onlineRw":{"lastRwIdx":0,"countdowns":[0,0,0]}})");
    // The first week of the collection starts with the first load, on Monday next, UTC.
    EXPECT_EQ(Stored("Quests"),
              R"({"collection":{"itemCount":0,"itemIdx":4,"milestone":1,"endTime":1773014400,"end":false},)"
              R"("dailyQuest":{"tasks":[],"claimedRewards":[],"finishedTasks":[]}})");
    // The fields that the three competitions share. The race keeps them inside its round, while
    // the other two have them at the top level.
    const std::string clock = R"("startAt":0,"endAt":0,"score":0,"rank":0,"preRank":0,"state":0,"randomSeed":0,)";
    EXPECT_EQ(Stored("Competition"),
              R"({"race":{"endAt":0,"round":{)" + clock + R"("id":0,"goal":0,"finishAt":0,"avrTimePerLvl":0}},)" +
                  R"("weeklyContest":{)" + clock + R"("preRecord":{"i":"","n":"","s":0,"u":0,"a":[0,0],"c":""}},)" +
                  R"("winStreakRace":{)" + clock +
                  R"("newRoundCountdown":0.0,"goal":0,"processedScore":0,"step":0,"round":0,"completedTut":false}})");
    EXPECT_EQ(Stored("Store"), R"({"offers":[]})");
}

TEST_F(LocalData, AQuitKeepsEverythingAndAKillWhatWasSaved) {
    Local().AddCurrentCoins(120, "_home", "gift");
    Play(3.1);
    // After the same 3.1 seconds the coins survive the kill and the booster does not, so adding a
    // booster brings no save of its own in that time.
    Local().AddBooster(b_Magnet, 3, "gift");
    Play(3.1);
    Kill();
    Launch();
    EXPECT_EQ(Local().CurrentCoins(), 120);
    EXPECT_THAT(Player().boosters, testing::IsEmpty());

    Local().AddBooster(b_Magnet, 3, "gift");
    Local().SettingsModel().EnableMusic(false);
    Local().RecordLevelPlayResult(true, 30);
    // Level 0 comes back as 1 after the restart.
    Player().SetCurrentLevel(0);
    EXPECT_TRUE(Player().CheckCanTrackScreenName("home"));
    Restart();
    EXPECT_THAT(Stored("Player"), HasSubstr(R"("boosters":[{"k":2,"v":3}])"));
    EXPECT_FALSE(Local().SettingsModel().data->isMusicEnabled);
    EXPECT_EQ(Local().RealCurrentLevel(), 1);
    // The name was used up before the restart, and the list of tracked names is stored, so it may
    // not be tracked a second time.
    EXPECT_FALSE(Player().CheckCanTrackScreenName("home"));
    // The play results live in memory only and are gone after a restart, even a clean one.
    EXPECT_THAT(Player().levelPlayResults, testing::IsEmpty());
}

TEST_F(LocalData, ARecordWithMembersMissingKeepsTheirDefaults) {
    Kill();
    // An older save also kept the boosters whose unlock had been shown.
    disk->values["Player"] =
        std::string(R"({"CurrentCoins":7,"skillRating":{"rating":1600},"extra":1,"unlockedBoosters":[1,2],)"
                    R"("boosters":[{"k":2,"v":3}]})");
    Launch();
    // Members missing from the record keep their defaults, inside the nested rating too, where
    // just the rating itself was given. Unknown members are ignored.
    EXPECT_EQ(Local().CurrentCoins(), 7);
    EXPECT_EQ(Local().GetBoosters(b_Magnet), 3);
    EXPECT_EQ(Local().CurrentLives(), 5);
    EXPECT_EQ(Player().levelRatingDeficit, -400);
    EXPECT_EQ(Player().skillRating.rating, 1600);
    EXPECT_EQ(Player().skillRating.ratingDeviation, 350);
    EXPECT_EQ(Player().skillRating.ratingVolatility, 0.06);
}

TEST_F(LocalData, ASaveWithCoinsBelowZeroLoadsThemAsNone) {
    Kill();
    disk->values["Player"] = std::string(R"({"CurrentCoins":-50,"CurrentLevel":6})");
    Launch();
    EXPECT_EQ(Local().CurrentCoins(), 0);
    // Only the coins are corrected. The rest of the record loads as it was.
    EXPECT_EQ(Player().CurrentLevel, 6);
}

TEST_F(LocalData, ASecondManagerGivesWay) {
    const auto first = LocalDataManager::Instance();
    // Held as a Ref, which turns empty when its object is destroyed. A plain reference would
    // dangle after the frames below.
    const Engine::Ref second = Engine::Node::Create("Again").Add<LocalDataManager>();
    Play(0.1);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Local(), first.Get());
}

TEST_F(LocalData, TheAdServicesAskTheManagerWhetherAdsWereRemoved) {
    EXPECT_FALSE(Nobrin::RemoveAdsStatus::IsRemoveAds());
    Local().SetUpHasBoughtRemoveAds();
    EXPECT_TRUE(Nobrin::RemoveAdsStatus::IsRemoveAds());
}

TEST_F(LocalData, TheWalletStaysInRangeAndAnnouncesItsChanges) {
    const auto changes = Listen<CurrencyChangedEvent>();
    std::vector<std::tuple<IDs::Currency, int, bool>> signals;
    Local().CurrencyUpdated.Add(
        [&](IDs::Currency currency, int amount, bool isAdd) { signals.emplace_back(currency, amount, isAdd); });

    // Adding a negative amount changes nothing and is not announced.
    Local().AddCurrentCoins(-5, "_home", "a");
    Local().AddCurrentCoins(30, "_home", "b");
    // Taking 50 from 30 stops at 0. The event tells the real change, 30 to 0, but the signal
    // carries the 50 that was asked for.
    Local().DeductCurrentCoins(50, "_home", "c");
    // The event reports 6 lives although the count stays at its limit of 5, so listeners should
    // read the count from the manager.
    Local().AddLives(1, "_home", "d");
    EXPECT_THAT(*changes, ElementsAre(FieldsAre(c_Coin, 0, 30, "b"), FieldsAre(c_Coin, 30, 0, "c"),
                                      FieldsAre(c_Live, 5, 6, "d")));
    EXPECT_THAT(signals, ElementsAre(FieldsAre(c_Coin, 30, true), FieldsAre(c_Coin, 50, false)));
    EXPECT_EQ(Local().CurrentLives(), 5);

    Local().AddCurrentCoins(INT_MAX, "_home", "e");
    // The sum would overflow an int, so the balance stays at the maximum.
    Local().AddCurrentCoins(INT_MAX, "_home", "f");
    EXPECT_EQ(Local().CurrentCoins(), INT_MAX);
}

TEST_F(LocalData, TooFewCoinsAskForTheShop) {
    const auto pushes = Listen<Quendel::PushPanelEvent>();
    Player().CurrentCoins = 99;
    EXPECT_TRUE(Local().IsEnoughCoins(99));
    EXPECT_FALSE(Local().IsEnoughCoins(100));
    // Two questions but one push: the check that fails is the one that opens the shop.
    EXPECT_THAT(*pushes, ElementsAre(testing::Field(&Quendel::PushPanelEvent::panelType, "Game.ShopPanel")));
}

TEST_F(LocalData, OnlyAFirstReadGrantsTheFreeBoostersAndPowerUps) {
    // Must come before the first read of a power-up, which is when the free amount is granted.
    ABTestManager::Instance().BalancingConfig().Value()->unlockPowerUpFreeAmount = 4;
    const auto boosters = Listen<BoosterChangedEvent>();
    const auto powerUps = Listen<PowerUpChangedEvent>();

    EXPECT_EQ(Local().GetBoosters(b_Tray), 1);
    // Asking for 3 when there is 1 leaves 0. The next read stays at 0, because the free booster
    // was already granted, and the grant itself was not announced.
    Local().DeductBoosters(b_Tray, 3, "use");
    EXPECT_FALSE(Local().IsEnoughBoosters(b_Tray, 1));
    EXPECT_THAT(*boosters, ElementsAre(FieldsAre(b_Tray, 1, 0, "use")));

    Local().AddPowerUp(p_Hammer, 2, "gift");
    // Adding first counts as having the power-up, so the hammer gets no free 4 on top of its 2,
    // while the untouched wand does.
    EXPECT_EQ(Local().GetPowerUps(p_Hammer), 2);
    EXPECT_EQ(Local().GetPowerUps(p_Wand), 4);
    EXPECT_THAT(*powerUps, ElementsAre(FieldsAre(p_Hammer, 0, 2, "gift"), FieldsAre(p_Hammer, 0, 0, "gift")));
}

TEST_F(LocalData, LaterLevelsReuseTheLevelData) {
    // There are 170 levels of data, and repeats leave out the first. Past 170 the result is 2 +
    // (level - 2) % 169: for 400 that is 2 + 398 % 169 = 62. Level 0 counts as 1.
    const std::pair<int, int> cases[] = {{0, 1}, {170, 170}, {171, 2}, {340, 2}, {341, 3}, {400, 62}, {511, 4}};
    for (const auto& [level, data] : cases) {
        Local().SetCurrentLevel(level);
        EXPECT_EQ(Local().DataCurrentLevel(), data) << level;
    }
}

TEST_F(LocalData, KeepsTheFirstAttemptAndTheLastWin) {
    Local().RecordLevelPlayResult(false, 10);
    DataManager::Transitioned().AmountBoosterUsedInLevel = 2;
    Local().RecordLevelPlayResult(true, 20);
    Local().RecordLevelPlayResult(false, 30);
    // Holds the first attempt and the latest win. The failure after the win replaces neither, and
    // the win carries the 2 boosters set just before it.
    EXPECT_THAT(Player().levelPlayResults.at(1), FieldsAre(FieldsAre(false, 0, 0, 10), FieldsAre(true, 2, 0, 20)));
}

TEST_F(LocalData, CalmWinsRaiseTheNextLevelsRatingUpToALimit) {
    // A win with stress below 0.4 raises the deficit, from 300 to the limit of 400. A win at the
    // limit starts over at -400, and so does one with a stress of 0.4: four boosters, two revives,
    // or two boosters and a revive.
    const struct {
        int deficit, boosters, revives, next;
    } cases[] = {{300, 3, 0, 400}, {400, 0, 0, -400}, {0, 4, 0, -400}, {0, 0, 2, -400}, {0, 2, 1, -400}};
    for (const auto& [deficit, boosters, revives, next] : cases) {
        Player().levelRatingDeficit = deficit;
        Local().UpdateLevelRatingDeficit({true, boosters, revives, 60});
        EXPECT_EQ(Local().NextLevelRating(), 1500 + next) << boosters << " boosters, " << revives << " revives";
    }
}

TEST_F(LocalData, AveragesTheLastTenFinishTimes) {
    EXPECT_EQ(Player().GetAvrLevelFinishTime(), 60);
    for (const int seconds : {35, 50, 0, 61})
        Player().AddLevelFinishTime(seconds);
    // The 0 is left out: (35 + 50 + 61) / 3 is 48 in whole numbers, while dividing by four would
    // give 36. Before any time is recorded the average is 60.
    EXPECT_EQ(Player().GetAvrLevelFinishTime(), 48);
    for (int i = 0; i < 9; ++i)
        Player().AddLevelFinishTime(1);
    // The last ten are 61 and nine ones, so 70 / 10.
    EXPECT_EQ(Player().GetAvrLevelFinishTime(), 7);
}

TEST_F(LocalData, FeaturesFollowTheLevel) {
    const auto operations = ABTestManager::Instance().LiveOpsOperation().Value();
    operations->winStreak = {.enabled = true, .unlockLevel = 2};
    operations->lavaQuest = {.enabled = true, .unlockLevel = 3};
    // Still at level 1, below the unlock level, so this point is ignored. The count of 1 after the
    // second call proves it.
    Local().AddWinStreakPoint();
    EXPECT_FALSE(Local().IsPiggyAvailable());

    Local().SetCurrentLevel(2);
    Local().AddWinStreakPoint();
    EXPECT_EQ(Player().winStreak, 1);
    EXPECT_FALSE(Local().IsWinStreakRaceActive());
    EXPECT_TRUE(Local().IsPiggyAvailable());

    // Owning the piggy bank item closes the feature, whatever the level.
    Player().iapIdsBought.push_back(DataConfigCollection::Instance().GetShopItem("piggy_bank")->id);
    EXPECT_FALSE(Local().IsPiggyAvailable());
}

TEST_F(LocalData, ChoicesAnnounceOnlyAChange) {
    const auto avatars = Listen<AvatarChangedEvent>();
    const auto settings = Listen<SettingChangedEvent>();
    const auto levels = Listen<LevelChangedEvent>();
    // The second pass repeats the same choices, so one event of each kind must be heard in total.
    for (int i = 0; i < 2; ++i) {
        Local().PlayerModel().SetAvatar(3);
        Local().SettingsModel().EnableSFX(false);
        Local().SetCurrentLevel(7);
    }
    EXPECT_THAT(*avatars, ElementsAre(FieldsAre(3)));
    EXPECT_EQ(settings->size(), 1);
    EXPECT_EQ(levels->size(), 1);
}

// The player's choices ask for no save of their own, and wait for the next one: a pause that cannot write them leaves
// progress unsaved, which the quit then tells of. A run in which nothing was chosen loses nothing worth telling.
TEST_F(LocalData, ChoicesLeftToTheNextSaveAreProgress) {
    // The order of the rows matters: the last one is no change only because an earlier row has
    // already chosen avatar 3.
    const struct {
        const char* name;
        std::function<void()> choose;
        bool progress;
    } cases[] = {
        {"nothing", [] {}, false},
        {"music", [] { Local().SettingsModel().EnableMusic(false); }, true},
        {"sound", [] { Local().SettingsModel().EnableSFX(false); }, true},
        {"vibration", [] { Local().SettingsModel().SwitchVibration(false); }, true},
        {"avatar", [] { Local().PlayerModel().SetAvatar(3); }, true},
        {"frame", [] { Local().PlayerModel().SetAvatarFrame(2); }, true},
        {"the same avatar again", [] { Local().PlayerModel().SetAvatar(3); }, false},
    };
    for (const auto& [name, choose, progress] : cases) {
        SCOPED_TRACE(name);
        disk->failCommits = false;
        // Starts each row with nothing pending, so that a choice from the row before is not
        // counted again.
        ASSERT_TRUE(Local().SaveNow());
        disk->failCommits = true;
        choose();
        Play(1);
        // The pause attempts the save, which fails while the disk refuses commits.
        Away(60);
        // Confirms that a write was really tried and refused. Without that, a row that expects no
        // unsaved progress would prove nothing.
        ASSERT_TRUE(Engine::Prefs::LastFailure());
        EXPECT_EQ(Engine::Prefs::ProgressUnsaved(), progress);
    }
    // Once a save goes through, the choice is kept and nothing is owed.
    disk->failCommits = false;
    Away(1);
    EXPECT_FALSE(Engine::Prefs::ProgressUnsaved());
    Restart();
    EXPECT_EQ(Player().avatar, 3);
    EXPECT_FALSE(Local().SettingsModel().Data().isMusicEnabled);
}

}  // namespace
}  // namespace Game
