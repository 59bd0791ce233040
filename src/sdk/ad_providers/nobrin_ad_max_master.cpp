/*
 * Picks a provider from the remote values, builds it and starts it. Init takes the local settings
 * and launches Select, which waits for the remote values, settles the provider type, parses the
 * unit data and ends with the provider's own Init. Until Select has built a provider, Provider()
 * gives null, so callers must allow for that. The two fixed services at the end build theirs
 * directly in Init.
 */
#include "sdk/ad_providers/nobrin_ad_max_master.h"

#include "engine/core/enum_names.h"
#include "engine/core/json_binding.h"
#include "engine/storage/preferences.h"
#include "sdk/ad_providers/ad_max_bidfloor_super.h"
#include "sdk/ad_providers/ad_max_default.h"
#include "sdk/core/ad_debugger.h"
#include "sdk/remote_config/remote_config.h"

namespace Nobrin::Advertisement::Max {

std::optional<EAdProvider> NobrinAd_MaxMaster::ParseProvider(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return Engine::ParseEnum<EAdProvider>(text);
}

void NobrinAd_MaxMaster::Init() {
    Config = AdConfigMax::IsExist() ? AdConfigMax::Instance() : nullptr;
    StartFlow(Select());
}

Engine::Task<> NobrinAd_MaxMaster::Select() {
    // On this path no provider is made, and Provider() stays null.
    if (!RemoteConfigUtility::Exist()) {
        AdDebugger::LogError("Remote config is not exist.");
        co_return;
    }
    co_await RemoteConfigUtility::WaitForRemoteConfig();

    const std::string key(AdConst::AD_PROVIDER_KEY);
    // The stored choice is applied first and the remote one second, so the remote one wins; a text
    // that names no provider changes nothing. Stored "MaxBidfloorSuper" with remote "Default" ends
    // as Default.
    if (const auto stored = ParseProvider(Engine::Prefs::GetString(key, "Default"))) AdProviderType = *stored;
    if (const auto remote = ParseProvider(RemoteConfigUtility::GetRemoteConfigData(key, ""))) AdProviderType = *remote;

    const std::string rawData = RemoteConfigUtility::GetRemoteConfigData(AdConst::AD_DATA_KEY, "");
    if (rawData.empty()) {
        AdDebugger::LogError("Raw data is empty or null.");
    } else {
        std::string error;
        // Text that cannot be parsed leaves Data empty, and so leads to the same fallback as a
        // missing value.
        Data = Engine::ParseJson<AdData>(rawData, &error);
        if (!Data) AdDebugger::LogError("Failed to parse raw data: " + error);
    }

    if (Data) {
        if (AdProviderType == EAdProvider::MaxBidfloorSuper) {
            auto provider = std::make_unique<AdMaxBidfloorSuper>();
            provider->Configure(Data->BidfloorConfig);
            _provider = std::move(provider);
        } else {
            _provider = std::make_unique<AdMaxDefault>(Data->DefaultAdUnitData);
        }
    } else if (Config == nullptr) {
        AdDebugger::LogError("Failed to init ad");
        co_return;
    } else {
        // The fallback units go to the simpler provider, whatever AdProviderType says.
        _provider = std::make_unique<AdMaxDefault>(Config->Fallback());
    }
    _provider->Init();
}

void AdService_MaxDefault::Init() {
    const AdUnitData data = AdConfig_MaxDefault::IsExist() ? AdConfig_MaxDefault::Instance()->UnitData() : AdUnitData();
    _provider = std::make_unique<AdMaxDefault>(data);
    _provider->Init();
}

void AdService_MaxBidfloorSuper::Init() {
    _provider = std::make_unique<AdMaxBidfloorSuper>();
    _provider->Init();
}

}  // namespace Nobrin::Advertisement::Max
