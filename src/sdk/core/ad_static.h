// Ad-wide state shared by the ad services: which provider runs, and what the last fullscreen request was for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "sdk/core/ad_format.h"

namespace Nobrin {

enum class EAdPlatform : int32_t { Applovin, Admob };
BOOST_DESCRIBE_ENUM(EAdPlatform, Applovin, Admob)

enum class EAdProvider : int32_t { Default, MaxDefault, MaxBidfloor, Admob, MaxBidfloorSuper };
BOOST_DESCRIBE_ENUM(EAdProvider, Default, MaxDefault, MaxBidfloor, Admob, MaxBidfloorSuper)

// What it holds lasts for one run of the game.
class AdStatic {
public:
    static void SetFullscreenAdsShowing(bool showing);
    // Also sets the analytics user property; a failure there is only logged.
    static void SetAdProvider(EAdProvider adProvider);
    static void SetCurrentAdPosition(std::string_view position, EAdFormat format);
    // The position of the last interstitial or rewarded request; empty for other formats or before any request.
    static std::string GetAdsPosition();

    // A show was asked for while nothing was loaded. One report in 5 s of game time is kept, whatever the format, and
    // the window starts at time 0, so none is kept in the first 5 s of a run.
    static void RaiseAdShowFailNotReady(std::string_view position, EAdFormat format);

    // Back to the state of a new run.
    static void Reset();

private:
    struct State;
    static State& TheState();
};

namespace AdProviderPropertyTracking {

inline constexpr std::string_view AD_PROVIDER_PROPERTY = "ad_provider";

void TrackAdProvider(EAdProvider adProvider);

}  // namespace AdProviderPropertyTracking
}  // namespace Nobrin
