// Every remotely tunable value of the game: `ABTestManager::Instance().CoinInOutConfig().Value()->revivePrice`. Keys
// and defaults are in assets/config/ABTests.json. To follow the server it must wake after the analytics object.
#pragma once

#include <string_view>
#include <vector>

#include "framework/common/singleton/halvern.h"
#include "game/config/ab_test.h"
#include "game/config/remote/balancing_config.h"
#include "game/config/remote/level_set_configs.h"
#include "game/config/remote/live_ops_operation_config.h"
#include "game/config/remote/monet_config.h"
#include "game/config/remote/reward_remote_config.h"
#include "game/config/remote/special_offers_config.h"
#include "game/config/remote/user_segment_remote_config.h"

namespace Engine {
// A declaration is enough, as this header only takes Json by reference.
class Json;
}

namespace Game {

// Owns every test by value and hands out references to them. Callers should read Value() again
// when they want the latest setting, because a fetch replaces the held value and not the contents
// of a record already handed out.
class ABTestManager final : public Halvern::Common::PersistentMonoSingleton<ABTestManager> {
public:
    ABTest<bool>& EnablePreviewBox() { return _enablePreviewBox; }
    ABTest<bool>& EnableSpawnRescueBoxAfterBoosters() { return _enableSpawnRescueBoxAfterBoosters; }
    // The type needs its Game:: prefix because the method of the same name hides it inside the
    // class. The same goes for LevelingConfig and BalancingConfig.
    ABTest<Game::SpecialOffersConfig>& SpecialOffersConfig() { return _specialOffersConfig; }
    ABTest<bool>& EnableIapPacksABTestVersion() { return _enableIapPacksABTestVersion; }
    ABTest<ItemSpritesConfig>& ItemSprites() { return _itemSprites; }
    ABTest<Game::LevelingConfig>& LevelingConfig() { return _levelingConfig; }
    ABTest<LiveOpsOperationConfigCollection>& LiveOpsOperation() { return _liveOpsOperation; }
    ABTest<DailyRewardRemoteConfig>& DailyRewards() { return _dailyRewards; }
    // Level chests, star chests and free rewards share one record type, but each has its own key,
    // switch and default.
    ABTest<RandomRewardRemoteConfig>& LevelChests() { return _levelChests; }
    ABTest<RandomRewardRemoteConfig>& StarChests() { return _starChests; }
    ABTest<OnlineRewardRemoteConfig>& OnlineRewards() { return _onlineRewards; }
    // What the shop gives for watching an ad.
    ABTest<RandomRewardRemoteConfig>& FreeRewards() { return _freeRewards; }
    ABTest<CollectionMilestoneRemoteConfig>& CollectionMilestones() { return _collectionMilestones; }
    ABTest<RaceRewardRemoteConfig>& RaceRewards() { return _raceRewards; }
    // The grand prize of the win-streak race, in coins.
    ABTest<int32_t>& LavaQuestRewards() { return _lavaQuestRewards; }
    ABTest<Game::BalancingConfig>& BalancingConfig() { return _balancingConfig; }
    ABTest<MonetConfig>& CoinInOutConfig() { return _coinInOutConfig; }
    ABTest<UserSegmentRemoteConfig>& UserSegment() { return _userSegment; }

private:
    // Registers first, since Init needs the keys and defaults that registration puts in place.
    void OnCreate() override;
    void RegisterTests();
    // Defined in the .cpp file, which is enough because only RegisterTests calls it.
    template <class T>
    void Register(ABTest<T>& test, const Engine::Json& authored);
    // Enabled tests fetch; disabled ones go back to their defaults.
    void OnRemoteConfigFetched();

    // Non-owning pointers to the members below, in registration order. They stay valid because
    // Register assigns into a member without moving it. Registering a test twice would list it
    // twice.
    std::vector<IABTest*> m_ABTests;

    // Until RegisterTests runs, each of these has an empty key, is disabled and answers a blank
    // value. A new test needs a member here, an accessor and a Register call.
    ABTest<bool> _enablePreviewBox;
    ABTest<bool> _enableSpawnRescueBoxAfterBoosters;
    ABTest<Game::SpecialOffersConfig> _specialOffersConfig;
    ABTest<bool> _enableIapPacksABTestVersion;
    ABTest<ItemSpritesConfig> _itemSprites;
    ABTest<Game::LevelingConfig> _levelingConfig;
    ABTest<LiveOpsOperationConfigCollection> _liveOpsOperation;
    ABTest<DailyRewardRemoteConfig> _dailyRewards;
    ABTest<RandomRewardRemoteConfig> _levelChests;
    ABTest<RandomRewardRemoteConfig> _starChests;
    ABTest<OnlineRewardRemoteConfig> _onlineRewards;
    ABTest<RandomRewardRemoteConfig> _freeRewards;
    ABTest<CollectionMilestoneRemoteConfig> _collectionMilestones;
    ABTest<RaceRewardRemoteConfig> _raceRewards;
    // The only test marked as an amount, so the only plain number here whose bounds are checked.
    ABTest<int32_t> _lavaQuestRewards;
    ABTest<Game::BalancingConfig> _balancingConfig;
    ABTest<MonetConfig> _coinInOutConfig;
    ABTest<UserSegmentRemoteConfig> _userSegment;
};

}  // namespace Game
