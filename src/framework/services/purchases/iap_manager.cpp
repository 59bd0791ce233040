/*
 * Sells products through the platform store, and confirms a payment to the store only after the
 * goods were handed out. Init registers the products, and OnInitialized brings the controller and
 * extensions that purchases and store queries rely on. Purchase files the caller's callbacks under
 * the product id. ProcessPurchase answers Pending and queues the payment on the global timers;
 * Deliver later matches it to a request, grants it through m_fulfilment or the caller's callback,
 * and has it confirmed. _purchases holds the open requests, and _seen the payments delivered but
 * not yet confirmed.
 */
#include "framework/services/purchases/iap_manager.h"

#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/immortal.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug.h"
#include "framework/common/prefs/q_player_pref_dict.h"
#include "framework/common/timers/timer_events_global.h"
#include "services/registry.h"

namespace Quendel {

namespace {

constexpr std::string_view kPriceCacheKey = "m_cacheLocalizedPrices";

// Held apart from any manager, so that handlers can subscribe to the events without creating one.
struct Shared {
    Engine::Ref<IAPManager> instance;
    Engine::Event<const Services::PurchaseRecord&> onSucceed;
    Engine::Event<const Services::Product*> onFailed;
    Engine::Event<> onTrackFailed;
};

Shared& Statics() {
    return Engine::Immortal<Shared>();
}

// None when no store service is installed, which makes both store checks that use it answer false.
std::optional<Services::StoreKind> SelectedStore() {
    const auto* store = Services::Find<Services::StoreService>();
    return store == nullptr ? std::nullopt : std::optional(store->Kind());
}

}  // namespace

IAPManager& IAPManager::Instance() {
    Shared& shared = Statics();
    // A manager already in the scene is preferred; a new persistent node is made only when none is
    // found.
    if (!shared.instance) shared.instance = Engine::Scenes::FindFirst<IAPManager>();
    if (!shared.instance) {
        Engine::Node& node = Engine::Node::Create("IAPManager");
        node.MakePersistent();
        shared.instance = node.Add<IAPManager>();
    }
    return *shared.instance;
}

Engine::Event<const Services::PurchaseRecord&>& IAPManager::OnIAPSucceed() {
    return Statics().onSucceed;
}

Engine::Event<const Services::Product*>& IAPManager::OnIAPFailed() {
    return Statics().onFailed;
}

Engine::Event<>& IAPManager::OnTrackIAPFailed() {
    return Statics().onTrackFailed;
}

// The event carries no argument, so handlers learn that it happened but not for which product.
void IAPManager::TrackIAPFailed(const Services::Product* /*product*/) {
    OnTrackIAPFailed().Raise();
}

// Made here rather than in Init, so that a price asked for while the store starts reads the cache.
IAPManager::IAPManager()
    : m_cacheLocalizedPrices(std::make_unique<QPlayerPrefDict<std::string, std::string>>(std::string(kPriceCacheKey))) {
}

IAPManager::~IAPManager() {
    if (m_cacheLocalizedPrices) m_cacheLocalizedPrices->SaveChange();
}

void IAPManager::Init(const Products& pProducts, std::function<void(bool)> pCallback) {
    // Only the first call counts: a later one neither adds its products nor runs its callback.
    if (m_initialized) return;
    m_onInitialized = std::move(pCallback);
    // An id that is already registered keeps the type it had, since try_emplace does not
    // overwrite.
    for (const auto& [id, type] : pProducts)
        m_products.try_emplace(id, type);

    auto* store = Services::Find<Services::StoreService>();
    // Set before the store answers, and without a store as well: it tells that Init has run, not
    // that buying is possible.
    m_initialized = true;
    if (store == nullptr) {
        OnInitializeFailed(Services::StoreFailure::PurchasingUnavailable, "No store is installed.");
        return;
    }
    std::vector<Services::ProductDefinition> definitions;
    for (const auto& [id, type] : m_products)
        definitions.push_back({id, type});
    store->Initialize(Engine::Ref<Services::StoreListener>(this), std::move(definitions));
}

void IAPManager::Purchase(const std::string& productId, ProductCallback onSucceed, FailureCallback onFailed,
                          ProductCallback onDeferred) {
    const Services::Product* product = GetProduct(productId);
    // Null covers both a store that has not answered and an unknown id. The caller and the shared
    // event are then told with a null product, so their handlers must accept one.
    if (product == nullptr) {
        Debug::LogWarning("Purchase of " + productId + " is impossible: the store is not ready or does not sell it");
        if (onFailed) onFailed(nullptr);
        OnIAPFailed().Raise(nullptr);
        return;
    }
    // A second tap while the first purchase is under way must not take over its grant.
    if (_purchases.contains(productId)) {
        Debug::LogWarning("Purchase of " + productId + " is already under way");
        if (onFailed) onFailed(product);
        OnIAPFailed().Raise(product);
        return;
    }
    // Filed before the store is called, so that an answer from inside InitiatePurchase finds the
    // request. It also notes how many payments have been handed over so far: after two, the mark
    // is 2, and only a payment numbered 3 or higher can answer this request.
    _purchases.insert_or_assign(
        productId, Callbacks{std::move(onSucceed), std::move(onFailed), std::move(onDeferred), _handedOver.load()});
    m_storeController->InitiatePurchase(productId);
}

std::optional<std::string> IAPManager::GetProductLocalizedPrice(const std::string& productId) {
    // Until the store is up, the price remembered from before is given; an id that was never
    // cached gives none.
    if (m_storeController == nullptr) {
        if (m_cacheLocalizedPrices->Contain(productId)) return (*m_cacheLocalizedPrices)[productId];
        return std::nullopt;
    }
    const Services::Product* product = m_storeController->FindProduct(productId);
    if (product == nullptr) return std::nullopt;
    const std::string& text = product->metadata.priceText;
    // Saved only when the text is new or has changed, so asking again for the same price causes no
    // write.
    if (!m_cacheLocalizedPrices->Contain(productId) || (*m_cacheLocalizedPrices)[productId] != text) {
        m_cacheLocalizedPrices->Add(productId, text);
        // Written at once, so that no later flush of the typed preferences counts it: the store tells the prices again
        // at every start, and the player would not miss them.
        const Engine::Prefs::NotProgress cache;
        m_cacheLocalizedPrices->SaveChange();
    }
    return text;
}

// The symbols are the first and last characters of the price text where these are not digits, and
// spaces otherwise: "$4.99" gives '$' and a space, "4,99 €" a space and '€'. The amount is worked
// out from the store's micros, so the text's separators do not matter.
Decimal IAPManager::GetProductLocalizedPrice(const std::string& productId, char32_t& pFirstSymbol,
                                             char32_t& pLastSymbol) {
    pFirstSymbol = U' ';
    pLastSymbol = U' ';
    const std::optional<std::string> text = GetProductLocalizedPrice(productId);
    if (!text || text->empty()) return Decimal();
    // Split into code points, because a sign such as '€' takes several bytes in UTF-8 and its
    // first or last byte alone would mean nothing.
    const std::u32string characters = Engine::Strings::ToCodePoints(*text);
    if (!Engine::Strings::IsDigit(characters.front())) pFirstSymbol = characters.front();
    if (!Engine::Strings::IsDigit(characters.back())) pLastSymbol = characters.back();
    const Services::Product* product = GetProduct(productId);
    // Before the store is up, a cached text can still supply the symbols, but there is no product
    // to take an amount from.
    if (product == nullptr) return Decimal();
    return Decimal(product->metadata.priceMicros) / Decimal(Services::ProductMetadata::kMicrosPerUnit);
}

const Services::Product* IAPManager::GetProduct(std::string_view productId) const {
    return m_storeController == nullptr ? nullptr : m_storeController->FindProduct(productId);
}

void IAPManager::FetchAdditionalProducts(std::string productId, Services::ProductType type) {
    Debug::Log("Fetching additional products in progress");
    if (m_storeController == nullptr) {
        Debug::LogError("Fetching additional products failed: " +
                        Engine::EnumName(Services::StoreFailure::PurchasingUnavailable) + ".");
        return;
    }
    m_storeController->FetchAdditionalProducts(
        {{std::move(productId), type}}, [] { Debug::Log("Successfully fetched additional products"); },
        [](Services::StoreFailure reason, const std::string& message) {
            std::string line = "Fetching additional products failed: " + Engine::EnumName(reason) + ".";
            if (!message.empty()) line += " More details: " + message;
            Debug::LogError(line);
        });
}

bool IAPManager::IsSubscribedTo(const Services::Product& product) const {
    // An empty receipt counts as not subscribed, and the store is not asked.
    if (product.receipt.empty() || m_storeController == nullptr) return false;
    return m_storeController->IsSubscribed(product, std::nullopt);
}

bool IAPManager::IsSubscribedTo(std::string_view storeSpecificId) const {
    if (m_storeController == nullptr) return false;
    const Services::Product* product = m_storeController->FindByStoreId(storeSpecificId);
    if (product == nullptr || product->receipt.empty()) return false;
    // The introductory price comes from the Apple extension; with any other store it is none.
    return m_storeController->IsSubscribed(*product, GetIntroductoryPriceForProduct(storeSpecificId));
}

void IAPManager::Restore(const Services::RestoreCallback& onRestore) {
    // An extension is null when the current store does not offer it. With neither present nothing
    // happens, and onRestore does not run.
    if (m_googlePlayStoreExtensions != nullptr) m_googlePlayStoreExtensions->RestoreTransactions(onRestore);
    if (m_appleExtensions != nullptr) m_appleExtensions->RestoreTransactions(onRestore);
}

bool IAPManager::IsPurchasedProductDeferred(std::string_view productId) const {
    // Only the Google Play extension can tell of a deferred purchase, so without it the answer is
    // false.
    if (m_googlePlayStoreExtensions == nullptr) return false;
    const Services::Product* product = GetProduct(productId);
    return product != nullptr && m_googlePlayStoreExtensions->IsPurchaseDeferred(*product);
}

std::optional<std::string> IAPManager::GetIntroductoryPriceForProduct(std::string_view productId) const {
    if (m_appleExtensions == nullptr) return std::nullopt;
    std::optional<std::string> price = m_appleExtensions->IntroductoryPrice(productId);
    if (price) Debug::Log("Introductory Price Information for " + std::string(productId) + ": " + *price);
    return price;
}

void IAPManager::RefreshAppReceipt(Services::AppleStoreExtension::TextCallback onSuccess,
                                   Services::AppleStoreExtension::TextCallback onFailure) {
    if (m_appleExtensions != nullptr) m_appleExtensions->RefreshAppReceipt(std::move(onSuccess), std::move(onFailure));
}

bool IAPManager::IsGooglePlayStoreSelected() {
    return SelectedStore() == Services::StoreKind::GooglePlay;
}

bool IAPManager::IsAppleAppStoreSelected() {
    const auto kind = SelectedStore();
    return kind == Services::StoreKind::AppleAppStore || kind == Services::StoreKind::MacAppStore;
}

void IAPManager::OnInitialized(Services::StoreController& controller) {
    m_storeAnswered = true;
    m_storeController = &controller;
    m_appleExtensions = controller.Apple();
    if (m_appleExtensions != nullptr) m_appleExtensions->SetSimulateAskToBuy(false);
    m_googlePlayStoreExtensions = controller.Android();
    // Runs last, once the controller and extensions are set, because the callback may ask for
    // prices or buy at once.
    if (const auto callback = m_onInitialized) callback(true);
}

void IAPManager::OnInitializeFailed(Services::StoreFailure reason) {
    OnInitializeFailed(reason, "");
}

void IAPManager::OnInitializeFailed(Services::StoreFailure reason, const std::string& message) {
    // Records that the store has answered, not that it works: success and failure both set it.
    m_storeAnswered = true;
    if (const auto callback = m_onInitialized) callback(false);
    std::string line = Engine::Format("Purchasing failed to initialize. Reason: {0}.", Engine::EnumName(reason));
    if (!message.empty()) line += " More details: " + message;
    Debug::Log(line);
}

Services::PurchaseAnswer IAPManager::ProcessPurchase(const Services::PurchaseRecord& purchase) {
    // A deferred payment is not due for delivery yet. It stays with the store, and its request
    // stays open in _purchases.
    if (m_googlePlayStoreExtensions != nullptr && m_googlePlayStoreExtensions->IsPurchaseDeferred(purchase.product)) {
        return Services::PurchaseAnswer::Pending;
    }
    // The store hears of it again once the goods are granted, so that a purchase whose grant never ran stays due.
    TimerEventsGlobal::Instance();
    // Counts the payments that are queued but not delivered; Deliver lowers it again.
    ++_undelivered;
    // The number is drawn on arrival, not on delivery. If payment 3 is waiting in the queue when a
    // request is made, that request is marked 3, and since 3 is not greater than 3 the payment
    // does not answer it. The closure holds its own copy of the record, as it runs after this call
    // has returned, and tests its reference in case the manager is gone by then.
    TimerEventsGlobal::Enqueue([manager = Engine::Ref<IAPManager>(this), purchase, handedOver = ++_handedOver] {
        if (manager) manager->Deliver(purchase, handedOver);
    });
    return Services::PurchaseAnswer::Pending;
}

// The transaction id tells one payment from another. Without one the product id stands in, with a
// prefix that marks it as such: a product "gems" gives "product:gems".
std::string IAPManager::PaymentKey(const Services::Product& product) {
    return product.transactionId.empty() ? "product:" + product.id : product.transactionId;
}

void IAPManager::Deliver(const Services::PurchaseRecord& purchase, int64_t handedOver) {
    --_undelivered;
    // False when the same payment was delivered before in this run and has not been confirmed
    // since, as Confirm takes the key out again.
    const bool fresh = _seen.insert(PaymentKey(purchase.product)).second;
    Callbacks requested;
    const auto found = _purchases.find(purchase.product.id);
    // With a grant function, a payment is granted whether or not anybody asked for it. Without
    // one, only the caller's onSucceed can hand out the goods.
    if (m_fulfilment.grant) {
        // Only a payment that the store took after the request answers it. One that it held from before, or hands
        // over again, is granted as what it was bought for; a request that met it bought nothing new.
        const bool asked = found != _purchases.end() && fresh && handedOver > found->second.askedAfter;
        // A payment seen for the first time but older than the request leaves the request open, as
        // its own answer is still to come. A repeated payment closes the request, and its onFailed
        // runs after the grant.
        if (found != _purchases.end() && (asked || !fresh)) {
            requested = std::move(found->second);
            _purchases.erase(found);
        }
        // The request has already left _purchases, so a callback run from here can ask for the
        // same product again.
        Fulfil(purchase, requested, asked);
        if (!asked && requested.onFailed) requested.onFailed(&purchase.product);
        return;
    }
    if (found != _purchases.end()) {
        requested = std::move(found->second);
        _purchases.erase(found);
    }
    if (!requested.onSucceed) {
        // Nobody asked for it in this run: it stays with the store, which hands it over at the next purchase of it.
        Debug::Log("Purchase of " + purchase.product.id + " is kept for later: nothing asked for it");
        return;
    }
    // The goods come first and the confirmation last, so if the run ends in between, the store
    // still holds the payment as unconfirmed.
    requested.onSucceed(purchase.product);
    OnIAPSucceed().Raise(purchase);
    Confirm(purchase.product);
}

void IAPManager::Fulfil(const Services::PurchaseRecord& purchase, const Callbacks& requested, bool asked) {
    const Services::Product& product = purchase.product;
    // Tells how far this payment got before; without an arrival function it counts as New. New and
    // Unsaved go through grant, report and confirmation, Reported is only confirmed, and anything
    // else is reported and confirmed without a second grant.
    const Arrival arrival = m_fulfilment.arrival ? m_fulfilment.arrival(product) : Arrival::New;
    if (arrival == Arrival::New || arrival == Arrival::Unsaved) {
        // A grant that fails returns before Confirm, so the payment stays pending and its key
        // stays in _seen. When the store hands it over again in this run, it no longer counts as
        // fresh.
        if (!m_fulfilment.grant(purchase, asked)) {
            Debug::LogError("Purchase " + product.transactionId + " of " + product.id +
                            " could not be saved; the store keeps it until a save holds it");
            return;
        }
    } else {
        // Saved before a kill cut its report or its confirmation off: neither the goods nor the report come again.
        Debug::Log("Purchase " + product.transactionId + " of " + product.id + " was granted before");
    }
    if (arrival != Arrival::Reported) {
        // Raised before the payment is marked as reported, so a stop between the two leaves it
        // unmarked, rather than marked with no report sent.
        OnIAPSucceed().Raise(purchase);
        if (m_fulfilment.reported) m_fulfilment.reported(product);
    }
    Confirm(product);
    // The caller hears after the confirmation, and only when the payment answers its own request.
    if (asked && requested.onSucceed) requested.onSucceed(product);
}

void IAPManager::Confirm(const Services::Product& product) {
    // Once confirmed, the store may hand over a new payment under the same key.
    _seen.erase(PaymentKey(product));
    if (m_storeController != nullptr) m_storeController->ConfirmPendingPurchase(product);
}

void IAPManager::Fail(const std::string& productId, const Services::Product* product) {
    FailureCallback onFailed;
    // The request is taken out before any handler runs, so that a handler can buy the same product
    // again. A failure without an open request still raises the shared event.
    if (const auto found = _purchases.find(productId); found != _purchases.end()) {
        onFailed = std::move(found->second.onFailed);
        _purchases.erase(found);
    }
    if (onFailed) onFailed(product);
    OnIAPFailed().Raise(product);
}

void IAPManager::OnPurchaseFailed(const Services::Product& product, Services::PurchaseFailure reason) {
    Fail(product.id, &product);
    Debug::Log(Engine::Format("Purchase failed - Product: '{0}', PurchaseFailureReason: {1}", product.id,
                              Engine::EnumName(reason)));
}

void IAPManager::OnPurchaseFailed(const Services::Product& product,
                                  const Services::PurchaseFailureDescription& description) {
    Fail(product.id, &product);
    Debug::Log("Purchase failed - Product: '" + product.id + "'," +
               Engine::Format(" Purchase failure reason: {0},", Engine::EnumName(description.reason)) +
               " Purchase failure details: " + description.message);
}

void IAPManager::OnDeferredPurchase(const Services::Product& product) {
    Debug::Log("Purchase of " + product.id + " is deferred");
    const auto found = _purchases.find(product.id);
    if (found == _purchases.end() || !found->second.onDeferred) return;
    // Copied, because the callback may change _purchases and so destroy the stored function while
    // it runs. The request stays open for the payment or failure that settles it.
    const ProductCallback onDeferred = found->second.onDeferred;
    onDeferred(product);
}

}  // namespace Quendel
