// The base of every format provider: it drives the format's chain of ad opportunities.
#pragma once

#include "engine/core/object.h"
#include "sdk/core/ad_format.h"
#include "services/ad_mediation_service.h"

namespace Nobrin::Advertisement::Max {

class AdProviderBase : public Engine::Object {
public:
    virtual EAdFormat Format() const = 0;
    // Whether an ad is loaded now.
    virtual bool IsOpportunitySuccess() const = 0;

    void StartOpportunity();
    void OpportunitySuccess(const Services::AdInfo* adRecord = nullptr);
    void OpportunityShowSuccess(const Services::AdInfo* adRecord);
    // Without an error record the opportunity stays open.
    void OpportunityShowFail(const Services::AdError* errorRecord);
    void CheckOpportunitySuccess();
};

}  // namespace Nobrin::Advertisement::Max
