// A second, self-contained store controller: one purchase at a time, with its own success and failure callbacks, and
// every report on the engine log. The game buys through IAPManager; this one registers no products of its own.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ordered_map.h"
#include "framework/common/singleton/singleton.h"
#include "services/store_service.h"

namespace Quendel {

class IAPControl final : public Singleton<IAPControl>, public Services::StoreListener {
public:
    using Succeeded = std::function<void(const Services::PurchaseRecord&)>;
    using Failed = std::function<void(const Services::Product&, const Services::PurchaseFailureDescription&)>;

    // Reference prices in US dollars, by product id.
    Engine::OrderedMap<std::string, float> productPrices;

    bool IsInitialized() const { return controller != nullptr; }
    void Initialize();

    // Null, with a warning, when the store is not ready or does not know the id.
    const Services::Product* GetProduct(const std::string& productID, float& priceInUsd) const;
    const Services::Product* GetProduct(const std::string& productID) const;

    void PurchaseButtonClick(const std::string& productId, Succeeded onSucceeded, Failed onFailed);
    void RestorePurchases();

    void OnInitialized(Services::StoreController& storeController) override;
    void OnInitializeFailed(Services::StoreFailure reason) override;
    void OnInitializeFailed(Services::StoreFailure reason, const std::string& message) override;
    Services::PurchaseAnswer ProcessPurchase(const Services::PurchaseRecord& purchase) override;
    void OnPurchaseFailed(const Services::Product& product, Services::PurchaseFailure reason) override;
    void OnPurchaseFailed(const Services::Product& product,
                          const Services::PurchaseFailureDescription& description) override;

    bool PurchaseInProgress() const { return m_PurchaseInProgress; }

private:
    void OnStart() override { Initialize(); }
    // The hook for the products to register; it adds none.
    void PopulateProductsData(std::vector<Services::ProductDefinition>& /*products*/, bool /*isIAPDiscountUser*/) {}

    Services::StoreController* controller = nullptr;
    bool m_PurchaseInProgress = false;
    Succeeded PurchasedSucceededEvent;
    Failed PurchasedFailedEvent;
};

}  // namespace Quendel
