// The screens of the local ad-mediation service, made from the kit.
#pragma once

#include "services/local/ad_screens.h"

namespace Game {

class SimulatedAdScreens final : public Services::AdScreens {
public:
    void ShowFullscreen(Services::AdKind kind, const Services::AdInfo& ad, std::function<void()> earned,
                        std::function<void(const Services::AdViewing&)> closed) override;
    void ShowBanner(const Services::AdInfo& ad, std::function<void()> tapped) override;
    void HideBanner() override;
};

}  // namespace Game
