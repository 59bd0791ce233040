#include "sdk/attribution/nobrin_adjust.h"

#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/core/enum_names.h"
#include "engine/scene/node.h"
#include "services/registry.h"

namespace Nobrin {
namespace {

class RecordedAttribution final : public Services::AttributionService {
public:
    std::vector<Services::AttributionEvent> events;

    void Start(const Services::AttributionSettings&) override {}
    void TrackEvent(const Services::AttributionEvent& event) override { events.push_back(event); }
    void TrackAdRevenue(const Services::AdRevenue&) override {}
    void GetAttribution(std::function<void(const Services::Attribution&)>) override {}
};

// The store's receipt wraps the platform's purchase data twice, each time as the text of a JSON member.
constexpr char kAndroidReceipt[] =
    R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"purchaseToken\\\":\\\"token-7\\\"}\"}"})";

// What a purchase tells the attribution service on each platform: the revenue less the store's share always, and the
// platform's own proof of payment where it has one.
TEST(NobrinAdjust, APurchaseCarriesItsRevenueAndThePlatformsProofOfPayment) {
    struct Case {
        Engine::PlatformKind platform;
        std::string receipt;
        std::optional<std::string> transactionId;
        std::optional<std::string> purchaseToken;
    };
    const Case cases[] = {
        {Engine::PlatformKind::Android, kAndroidReceipt, std::nullopt, "token-7"},
        // A receipt without the payload, or no receipt at all, leaves the token empty.
        {Engine::PlatformKind::Android, R"({"Store":"GooglePlay"})", std::nullopt, ""},
        {Engine::PlatformKind::Android, "not json", std::nullopt, ""},
        {Engine::PlatformKind::Ios, kAndroidReceipt, "transaction-3", std::nullopt},
        {Engine::PlatformKind::Desktop, kAndroidReceipt, std::nullopt, std::nullopt},
    };
    const auto attribution = std::make_shared<RecordedAttribution>();
    Services::Install<Services::AttributionService>(attribution);
    NobrinAdjust& adjust = Engine::Node::Create("Adjust").Add<NobrinAdjust>();

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Engine::EnumName(c.platform) << " " << c.receipt);
        Engine::Device::InstallVirtual()->facts.platform = c.platform;
        attribution->events.clear();
        Services::PurchaseRecord purchase;
        purchase.product.id = "coins_2";
        purchase.product.metadata.priceMicros = 1'990'000;
        purchase.product.metadata.isoCurrencyCode = "EUR";
        purchase.product.transactionId = "transaction-3";
        purchase.product.receipt = c.receipt;
        adjust.TrackEventIap(purchase);

        ASSERT_EQ(attribution->events.size(), 1u);
        const Services::AttributionEvent& event = attribution->events[0];
        ASSERT_TRUE(event.revenue.has_value());
        EXPECT_DOUBLE_EQ(event.revenue->amount, 1.99 * double(0.65f));
        EXPECT_EQ(event.revenue->currency, "EUR");
        EXPECT_EQ(event.productId, "coins_2");
        EXPECT_EQ(event.transactionId, c.transactionId);
        EXPECT_EQ(event.purchaseToken, c.purchaseToken);
    }
}

}  // namespace
}  // namespace Nobrin
