// The base of every format provider: it drives the format's chain of ad opportunities, and shows a unit with the
// callbacks that every show needs.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "sdk/core/ad_format.h"
#include "services/ad_mediation_service.h"

namespace Nobrin::Advertisement::Max {

class AdUnit;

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

protected:
    // No wait before a retry is longer than 2 to this power, in seconds.
    static constexpr int kLongestRetryExponent = 6;
    // The wait before the next try after that many failed loads in a row: 2, 4, 8, 16, 32, then 64 s.
    static float RetryWaitSeconds(int failures);
    // Gives the unit `onClose` for its close and hands the show's outcome to the chain of opportunities; then the unit
    // can be shown. The close runs `onClose` once, and then OnAdClosed. Each unit keeps its own, so a show of another
    // unit, which fails while this one is on screen, closes only its own caller.
    void PrepareShow(AdUnit& unit, std::function<void()> onClose);
    virtual void OnAdClosed() = 0;
};

}  // namespace Nobrin::Advertisement::Max
