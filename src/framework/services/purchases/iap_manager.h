// The game's one way to the app store: it registers the products, tells their prices and runs purchases. Granting the
// goods is the business of the fulfilment that the game sets, or else of each purchase's caller.
//
//     IAPManager::Instance().Purchase(packId, [id](const Services::Product&) { Grant(id); },
//     IAPManager::TrackIAPFailed);
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/numbers/decimal.h"
#include "services/store_service.h"

namespace Quendel {

template <class TKey, class TVal>
class QPlayerPrefDict;

class IAPManager final : public Engine::Component, public Services::StoreListener {
public:
    using Products = Engine::OrderedMap<std::string, Services::ProductType>;
    using ProductCallback = std::function<void(const Services::Product&)>;
    // The product is null when the store is not ready or does not know it.
    using FailureCallback = std::function<void(const Services::Product*)>;

    // Made on first use; it survives scene changes.
    static IAPManager& Instance();

    // Raised for every purchase, after that purchase's own callback.
    static Engine::Event<const Services::PurchaseRecord&>& OnIAPSucceed();
    static Engine::Event<const Services::Product*>& OnIAPFailed();

    // The usual failure callback: reports a purchase error to whoever listens to OnTrackIAPFailed, the game's
    // analytics.
    static void TrackIAPFailed(const Services::Product* product);
    static Engine::Event<>& OnTrackIAPFailed();

    IAPManager();
    ~IAPManager() override;

    // Where a payment stands, as far as the player's saved data knows.
    enum class Arrival {
        // Never granted.
        New,
        // Granted in this run, and no write has held it yet.
        Unsaved,
        // Saved, but OnIAPSucceed may not have been raised for it.
        Saved,
        // Saved and reported: the store only needs to hear that it arrived.
        Reported,
    };
    // How every payment reaches the player. `grant` grants the goods of a new payment and saves them, or for an
    // unsaved one only tries the save again; it is true once they are saved. `asked` is true when the payment is the
    // answer to a Purchase of this run: a payment that the store held from before, or hands over again, never takes
    // the place of one. `reported` hears that OnIAPSucceed has been raised for a saved payment. With a fulfilment,
    // each payment is granted once and reported once, also when it reaches only a later run, and the store is told
    // that it arrived only once both are done. A purchase's `onSucceed` then only shows it.
    struct Fulfilment {
        std::function<bool(const Services::PurchaseRecord&, bool asked)> grant;
        std::function<Arrival(const Services::Product&)> arrival;
        std::function<void(const Services::Product&)> reported;
    };
    // What tells one payment from another: its transaction, or its product for a store that gives no transaction, as
    // a store holds one unconfirmed payment of a product at a time.
    static std::string PaymentKey(const Services::Product& product);
    void SetFulfilment(Fulfilment fulfilment) { m_fulfilment = std::move(fulfilment); }

    // Starts the store. Only the first call counts.
    void Init(const Products& pProducts, std::function<void(bool)> pCallback = {});
    // The store has answered Init, and every payment that it has handed over since has been seen to.
    bool IsSettled() const { return m_storeAnswered && _undelivered == 0; }

    // Without a fulfilment, the store is told that the goods have arrived only once `onSucceed` has run, so it must
    // grant and save them even when the screen that asked is gone.
    void Purchase(const std::string& productId, ProductCallback onSucceed, FailureCallback onFailed = {},
                  ProductCallback onDeferred = {});

    // Until the store is ready this is the text remembered from an earlier run.
    std::optional<std::string> GetProductLocalizedPrice(const std::string& productId);
    // Also gives the currency symbol that stands before or after the number, or a blank. Zero unless the store is
    // ready.
    Decimal GetProductLocalizedPrice(const std::string& productId, char32_t& pFirstSymbol, char32_t& pLastSymbol);
    // Null until the store is ready.
    const Services::Product* GetProduct(std::string_view productId) const;
    void FetchAdditionalProducts(std::string productId, Services::ProductType type);

    bool IsSubscribedTo(const Services::Product& product) const;
    bool IsSubscribedTo(std::string_view storeSpecificId) const;

    // These four need a store extension, and do nothing without it.
    void Restore(const Services::RestoreCallback& onRestore);
    bool IsPurchasedProductDeferred(std::string_view productId) const;
    std::optional<std::string> GetIntroductoryPriceForProduct(std::string_view productId) const;
    void RefreshAppReceipt(Services::AppleStoreExtension::TextCallback onSuccess,
                           Services::AppleStoreExtension::TextCallback onFailure);

    static bool IsGooglePlayStoreSelected();
    static bool IsAppleAppStoreSelected();

    void OnInitialized(Services::StoreController& controller) override;
    void OnInitializeFailed(Services::StoreFailure reason) override;
    void OnInitializeFailed(Services::StoreFailure reason, const std::string& message) override;
    Services::PurchaseAnswer ProcessPurchase(const Services::PurchaseRecord& purchase) override;
    void OnPurchaseFailed(const Services::Product& product, Services::PurchaseFailure reason) override;
    void OnPurchaseFailed(const Services::Product& product,
                          const Services::PurchaseFailureDescription& description) override;
    void OnDeferredPurchase(const Services::Product& product) override;

private:
    struct Callbacks {
        ProductCallback onSucceed;
        FailureCallback onFailed;
        ProductCallback onDeferred;
        // How many payments the store had handed over when it was asked.
        int64_t askedAfter = 0;
    };

    void Deliver(const Services::PurchaseRecord& purchase, int64_t handedOver);
    void Fulfil(const Services::PurchaseRecord& purchase, const Callbacks& requested, bool asked);
    void Confirm(const Services::Product& product);
    void Fail(const std::string& productId, const Services::Product* product);

    Products m_products;
    std::function<void(bool)> m_onInitialized;
    bool m_initialized = false;
    bool m_storeAnswered = false;
    Fulfilment m_fulfilment;
    // Handed over by the store, and not yet seen to on the main thread. The store may call from any thread.
    std::atomic<int> _undelivered = 0;
    std::atomic<int64_t> _handedOver = 0;
    // The payments handed over in this run and not yet confirmed, by PaymentKey.
    std::set<std::string, std::less<>> _seen;
    Services::StoreController* m_storeController = nullptr;
    Services::AppleStoreExtension* m_appleExtensions = nullptr;
    Services::AndroidStoreExtension* m_googlePlayStoreExtensions = nullptr;
    std::unique_ptr<QPlayerPrefDict<std::string, std::string>> m_cacheLocalizedPrices;
    // By product id, since a slow purchase may end after the next has begun.
    std::map<std::string, Callbacks> _purchases;
};

}  // namespace Quendel
