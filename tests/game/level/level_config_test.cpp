/*
 * Checks which data the configuration hands out once its loading has run to the end. Asset
 * overrides and remote values have to be in place before Start, because the loading begins there.
 * After that the tests change the player's rating or current level and ask again, since curves and
 * pictures are looked up at the moment of the call.
 */
#include "engine/assets/assets.h"
#include "game/level/config/config_data_manager.h"
#include "support/analytics_fixture.h"

namespace Game {
namespace {

class LevelConfig : public Testing::AnalyticsFixture {
protected:
    // The task is kept in a local so that it outlives the loading, which goes on while RunUntil
    // waits.
    void Start(std::string_view remote) {
        Launch(remote);
        const Engine::Task<> loading = Config().InitializeAsync();
        ASSERT_TRUE(Testing::RunUntil([&] { return loading.IsDone(); }));
    }

    static ConfigDataManager& Config() { return DataManager::Config(); }
    static std::shared_ptr<const LevelDifficultConfig> Curve(int level) {
        return Config().GetLevelDifficultAsync(level).Result();
    }
};

TEST_F(LevelConfig, ARatingOutsideEveryBandFallsBackToTheLevelsCurveAndThenToTheEmptyOne) {
    Engine::Assets::OverrideText("config/levels/LevelCurves", R"({"items": [
        {"name": "Level 5", "difficultType": "Easy"}, {"name": "Level 6", "difficultType": "Hard"}]})");
    Engine::Assets::OverrideText("config/levels/LevelDifficultConfigDynamicCollection_Default", R"({"items": [
        {"minRating": 0, "maxRating": 1200}, {"minRating": 1200, "maxRating": 1600}]})");
    Start(R"({"json_dynamic_difficulty_feature": {"enable": true}})");
    // With no deficit, the rating set below is the one that the bands are compared with.
    Player().levelRatingDeficit = 0;

    // A band holds its lower end but not its upper one, so 1200 belongs to the second. Level 5
    // keeps its own curve even so, while level 6 takes the band.
    Player().skillRating.rating = 1200;
    EXPECT_EQ(Curve(5)->DifficultTypeString(), "Easy");
    EXPECT_EQ(Curve(6)->DifficultTypeString(), "1200 - 1600");
    // 1600 is past the last band, so level 6 falls back to its own curve. Level 7 has none and
    // gets the empty one.
    Player().skillRating.rating = 1600;
    EXPECT_EQ(Curve(6)->DifficultTypeString(), "Hard");
    EXPECT_EQ(Curve(7)->GetCurrentConfig(0), (DifficultConfig{0, 0, 3}));
}

TEST_F(LevelConfig, RemoteValuesChooseTheAssetsAndABadOneLeavesTheDefault) {
    // The last value is a string that is no valid JSON. It costs one logged error and leaves the
    // feature off, while the other values still apply.
    Start(R"({"ab_leveling": {"levelSetID": "1_5_optimize"}, "ab_item_sprites": {"enableFixedItemSprites": false},
              "json_diff_curve_Exp_ABT": {"levelItemCaps": [{"level": 12, "maxItemCount": 60}]},
              "json_dynamic_difficulty_feature": "{enable"})");
    EXPECT_EQ(Config().LevelOrderConfig()->name, "LevelOrderDefinitionMovingEarly");
    EXPECT_EQ(Config().ItemSpriteConfig()->GetSpriteWithID(1, {}).color, eColorType::Brown);
    EXPECT_EQ(Config().LevelDiffCurveExpABT().GetLevelItemCap(12), 60);
    // A level without an entry of its own has a cap of -1.
    EXPECT_EQ(Config().LevelDiffCurveExpABT().GetLevelItemCap(13), -1);
    EXPECT_FALSE(Config().DynamicDifficultyFeatureConfig().enable);
    EXPECT_EQ(log.Count("Error parsing remote config: "), 1);
}

TEST_F(LevelConfig, EarlyLevelsHaveFixedPicturesAndLaterOnesDrawDistinctOnes) {
    Start("{}");
    const ISpriteItemProvider& pictures = *Config().ItemSpriteConfig();
    Local().SetCurrentLevel(44);
    std::vector<Engine::Sprite> used{pictures.GetSpriteWithID(1, {}).sprite};
    // Up to level 44 the picture follows from the ID alone, even when it is already in use.
    EXPECT_EQ(pictures.GetSpriteWithID(1, used).sprite, used[0]);
    EXPECT_FALSE(pictures.GetSpriteWithID(999, {}).sprite);

    Local().SetCurrentLevel(45);
    // Each round adds one new picture to the first, so fourteen are drawn.
    while (used.size() < 15) {
        const ColoredSprite drawn = pictures.GetSpriteWithID(1, used);
        ASSERT_TRUE(drawn.sprite);
        EXPECT_THAT(used, testing::Not(testing::Contains(drawn.sprite)));
        EXPECT_TRUE(Config().BoxColorConfig()->GetBoxSpritesFromColor(drawn.color).lidSprite);
        used.push_back(drawn.sprite);
    }

    // A pool whose only picture is taken gives up with one log entry and returns an empty sprite.
    const ColoredSprite only[] = {{.sprite = used[0]}};
    EXPECT_FALSE(ItemPoolConfigAsset(only).GetSpriteWithID(1, used).sprite);
    EXPECT_EQ(log.Count("looped too many times"), 1);
}

}  // namespace
}  // namespace Game
