// What the local store asks before a purchase: the sheet, named and priced as the shop sells the product.
#pragma once

#include "services/local/purchase_sheet.h"

namespace Game {

class StorePurchaseSheet final : public Services::PurchaseSheet {
public:
    void Ask(const Services::Product& product, std::function<void(bool buy)> answer) override;
};

}  // namespace Game
