#include "sdk/ad_providers/ad_provider_base.h"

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

}  // namespace Nobrin::Advertisement::Max
