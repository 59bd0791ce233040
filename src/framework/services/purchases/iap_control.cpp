/*
 * Runs one store purchase at a time. Initialize passes this object to the store service as its
 * listener, and OnInitialized brings the controller that lookups, purchases and restores need.
 * PurchaseButtonClick keeps the two callbacks and raises a flag; the store's later answer lowers
 * the flag and runs the matching callback. The callbacks stay stored afterwards, until the next
 * purchase or restore replaces them.
 */
#include "framework/services/purchases/iap_control.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "services/registry.h"

namespace Quendel {

void IAPControl::Initialize() {
    std::vector<Services::ProductDefinition> products;
    PopulateProductsData(products, false);
    PopulateProductsData(products, true);
    auto* store = Services::Find<Services::StoreService>();
    if (store == nullptr) return OnInitializeFailed(Services::StoreFailure::PurchasingUnavailable);
    store->Initialize(Engine::Ref<Services::StoreListener>(this), std::move(products));
}

// The price comes from productPrices, not from the store, and is written even when the result is
// null. An id without a reference price gives 0.
const Services::Product* IAPControl::GetProduct(const std::string& productID, float& priceInUsd) const {
    const auto price = productPrices.find(productID);
    priceInUsd = price == productPrices.end() ? 0 : price->second;
    return GetProduct(productID);
}

const Services::Product* IAPControl::GetProduct(const std::string& productID) const {
    if (controller == nullptr) {
        Engine::Log::Warning("Purchasing is not initialized");
        return nullptr;
    }
    const Services::Product* product = controller->FindProduct(productID);
    if (product == nullptr) Engine::Log::Warning("No product has id " + productID);
    return product;
}

void IAPControl::PurchaseButtonClick(const std::string& productId, Succeeded onSucceeded, Failed onFailed) {
    // A refused click is only logged: neither new callback runs, and those of the purchase under
    // way stay in place.
    if (m_PurchaseInProgress) return Engine::Log::Info("Please wait, purchase in progress");
    if (controller == nullptr) return Engine::Log::Error("Purchasing is not initialized");
    if (controller->FindProduct(productId) == nullptr) return Engine::Log::Error("No product has id " + productId);
    // The flag and callbacks are set before the store is called, so an answer given from inside
    // InitiatePurchase finds them.
    m_PurchaseInProgress = true;
    PurchasedSucceededEvent = std::move(onSucceeded);
    PurchasedFailedEvent = std::move(onFailed);
    controller->InitiatePurchase(productId);
}

void IAPControl::RestorePurchases() {
    if (controller == nullptr) {
        // Without a controller this call only starts the store again, and only with a network;
        // restoring then takes another call.
        if (Engine::Device::InternetReachability() != Engine::Reachability::NotReachable) Initialize();
        return;
    }
    if (Services::AppleStoreExtension* apple = controller->Apple()) {
        // Replaces the callback left by the last purchase, which ProcessPurchase would otherwise
        // run for a restored one.
        PurchasedSucceededEvent = [](const Services::PurchaseRecord&) {};
        apple->RestoreTransactions([](bool, const std::string&) {});
    }
}

void IAPControl::OnInitialized(Services::StoreController& storeController) {
    controller = &storeController;
}

void IAPControl::OnInitializeFailed(Services::StoreFailure reason) {
    Engine::Log::Info("Billing failed to initialize!");
    switch (reason) {
        case Services::StoreFailure::PurchasingUnavailable: Engine::Log::Info("Billing disabled!"); break;
        case Services::StoreFailure::NoProductsAvailable:
            Engine::Log::Info("No products available for purchase!");
            break;
        case Services::StoreFailure::AppNotKnown:
            Engine::Log::Error("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

void IAPControl::OnInitializeFailed(Services::StoreFailure /*reason*/, const std::string& /*message*/) {}

Services::PurchaseAnswer IAPControl::ProcessPurchase(const Services::PurchaseRecord& purchase) {
    // Lowered before the callback runs, so that the callback can start the next purchase. It runs
    // from a copy, because that purchase replaces the stored function.
    m_PurchaseInProgress = false;
    if (const Succeeded onSucceeded = PurchasedSucceededEvent) onSucceeded(purchase);
    Engine::Log::Info(purchase.product.id + "..succeed");
    return Services::PurchaseAnswer::Complete;
}

void IAPControl::OnPurchaseFailed(const Services::Product& /*product*/, Services::PurchaseFailure /*reason*/) {
    // The failure callback takes a description, so it is run by the other overload and not here.
    m_PurchaseInProgress = false;
}

void IAPControl::OnPurchaseFailed(const Services::Product& product,
                                  const Services::PurchaseFailureDescription& description) {
    m_PurchaseInProgress = false;
    if (const Failed onFailed = PurchasedFailedEvent) onFailed(product, description);
}

}  // namespace Quendel
