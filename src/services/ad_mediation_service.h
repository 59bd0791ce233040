// The outside service that fills ad units from many ad networks and puts the ads on screen.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Services {

enum class AdKind { Interstitial, Rewarded, Banner };

struct AdInfo {
    std::string unitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    // Of one impression, in US dollars.
    double revenue = 0;
};

struct AdError {
    std::string message;
    std::string networkMessage;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// Each event names the unit first. A show raises displayed, revenuePaid, perhaps clicked and rewardReceived, and then
// hidden; or displayFailed alone. The unit is no longer ready by then.
struct AdEvents {
    template <class... Details>
    using UnitEvent = Engine::Event<const std::string&, const Details&...>;

    UnitEvent<AdInfo> loaded;
    UnitEvent<AdError> loadFailed;
    UnitEvent<AdInfo> displayed;
    UnitEvent<AdError, AdInfo> displayFailed;
    UnitEvent<AdInfo> revenuePaid;
    UnitEvent<AdInfo> clicked;
    UnitEvent<AdReward, AdInfo> rewardReceived;
    UnitEvent<AdInfo> hidden;
    // A banner raises these two in place of displayed and hidden.
    UnitEvent<AdInfo> expanded;
    UnitEvent<AdInfo> collapsed;
};

class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    Engine::Event<>& Initialized() { return _initialized; }
    AdEvents& Events(AdKind kind) { return _events[static_cast<size_t>(kind)]; }

    // These two come before Initialize.
    virtual void SetTestDevices(std::span<const std::string> advertisingIds) = 0;
    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    virtual void Initialize() = 0;

    virtual void SetUnitParameter(AdKind kind, const std::string& unitId, std::string_view key,
                                  std::string_view value) = 0;

    // For interstitial and rewarded units. A load may be asked for during another load, or during a show.
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId) = 0;

    // The banner sits at the bottom centre, and starts hidden. Without one, the other three do nothing.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;

    // Opens the service's own diagnostic screen.
    virtual void ShowMediationDebugger() = 0;

private:
    Engine::Event<> _initialized;
    std::array<AdEvents, 3> _events;
};

}  // namespace Services
