// The ad service the start scene carries. It waits for the remote values, reads which provider to use and its unit ids,
// and falls back on the units of the AdConfigMax settings when the remote values bring none. Beside it stand two
// services with a fixed provider.
#pragma once

#include <memory>
#include <optional>

#include "engine/task/task.h"
#include "sdk/ad_providers/ad_data.h"
#include "sdk/core/ad_service_base.h"
#include "sdk/core/ad_static.h"

namespace Nobrin::Advertisement::Max {

class NobrinAd_MaxMaster final : public AdServiceBase {
public:
    // Null while the settings are missing.
    AdConfigMax* Config = nullptr;
    EAdProvider AdProviderType = EAdProvider::Default;
    std::optional<AdData> Data;

    // Chooses once, after the remote values have come or 20 s have passed.
    void Init() override;
    IAdProvider* Provider() const override { return _provider.get(); }

    // The provider named by a text: a member name in exact case, or its number. None for anything else.
    static std::optional<EAdProvider> ParseProvider(std::string_view text);

private:
    Engine::Task<> Select();

    std::unique_ptr<IAdProvider> _provider;
};

class AdService_MaxDefault final : public AdServiceBase {
public:
    void Init() override;
    IAdProvider* Provider() const override { return _provider.get(); }

private:
    std::unique_ptr<IAdProvider> _provider;
};

// Its provider gets no configuration, and so stops at its first step.
class AdService_MaxBidfloorSuper final : public AdServiceBase {
public:
    void Init() override;
    IAdProvider* Provider() const override { return _provider.get(); }

private:
    std::unique_ptr<IAdProvider> _provider;
};

}  // namespace Nobrin::Advertisement::Max
