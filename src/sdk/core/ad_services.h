// The smaller services of the ad layer, found through the global locator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/ad_format.h"
#include "sdk/core/locator/global_service.h"

namespace Nobrin {

namespace Advertisement::Max {
class AdUnit;
}

// Whether any fullscreen ad is on screen.
class IAdFullScreenShowingState : public IGlobalService<IAdFullScreenShowingState> {
public:
    virtual bool IsShowing() const = 0;
};

// The remote list of bidding placement ids that decides whether an impression of that network also counts as shown.
class IAdmobBiddingIdsProvider : public IGlobalService<IAdmobBiddingIdsProvider> {
public:
    virtual std::vector<std::string> Ids() = 0;
    virtual bool ContainsId(std::string_view id) = 0;
};

// The floor of each bid-floor unit.
class IAdEcpmProvider : public IGlobalService<IAdEcpmProvider> {
public:
    virtual double GetEcpm(std::string_view adUnitId) const = 0;
};

class IAdShowFailNotReadyTracking : public IGlobalService<IAdShowFailNotReadyTracking> {
public:
    virtual void Track(std::string_view position, EAdFormat format) = 0;
};

class IAdVisualizer : public IGlobalService<IAdVisualizer> {
public:
    virtual void Show() = 0;
};

// For the debug panel: the units of the running provider, in its order.
class IDebuggerInterstitialProvider : public IGlobalService<IDebuggerInterstitialProvider> {
public:
    virtual std::vector<Advertisement::Max::AdUnit*> InterstitialIds() const = 0;
};

class IDebuggerRewardProvider : public IGlobalService<IDebuggerRewardProvider> {
public:
    virtual std::vector<Advertisement::Max::AdUnit*> RewardIds() const = 0;
};

}  // namespace Nobrin
