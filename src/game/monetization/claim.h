// A reward on offer, paid at most once. Its screen's buttons, the ad or payment that answers after the screen has gone,
// and a service that answers twice all go through one claimed flag, which outlives the screen:
//
//     _claim.Renew();  // each showing offers the reward afresh
//     AdsManager::Instance().ShowRewardVideo(_claim.Once([self] { ... }), placement);
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Game {

class Claim {
public:
    // A new offer. What was asked for under the last one can still claim that one, never this.
    void Renew() { _claimed = std::make_shared<bool>(false); }
    bool IsClaimed() const { return *_claimed; }
    // True for the first caller only.
    bool TryClaim() { return !std::exchange(*_claimed, true); }
    // Runs `grant` on its first call, unless something else has claimed the offer by then; later calls do nothing.
    std::function<void()> Once(std::function<void()> grant) const {
        return [claimed = _claimed, grant = std::move(grant)] {
            if (!std::exchange(*claimed, true) && grant) grant();
        };
    }
    // The same offer.
    bool operator==(const Claim&) const = default;

private:
    std::shared_ptr<bool> _claimed = std::make_shared<bool>(false);
};

}  // namespace Game
