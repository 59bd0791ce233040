// A store that takes no money. Its catalogue is config/StoreCatalogue.json, its purchases ask the host's sheet, and
// what is paid for but not yet confirmed is kept in the data folder and delivered again as soon as the next session is
// ready, and at a purchase of it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/local/purchase_sheet.h"
#include "services/local/stand_in.h"
#include "services/store_service.h"

namespace Services {

class LocalStore final : public StoreService, public StandIn {
public:
    static constexpr std::string_view kCatalogueName = "config/StoreCatalogue";
    static constexpr std::string_view kPendingFile = "store_pending.json";

    // What the player says when no sheet is installed.
    enum class Choice { Buy, Cancel, Defer };

    LocalStore();
    ~LocalStore() override;

    StoreKind Kind() const override { return StoreKind::Simulated; }
    // Offline or failing, the store is unavailable; products that the catalogue lacks are left out.
    void Initialize(Engine::Ref<StoreListener> listener, std::vector<ProductDefinition> products) override;

    // Null asks nobody, and takes `choice` instead.
    void SetSheet(std::shared_ptr<PurchaseSheet> sheet) { _sheet = std::move(sheet); }
    Choice choice = Choice::Buy;

    // Delivers or declines a purchase that waits for approval. False when none of that id waits.
    bool ResolveDeferred(const std::string& productId, bool approve);
    // The purchases that are paid for and not confirmed.
    std::vector<std::string> UnconfirmedIds() const;

    class Controller;

private:
    std::shared_ptr<PurchaseSheet> _sheet;
    std::unique_ptr<Controller> _controller;
};

}  // namespace Services
