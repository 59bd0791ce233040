/*
 * Keeps one format's chain of ad opportunities going. A show that succeeds, or fails with an
 * error, is tracked and opens the next opportunity, which is reported as successful at once if an
 * ad is already loaded. PrepareShow ties a unit's callbacks to this chain.
 */
#include "sdk/ad_providers/ad_provider_base.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sdk/ad_units/ad_unit.h"
#include "sdk/tracking/ad_track.h"

namespace Nobrin::Advertisement::Max {

void AdProviderBase::StartOpportunity() {
    AdTrack::StartOpportunity(Format());
    if (IsOpportunitySuccess()) OpportunitySuccess();
}

void AdProviderBase::OpportunitySuccess(const Services::AdInfo* /*adRecord*/) {
    AdTrack::OpportunitySuccess(Format());
}

void AdProviderBase::OpportunityShowSuccess(const Services::AdInfo* adRecord) {
    AdTrackMax::TrackShowSuccessEvent(Format(), adRecord);
    StartOpportunity();
}

void AdProviderBase::OpportunityShowFail(const Services::AdError* errorRecord) {
    if (errorRecord == nullptr) return;
    AdTrackMax::TrackAdShowFailEvent(Format(), *errorRecord);
    StartOpportunity();
}

void AdProviderBase::CheckOpportunitySuccess() {
    if (IsOpportunitySuccess()) OpportunitySuccess();
}

float AdProviderBase::RetryWaitSeconds(int failures) {
    // The exponent is capped, not the result: 3 failures give 8 s, while 9 are cut to 6 and give
    // 64 s.
    return std::exp2(float(std::min(kLongestRetryExponent, failures)));
}

void AdProviderBase::PrepareShow(AdUnit& unit, std::function<void()> onClose) {
    unit.SetOnClose(Engine::WhileAlive(this, [this, onClose = std::move(onClose)] {
        // The caller hears of the close before OnAdClosed, which in DefaultFormatProvider starts
        // the next load.
        if (onClose) onClose();
        OnAdClosed();
    }));
    unit.SetOnShowSuccess(
        Engine::WhileAlive(this, [this](const Services::AdInfo* info) { OpportunityShowSuccess(info); }));
    unit.SetOnShowFail(
        Engine::WhileAlive(this, [this](const Services::AdError* error) { OpportunityShowFail(error); }));
}

}  // namespace Nobrin::Advertisement::Max
