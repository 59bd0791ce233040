// Ad mediation that fills every unit with a simulated ad, shown on the host's screens. Loads and shows answer in a
// later frame; offline or failing, loads fail; failing, shows fail to display too, but offline an ad that is already
// loaded still shows. Without screens, each ad plays to its end.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/ad_mediation_service.h"
#include "services/local/ad_screens.h"
#include "services/local/stand_in.h"

namespace Services {

class LocalAdMediation final : public AdMediationService, public StandIn {
public:
    static constexpr std::string_view kNetworkName = "Local Network";

    void SetScreens(std::shared_ptr<AdScreens> screens) { _screens = std::move(screens); }
    // What a load of that unit brings, in dollars for one impression; none is a load with no fill. By default every
    // load fills, at a value drawn for it.
    std::function<std::optional<double>(AdKind kind, const std::string& unitId)> fill;

    void SetTestDevices(std::span<const std::string> advertisingIds) override;
    void SetExtraParameter(std::string_view key, std::string_view value) override;
    void Initialize() override;
    void SetUnitParameter(AdKind kind, const std::string& unitId, std::string_view key,
                          std::string_view value) override;

    void Load(AdKind kind, const std::string& unitId) override;
    bool IsReady(AdKind kind, const std::string& unitId) const override;
    void Show(AdKind kind, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;

    void ShowMediationDebugger() override;

    bool IsInitialized() const { return _initialized; }
    // From the show request until the ad has closed or failed to display.
    bool IsShowing() const { return _showing.has_value(); }
    bool IsBannerVisible() const { return _banner && _banner->visible; }
    const std::vector<std::string>& TestDevices() const { return _testDevices; }
    std::optional<std::string> ExtraParameter(std::string_view key) const;
    std::optional<std::string> UnitParameter(AdKind kind, const std::string& unitId, std::string_view key) const;

private:
    struct Unit {
        int loadRequests = 0;
        int pendingLoads = 0;
        std::optional<AdInfo> loaded;
        std::map<std::string, std::string, std::less<>> parameters;
    };
    struct Showing {
        AdKind kind;
        std::string unitId;
        AdInfo ad;
        bool displayed = false;
        bool rewarded = false;
    };
    struct Banner {
        std::string unitId;
        bool visible = false;
    };

    using Key = std::pair<AdKind, std::string>;
    Unit& UnitOf(AdKind kind, const std::string& unitId) { return _units[{kind, unitId}]; }
    AdInfo MakeAd(AdKind kind, const std::string& unitId, double revenue) const;
    void FinishLoad(AdKind kind, std::string unitId);
    void Display();
    void Reward();
    void Close(const AdViewing& viewing);
    void FailDisplay(AdKind kind, const std::string& unitId, AdError error);

    std::shared_ptr<AdScreens> _screens;
    bool _initialized = false;
    std::vector<std::string> _testDevices;
    std::map<std::string, std::string, std::less<>> _extraParameters;
    std::map<Key, Unit> _units;
    std::optional<Showing> _showing;
    std::optional<Banner> _banner;
};

}  // namespace Services
