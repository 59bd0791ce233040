#include "sdk/attribution/nobrin_adjust.h"

#include "engine/core/device.h"
#include "engine/core/json.h"
#include "framework/numbers/decimal.h"
#include "sdk/core/debugger.h"
#include "services/registry.h"

namespace Nobrin {

namespace {

// The store's share and taxes are taken off the price. Kept as the single-precision constant it has always been.
constexpr float kRevenueShare = 0.65f;

// The text of `member` when `text` is a JSON object that has it; otherwise empty.
std::string MemberText(std::string_view text, std::string_view member) {
    if (text.empty()) return "";
    const auto json = Engine::Json::Parse(text);
    if (!json || !json->IsObject()) return "";
    const Engine::Json* found = json->Find(member);
    return found == nullptr ? "" : found->ToString();
}

}  // namespace

void NobrinAdjust::OnStart() {
    // Without the settings asset the tokens stay empty, which the service treats as an unknown app.
    if (const AdjustConfig* config = AdjustConfig::Instance()) _config = *config;
    if (auto* service = Services::Find<Services::AttributionService>()) {
        service->Start({.appToken = _config.AppToken(),
                        .environment = Services::AttributionEnvironment::Production,
                        .logLevel = Services::AttributionLogLevel::Error});
    }
    Debugger::LogInfo("Init Adjust: ", AdjustConst::DEBUG_TAG);
}

void NobrinAdjust::TrackEvent(std::string_view adjustToken) {
    if (auto* service = Services::Find<Services::AttributionService>()) {
        service->TrackEvent({.token = std::string(adjustToken)});
    }
}

void NobrinAdjust::TrackAdRevenue(const Services::AdRevenue& adRevenue) {
    if (auto* service = Services::Find<Services::AttributionService>()) service->TrackAdRevenue(adRevenue);
}

void NobrinAdjust::TrackEventIap(const Services::PurchaseRecord& purchaseEventArgs) {
    const Services::Product& product = purchaseEventArgs.product;
    const double price = double(Quendel::Decimal(product.metadata.priceMicros) /
                                Quendel::Decimal(Services::ProductMetadata::kMicrosPerUnit));
    const std::string payload = MemberText(product.receipt, "Payload");

    Services::AttributionEvent event{.token = _config.IapToken()};
    event.revenue = Services::Revenue{price * double(kRevenueShare), product.metadata.isoCurrencyCode};
    event.productId = product.id;
    switch (Engine::Device::Facts().platform) {
        case Engine::PlatformKind::Ios: event.transactionId = product.transactionId; break;
        case Engine::PlatformKind::Android:
            event.purchaseToken = MemberText(MemberText(payload, "json"), "purchaseToken");
            break;
        case Engine::PlatformKind::Desktop: break;
    }
    event.callbackParameters = {{"tax_included", "TRUE"}, {"tax_amount", "0.65"}};
    if (auto* service = Services::Find<Services::AttributionService>()) service->TrackEvent(event);
}

}  // namespace Nobrin
