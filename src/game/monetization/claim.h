// A reward on offer, paid at most once. Its screen's buttons, the ad or payment that answers after the screen has gone,
// and a service that answers twice all go through one claimed flag, which outlives the screen:
//
//     _claim.Renew();  // each showing offers the reward afresh
//     const AdAnswer ad = _claim.ForAd([self] { ... });
//     AdsManager::Instance().ShowRewardVideo(ad.earned, placement, ad.ended);
//
// A player who asked for the ad asked for its reward: from the ad's request until it answers, the offer's other claims
// are refused, even a tap that lands before the ad covers the screen. An ad that ends without a reward opens them
// again.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Game {

// What a rewarded ad is given to answer with: `earned` when the reward is earned, `ended` once the ad is over, with a
// reward or without (closed before its end, failed to display, or none to show).
struct AdAnswer {
    std::function<void()> earned;
    std::function<void()> ended;
};

class Claim {
public:
    // A new offer. What was asked for under the last one can still claim that one, never this.
    void Renew() { _state = std::make_shared<State>(); }
    bool IsClaimed() const { return _state->claimed; }
    // A rewarded ad asked for under this offer has not answered yet, and may still bring its reward.
    bool AwaitsAd() const { return _state->awaitingAd; }
    // True for the first caller only; false while an ad is awaited.
    bool TryClaim() { return !_state->awaitingAd && !std::exchange(_state->claimed, true); }
    // Runs `grant` on its first call, unless something else has claimed the offer by then or an ad is awaited; later
    // calls do nothing.
    std::function<void()> Once(std::function<void()> grant) const {
        return [state = _state, grant = std::move(grant)] {
            if (!state->awaitingAd && !std::exchange(state->claimed, true) && grant) grant();
        };
    }
    // The answers for a rewarded ad that is asked for now: `earned` runs `grant` unless the offer is claimed by then;
    // until the first of the two runs, the offer's other claims are refused.
    AdAnswer ForAd(std::function<void()> grant) const {
        _state->awaitingAd = true;
        return {.earned =
                    [state = _state, grant = std::move(grant)] {
                        state->awaitingAd = false;
                        if (!std::exchange(state->claimed, true) && grant) grant();
                    },
                .ended = [state = _state] { state->awaitingAd = false; }};
    }
    // Given by other means, such as a purchase that does the same: nothing claims the offer from now, an awaited ad
    // neither.
    void Withdraw() { _state->claimed = true; }
    // The same offer.
    bool operator==(const Claim&) const = default;

private:
    struct State {
        bool claimed = false;
        bool awaitingAd = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Game
