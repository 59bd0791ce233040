/*
 * Loads the level configurations at start-up and picks a difficulty curve for each level on
 * request. InitializeAsync reads the curve definition, waits a limited time for the remote values,
 * and only then chooses the level order and the goods' pictures by the experiment settings and
 * parses the two remote records. A required configuration that cannot be read throws out of
 * start-up, while a missing remote record leaves its default in force. GetLevelDifficultAsync
 * later consults those records and the local save.
 */
#include "game/level/config/config_data_manager.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite_json.h"
#include "game/board/items/goods_item.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/tracking/firebase_manager.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kRemoteWaitSeconds = 5;
constexpr int kFirstDynamicLevel = 6;

constexpr char kOptimizedLevelSet[] = "1_5_Optimize";
constexpr char kOptimizedOrderKey[] = "LevelOrderDefinition_Optimize_1_5";
constexpr char kFixedSpritesKey[] = "FixedIDSpriteConfig 0";
constexpr char kSpritePoolKey[] = "ItemSpritePool AiGen_250725";
constexpr char kLevelCurvesKey[] = "LevelCurves";
constexpr char kBandCurvesKey[] = "LevelDifficultConfigDynamicCollection_Default";

// Gives null when there is nothing to load, for callers that have a fallback; Require is for those
// that have none.
template <class T>
std::shared_ptr<const T> Find(const std::string& key) {
    return Assets::LoadConfig<T>("levels/" + key);
}

template <class T>
std::shared_ptr<const T> Require(const std::string& key) {
    auto config = Find<T>(key);
    if (!config) throw std::runtime_error(Format("The configuration '{0}' cannot be read.", key));
    return config;
}

// Both tables are made from the one list of goods.
template <class Provider>
std::shared_ptr<const Provider> MakeSpriteProvider(const char* key) {
    const auto goods = Assets::LoadConfig<std::vector<ColoredSprite>>("goods");
    if (!goods) throw std::runtime_error("The list of goods cannot be read.");
    auto provider = std::make_shared<Provider>(*goods);
    provider->name = key;
    return provider;
}

// Empty text means that no value was set and is passed over silently; text that does not parse is
// logged. Both give an empty optional, and the getters then return the default.
template <class T>
std::optional<T> ParseRemote(const std::string& text) {
    if (text.empty()) return {};
    std::string error;
    auto record = ParseJson<T>(text, &error);
    if (!record) Log::Error("Error parsing remote config: {}", error);
    return record;
}

Task<> WaitForRemoteValues() {
    // Sums frame times, so the limit is checked once a frame: at a steady 0.5 s a frame it waits
    // 11 frames, the last one begun at exactly 5 s.
    for (float waited = 0; waited <= kRemoteWaitSeconds; waited += Time::Delta()) {
        const auto remote = FirebaseManager::Instance();
        // Without a manager no values can arrive, so the wait ends at once.
        if (!remote || remote->IsDataFetched()) break;
        co_await NextFrame();
    }
}

std::shared_ptr<const LevelDifficultConfig> FindBandCurve(double rating) {
    const auto bands = Find<LevelDifficultConfigDynamicCollection>(kBandCurvesKey);
    const LevelDifficultConfig* curve = bands ? bands->GetDifficultConfig(rating) : nullptr;
    if (curve == nullptr) return nullptr;
    // Points at the one curve but shares ownership of the whole collection, so the curve stays
    // valid for as long as the caller holds it.
    return {bands, curve};
}

std::shared_ptr<const LevelDifficultConfig> OwnCurve(int level) {
    const std::string name = Format("Level {0}", level);
    if (const auto curves = Find<LevelCurves>(kLevelCurvesKey)) {
        const auto curve = std::ranges::find(curves->items, name, &LevelDifficultConfig::name);
        // Shares ownership of the whole list, as in FindBandCurve.
        if (curve != curves->items.end()) return {curves, &*curve};
    }
    Log::Warning("There is no difficulty curve named '{}'.", name);
    // An empty default curve stands in, which keeps the promise that callers never get null.
    return std::make_shared<LevelDifficultConfig>();
}

}  // namespace

