// The app store: it knows the products and their prices, takes the player's money and delivers purchases.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/ref.h"

namespace Services {

enum class ProductType : int32_t { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    static constexpr int64_t kMicrosPerUnit = 1'000'000;

    // As the player reads it: "$1.99".
    std::string priceText;
    int64_t priceMicros = 0;
    std::string isoCurrencyCode;
};

struct Product {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    ProductMetadata metadata;
    // Both are empty unless the product has been paid for.
    std::string transactionId;
    std::string receipt;
};

struct PurchaseRecord {
    Product product;
};

// A purchase that is answered Pending stays with the store, over restarts too, until it is confirmed: the next session
// hands it over again as soon as it is ready.
enum class PurchaseAnswer { Complete, Pending };

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
BOOST_DESCRIBE_ENUM(StoreFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined
};
BOOST_DESCRIBE_ENUM(PurchaseFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
                    PaymentDeclined)

struct PurchaseFailureDescription {
    PurchaseFailure reason{};
    std::string message;
};

enum class StoreKind { Simulated, GooglePlay, AppleAppStore, MacAppStore };

using RestoreCallback = std::function<void(bool succeeded, const std::string& message)>;

// What only the Android store can do.
class AndroidStoreExtension {
public:
    virtual ~AndroidStoreExtension() = default;

    virtual void RestoreTransactions(RestoreCallback onRestore) = 0;
    virtual bool IsPurchaseDeferred(const Product& product) const = 0;
};

// What only the Apple stores can do.
class AppleStoreExtension {
public:
    using TextCallback = std::function<void(const std::string&)>;

    virtual ~AppleStoreExtension() = default;

    virtual void RestoreTransactions(RestoreCallback onRestore) = 0;
    virtual void SetSimulateAskToBuy(bool simulate) = 0;
    virtual std::optional<std::string> IntroductoryPrice(std::string_view productId) const = 0;
    virtual void RefreshAppReceipt(TextCallback onSuccess, TextCallback onFailure) = 0;
};

// A session with a store that is ready. It lasts as long as the store.
class StoreController {
public:
    using FetchFailed = std::function<void(StoreFailure, const std::string& message)>;

    virtual ~StoreController() = default;

    // Null for an id that the store does not list.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual const Product* FindByStoreId(std::string_view storeSpecificId) const = 0;
    virtual void FetchAdditionalProducts(std::vector<ProductDefinition> products, std::function<void()> onSuccess,
                                         FetchFailed onFailure) = 0;

    // A product that is paid for and not yet confirmed is delivered again, with no second charge.
    virtual void InitiatePurchase(std::string_view id) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    virtual bool IsSubscribed(const Product& product, const std::optional<std::string>& introductoryPrice) const = 0;

    // Null on every other store.
    virtual AndroidStoreExtension* Android() { return nullptr; }
    virtual AppleStoreExtension* Apple() { return nullptr; }
};

// Implemented by an Engine::Object.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(StoreController& controller) = 0;
    virtual void OnInitializeFailed(StoreFailure reason) = 0;
    virtual void OnInitializeFailed(StoreFailure reason, const std::string& message) = 0;
    virtual PurchaseAnswer ProcessPurchase(const PurchaseRecord& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
    virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) = 0;
    // The purchase waits for somebody's approval, and is delivered or fails later.
    virtual void OnDeferredPurchase(const Product& /*product*/) {}
};

class StoreService {
public:
    virtual ~StoreService() = default;

    virtual StoreKind Kind() const = 0;
    // Opens a session of the listener's own, and tells it later whether the store is ready.
    virtual void Initialize(Engine::Ref<StoreListener> listener, std::vector<ProductDefinition> products) = 0;
};

}  // namespace Services
