/*
 * Each reporting call builds one JSON object and appends it to the event log. None of them reads
 * the simulated conditions or checks that Start came first, so a record is written either way.
 */
#include "services/local/local_attribution.h"

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "services/local/event_log.h"

namespace Services {

using Engine::Json;

void LocalAttribution::Start(const AttributionSettings& settings) {
    // The flag only feeds Started(); a second call logs a second record.
    _started = true;
    EventLog::Append("attribution_start", Json::Object({{"environment", Engine::EnumName(settings.environment)},
                                                        {"has_app_token", !settings.appToken.empty()}}));
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    Json details = Json::Object({{"token", event.token}});
    // An event without revenue gets neither key, rather than a zero amount.
    if (event.revenue) {
        details.Set("revenue", event.revenue->amount);
        details.Set("currency", event.revenue->currency);
    }
    // The optional parts are left out when absent, so the log tells a missing id from an empty
    // one.
    if (event.productId) details.Set("product_id", *event.productId);
    if (event.transactionId) details.Set("transaction_id", *event.transactionId);
    if (event.purchaseToken) details.Set("purchase_token", *event.purchaseToken);
    // Set even when there are no parameters, so each event record has the key, if only with an
    // empty object.
    Json parameters = Json::Object();
    for (const auto& [name, value] : event.callbackParameters)
        parameters.Set(name, value);
    details.Set("callback_parameters", std::move(parameters));
    EventLog::Append("attribution_event", details);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    EventLog::Append("attribution_ad_revenue", Json::Object({{"source", revenue.source},
                                                             {"revenue", revenue.revenue.amount},
                                                             {"currency", revenue.revenue.currency},
                                                             {"network", revenue.network},
                                                             {"unit", revenue.unit},
                                                             {"placement", revenue.placement}}));
}

void LocalAttribution::GetAttribution(std::function<void(const Attribution&)> callback) {
    // Calling an empty std::function would throw, hence the test.
    if (callback) callback(attribution);
}

}  // namespace Services
