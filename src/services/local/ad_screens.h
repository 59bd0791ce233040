// What the local ad-mediation service puts in front of the player: the host's own screens for a simulated ad.
#pragma once

#include <functional>

#include "services/ad_mediation_service.h"

namespace Services {

struct AdViewing {
    // A rewarded ad was watched to its end.
    bool completed = false;
    bool clicked = false;
};

class AdScreens {
public:
    virtual ~AdScreens() = default;

    // Covers everything and takes every input, the back key included, until the player closes it; then answers
    // `closed` once. A rewarded ad watched to its end answers `earned` first, as the player closes it: from then on the
    // reward is the player's, even if the process ends before the ad has gone from the screen.
    virtual void ShowFullscreen(AdKind kind, const AdInfo& ad, std::function<void()> earned,
                                std::function<void(const AdViewing&)> closed) = 0;
    // A strip at the bottom centre. A tap on it answers `tapped`.
    virtual void ShowBanner(const AdInfo& ad, std::function<void()> tapped) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Services
