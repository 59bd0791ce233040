/*
 * Builds the tests from the ABTests asset and keeps them in step with the remote configuration.
 * Creation registers every test, subscribes to the provider, then lets each test take its cached
 * value or default. Each later fetch walks the same list, so a test that was never registered
 * would get neither step.
 */
#include "game/config/ab_test_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "game/config/remote_config_value_provider.h"

namespace Game {

namespace {

using Engine::Json;

Json ReadAsset(std::string_view name) {
    const auto asset = Engine::Assets::LoadConfig<Json>(name);
    return asset ? *asset : Json();
}

}  // namespace

void ABTestManager::OnCreate() {
    PersistentMonoSingleton::OnCreate();
    RegisterTests();
    // The subscription is attempted only here, so the provider must already exist; without it the
    // tests stay on cached values and defaults.
    if (IRemoteConfigValueProvider::Exist()) {
        IRemoteConfigValueProvider::Global()->OnFetched().Add(this, &ABTestManager::OnRemoteConfigFetched);
    }
    for (IABTest* test : m_ABTests) {
        test->Init();
    }
}

void ABTestManager::RegisterTests() {
    const Json tests = ReadAsset("ABTests");
    Register(_enablePreviewBox, tests["EnablePreviewBox"]);
    Register(_enableSpawnRescueBoxAfterBoosters, tests["EnableSpawnRescueBoxAfterBoosters"]);
    Register(_specialOffersConfig, tests["SpecialOffersConfig"]);
    Register(_enableIapPacksABTestVersion, tests["EnableIapPacksABTestVersion"]);
    Register(_itemSprites, tests["ItemSprites"]);
    Register(_levelingConfig, tests["LevelingConfig"]);
    Register(_liveOpsOperation, tests["LiveOpsOperation"]);
    Register(_dailyRewards, tests["DailyRewards"]);
    Register(_levelChests, tests["LevelChests"]);
    Register(_starChests, tests["StarChests"]);
    Register(_onlineRewards, tests["OnlineRewards"]);
    Register(_freeRewards, tests["FreeRewards"]);
    Register(_collectionMilestones, tests["CollectionMilestones"]);
    Register(_raceRewards, tests["RaceRewards"]);
    Register(_lavaQuestRewards, tests["LavaQuestRewards"]);
    // Must follow Register, which assigns a whole new ABTest and so clears the amount flag.
    _lavaQuestRewards.MarkAsAmount();
    Register(_balancingConfig, tests["BalancingConfig"]);
    Register(_coinInOutConfig, tests["CoinInOutConfig"]);
    Register(_userSegment, tests["UserSegment"]);
}

template <class T>
void ABTestManager::Register(ABTest<T>& test, const Json& authored) {
    const Json* asset = authored.Find("defaultAsset");
    // A named asset supplies its whole content as the default and wins over an inline "default".
    const Json value = asset != nullptr ? ReadAsset(asset->AsString()) : authored["default"];
    test = ABTest<T>(authored["key"].AsString(), authored["enable"].AsBool());
    // The default takes the same text route as a server value: an authored 500 becomes "500", then
    // is parsed and checked.
    test.ImportDefaultFromString(value.ToString());
    m_ABTests.push_back(&test);
}

void ABTestManager::OnRemoteConfigFetched() {
    for (IABTest* test : m_ABTests) {
        if (test->Enable()) {
            test->Fetch();
        } else {
            test->ResetDefaults();
        }
    }
}

}  // namespace Game
