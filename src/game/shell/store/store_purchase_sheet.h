// What the local store asks before a purchase: the sheet, named and priced as the shop sells the product.
#pragma once

#include "services/local/purchase_sheet.h"

namespace Game {

class StorePurchaseSheet final : public Services::PurchaseSheet {
public:
    void Ask(const Services::Product& product, std::function<void(bool buy)> answer) override;
    void Wait(const Services::Product& product) override;
    void EndWait() override;

private:
    // The requests that the store has not answered yet.
    int _waits = 0;
};

}  // namespace Game
