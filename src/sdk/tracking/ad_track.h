// The ad funnel, one chain of opportunities per format: an opportunity opens when the format starts waiting for an ad,
// succeeds when one has loaded, and ends with a show, a failed show or a request that found nothing. Each step is one
// "ad_track" event that carries the opportunity's id.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "sdk/core/ad_format.h"
#include "sdk/core/ad_static.h"
#include "sdk/tracking/firebase_tracking.h"
#include "services/ad_mediation_service.h"

namespace Nobrin {

enum class EOptStatus : int32_t { Loading, LoadSuccess, ShowSuccess, ShowFail };
BOOST_DESCRIBE_ENUM(EOptStatus, Loading, LoadSuccess, ShowSuccess, ShowFail)

struct OptData {
    std::string ID;
    EOptStatus Status = EOptStatus::Loading;
};

// Sends itself through the registered analytics tracker.
class TrackingScriptBase : public ITrackingScript {
public:
    void Track() const;
};

class TrackingScript_AdTrack final : public TrackingScriptBase {
public:
    static constexpr std::string_view EVENT_NAME = "ad_track";

    enum class ACTION_NAME : int32_t {
        opportunity,
        sdk_success,
        load_success,
        show_fail,
        show_success,
        show_end,
        click
    };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, opportunity, sdk_success, load_success, show_fail, show_success, show_end,
                               click)

    ACTION_NAME action_name = ACTION_NAME::opportunity;
    EAdFormat ad_format = EAdFormat::None;
    EAdPlatform ad_platform = EAdPlatform::Applovin;
    std::string ad_unit_id;
    std::string ad_network;
    std::string placement;
    std::string opportunity_id;
    std::string network_error_info;
    std::string mediation_error_info;

    std::string EventName() const override { return std::string(EVENT_NAME); }
    // All text. The platform is left out while it is Applovin, and empty texts always.
    std::vector<Services::EventParameter> Parameters() const override;
};

class AdTrack {
public:
    static void StartOpportunity(EAdFormat adFormat);
    // Reported once per opportunity, however many units load.
    static void OpportunitySuccess(EAdFormat adFormat);
    static void TrackAdShowFailNotReadyEvent(std::string_view position, EAdFormat adFormat);

    // The open opportunity of the format, if it ever had one.
    static const OptData* Opportunity(EAdFormat adFormat);
    static void Reset() { Opportunities().clear(); }

private:
    friend class AdTrackMax;
    // For one run of the game.
    static std::map<EAdFormat, OptData>& Opportunities();
};

// The same records with the details of the mediated ad.
class AdTrackMax {
public:
    static void TrackShowSuccessEvent(EAdFormat adFormat, const Services::AdInfo* adRecord);
    static void TrackAdShowFailEvent(EAdFormat adFormat, const Services::AdError& errorRecord);
    static void TrackAdLoadSuccessEvent(EAdFormat adFormat, const Services::AdInfo* adRecord);
    static void TrackAdShowEndEvent(EAdFormat adFormat, const Services::AdInfo* adRecord);
    static void TrackAdClickEvent(EAdFormat adFormat, const Services::AdInfo* adRecord);

    static void AddAdInfo(TrackingScript_AdTrack& record, EAdFormat adFormat, const Services::AdInfo* adRecord);
};

}  // namespace Nobrin
