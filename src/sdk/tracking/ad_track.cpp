/*
 * Turns the steps of an ad's life into records and sends them through the registered tracker.
 * AdTrack keeps one opportunity per format in a shared map; StartOpportunity must come first,
 * since the success, load and show events take their id from that map and are dropped when the
 * format has no entry. AdTrackMax reads the same map and adds the unit and network when it is
 * given an ad. Show end and click carry no id and go out regardless.
 */
#include "sdk/tracking/ad_track.h"

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/enum_names.h"
#include "engine/core/immortal.h"
#include "engine/core/random.h"

namespace Nobrin {

namespace {

using Action = TrackingScript_AdTrack::ACTION_NAME;

// A random id in the usual 8-4-4-4-12 form, as version 4 ids are made.
std::string NewOpportunityId() {
    // The two masks set the version digit to 4 and the top two bits of the fourth group to 10.
    // With high ending in cdef that group prints as 4def; with low starting with fedc, the top
    // byte fe becomes be and the group prints as bedc.
    Engine::RandomGenerator& random = Engine::Random::Unseeded();
    uint64_t high = random.NextBits();
    uint64_t low = random.NextBits();
    high = (high & ~0xF000ULL) | 0x4000ULL;
    low = (low & ~(0xC0ULL << 56)) | (0x80ULL << 56);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFULL);
}

TrackingScript_AdTrack Record(Action action, EAdFormat format, std::string opportunityId = {}) {
    TrackingScript_AdTrack record;
    record.action_name = action;
    record.ad_format = format;
    record.opportunity_id = std::move(opportunityId);
    return record;
}

void Send(const TrackingScript_AdTrack& record) {
    record.Track();
}

}  // namespace

void TrackingScriptBase::Track() const {
    // With no tracker registered the event is dropped without a word, unlike
    // FirebaseTrackingUtility::LogEvent, which logs an error.
    if (const auto tracker = IFirebaseTracking::Global()) tracker->LogEvent(*this);
}

std::vector<Services::EventParameter> TrackingScript_AdTrack::Parameters() const {
    std::vector<Services::EventParameter> parameters;
    const auto text = [&](std::string_view name, const std::string& value) {
        if (!value.empty()) parameters.push_back({std::string(name), value});
    };
    parameters.push_back({"action_name", Engine::EnumName(action_name)});
    parameters.push_back({"ad_format", Engine::EnumName(ad_format)});
    if (ad_platform != EAdPlatform::Applovin) parameters.push_back({"ad_platform", Engine::EnumName(ad_platform)});
    text("ad_unit_id", ad_unit_id);
    text("ad_network", ad_network);
    text("placement", placement);
    text("opportunity_id", opportunity_id);
    text("network_error_info", network_error_info);
    text("mediation_error_info", mediation_error_info);
    // Read when the event is sent, not when the record was filled in.
    const bool online = Engine::Device::InternetReachability() != Engine::Reachability::NotReachable;
    parameters.push_back({"status_internet", online ? "1" : "0"});
    return parameters;
}

std::map<EAdFormat, OptData>& AdTrack::Opportunities() {
    // A type of its own gives this map its own Immortal instance, apart from any other map of the
    // same type.
    struct Open {
        std::map<EAdFormat, OptData> opportunities;
    };
    return Engine::Immortal<Open>().opportunities;
}

void AdTrack::StartOpportunity(EAdFormat adFormat) {
    OptData& opportunity = Opportunities()[adFormat];
    // Replaces whatever opportunity the format had: later events carry the new id, and the status
    // is back at Loading, which lets OpportunitySuccess report again.
    opportunity = {.ID = NewOpportunityId(), .Status = EOptStatus::Loading};
    Send(Record(Action::opportunity, adFormat, opportunity.ID));
}

void AdTrack::OpportunitySuccess(EAdFormat adFormat) {
    auto& opportunities = Opportunities();
    const auto found = opportunities.find(adFormat);
    // When two units load for one opportunity, the first call sends sdk_success and the second
    // stops here.
    if (found == opportunities.end() || found->second.Status == EOptStatus::LoadSuccess) return;
    found->second.Status = EOptStatus::LoadSuccess;
    Send(Record(Action::sdk_success, adFormat, found->second.ID));
}

void AdTrack::TrackAdShowFailNotReadyEvent(std::string_view position, EAdFormat adFormat) {
    const OptData* opportunity = Opportunity(adFormat);
    if (opportunity == nullptr) return;
    TrackingScript_AdTrack record = Record(Action::show_fail, adFormat, opportunity->ID);
    record.placement = std::string(position);
    record.network_error_info = "not_ready";
    record.mediation_error_info = "not_ready";
    Send(record);
}

// The pointer leads into the shared map. Entries added for other formats leave it valid, a new
// opportunity for the same format changes what it points to, and Reset leaves it dangling, so use
// it at once and do not keep it.
const OptData* AdTrack::Opportunity(EAdFormat adFormat) {
    const auto& opportunities = Opportunities();
    const auto found = opportunities.find(adFormat);
    return found == opportunities.end() ? nullptr : &found->second;
}

// The placement is the current position held by AdStatic, not the placement inside the ad. A null
// ad leaves unit and network empty, and Parameters then omits both.
void AdTrackMax::AddAdInfo(TrackingScript_AdTrack& record, EAdFormat adFormat, const Services::AdInfo* adRecord) {
    record.ad_format = adFormat;
    record.placement = AdStatic::GetAdsPosition();
    record.ad_platform = EAdPlatform::Applovin;
    if (adRecord != nullptr) {
        record.ad_unit_id = adRecord->unitId;
        record.ad_network = adRecord->networkName;
    }
}

void AdTrackMax::TrackShowSuccessEvent(EAdFormat adFormat, const Services::AdInfo* adRecord) {
    const OptData* opportunity = AdTrack::Opportunity(adFormat);
    if (opportunity == nullptr) return;
    TrackingScript_AdTrack record = Record(Action::show_success, adFormat, opportunity->ID);
    AddAdInfo(record, adFormat, adRecord);
    Send(record);
}

void AdTrackMax::TrackAdShowFailEvent(EAdFormat adFormat, const Services::AdError& errorRecord) {
    const OptData* opportunity = AdTrack::Opportunity(adFormat);
    if (opportunity == nullptr) return;
    TrackingScript_AdTrack record = Record(Action::show_fail, adFormat, opportunity->ID);
    record.network_error_info = errorRecord.message;
    record.mediation_error_info = errorRecord.networkMessage;
    Send(record);
}

// Sent on each call, unlike OpportunitySuccess: two loads reported under one opportunity give two
// load_success events with the same id.
void AdTrackMax::TrackAdLoadSuccessEvent(EAdFormat adFormat, const Services::AdInfo* adRecord) {
    const OptData* opportunity = AdTrack::Opportunity(adFormat);
    if (opportunity == nullptr) return;
    TrackingScript_AdTrack record = Record(Action::load_success, adFormat, opportunity->ID);
    AddAdInfo(record, adFormat, adRecord);
    Send(record);
}

void AdTrackMax::TrackAdShowEndEvent(EAdFormat adFormat, const Services::AdInfo* adRecord) {
    TrackingScript_AdTrack record = Record(Action::show_end, adFormat);
    AddAdInfo(record, adFormat, adRecord);
    Send(record);
}

void AdTrackMax::TrackAdClickEvent(EAdFormat adFormat, const Services::AdInfo* adRecord) {
    TrackingScript_AdTrack record = Record(Action::click, adFormat);
    AddAdInfo(record, adFormat, adRecord);
    Send(record);
}

}  // namespace Nobrin