Task<> ConfigDataManager::InitializeAsync() {
    LoadLevelDiffCurveDefnition();
    co_await WaitForRemoteValues();
    LoadLevelOrderConfig();
    LoadLevelSpritesConfig();
    LoadRemoteLevelDiffCurveExpABTConfig();
    LoadDynamicDifficultyFeatureConfig();
}

Task<std::shared_ptr<const LevelDifficultConfig>> ConfigDataManager::GetLevelDifficultAsync(int level) {
    // Level 5 keeps its own curve even with the feature on; from level 6 the rating decides. A
    // rating outside every band, or a missing collection, falls through to the level's own curve.
    if (DynamicDifficultyFeatureConfig().enable && level >= kFirstDynamicLevel) {
        // Ratings drift far, and the level must start even when one has left every band.
        if (auto curve = FindBandCurve(DataManager::Local().NextLevelRating())) co_return curve;
    }
    co_return OwnCurve(level);
}

const LevelDiffCurveExpABT& ConfigDataManager::LevelDiffCurveExpABT() const {
    // The choice is made on each call, so a reader that comes before start-up has finished gets
    // the default.
    const auto& remote = _cachedLevelDiffCurveExpABTRemoteConfig;
    return remote ? *remote : _defaultLevelDiffCurveExpABTConfig;
}

// The default has the feature off, so without a readable remote record every level uses its own
// curve.
const DynamicDifficultyFeatureConfig& ConfigDataManager::DynamicDifficultyFeatureConfig() const {
    const auto& remote = _cachedDynamicDifficultyFeatureConfig;
    return remote ? *remote : _defaultDynamicDifficultyFeatureConfig;
}

void ConfigDataManager::LoadLevelDiffCurveDefnition() {
    _curveDefinition = Require<Game::LevelDifficultTypeCurveDefinition>(Constant::ASSET_DIFFICULT_CURVE_DEFINITION);
}

void ConfigDataManager::LoadLevelOrderConfig() {
    // Only an exact match selects the optimized order; any other level set gets the early one.
    const bool optimized = ABTestManager::Instance().LevelingConfig().Value()->levelSetID == kOptimizedLevelSet;
    _levelOrderConfig =
        Require<LevelOrderDefinition>(optimized ? kOptimizedOrderKey : Constant::ASSET_LEVEL_ORDER_CONFIG_Move_EARLY);
}

void ConfigDataManager::LoadLevelSpritesConfig() {
    // Both kinds sit behind ISpriteItemProvider, so readers of ItemSpriteConfig need not know
    // which was chosen. The table keeps each picture's colour, and the pool does not.
    if (ABTestManager::Instance().ItemSprites().Value()->enableFixedItemSprites) {
        _itemSpriteConfig = MakeSpriteProvider<ItemFixedIDConfigAsset>(kFixedSpritesKey);
    } else {
        _itemSpriteConfig = MakeSpriteProvider<ItemPoolConfigAsset>(kSpritePoolKey);
    }
    GoodsItem::ITEM_IN_SHELF_SCALE = 1;
    _boxColorConfig = Require<BoxColorConfigAsset>(Constant::ASSET_ID_BOX_COLOR_CONFIG);
}

void ConfigDataManager::LoadRemoteLevelDiffCurveExpABTConfig() {
    // With no manager the cached record stays empty.
    if (const auto remote = FirebaseManager::Instance()) {
        _cachedLevelDiffCurveExpABTRemoteConfig =
            ParseRemote<Game::LevelDiffCurveExpABT>(remote->JsonDiffCurveExpABT());
    }
}

void ConfigDataManager::LoadDynamicDifficultyFeatureConfig() {
    if (const auto remote = FirebaseManager::Instance()) {
        _cachedDynamicDifficultyFeatureConfig =
            ParseRemote<Game::DynamicDifficultyFeatureConfig>(remote->JsonDynamicDifficultyFeature());
    }
}

}  // namespace Game
