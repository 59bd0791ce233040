// What the local store shows the player before it takes a purchase: the host's own buy-or-cancel screen.
#pragma once

#include <functional>

#include "services/store_service.h"

namespace Services {

class PurchaseSheet {
public:
    virtual ~PurchaseSheet() = default;

    // Answers once, true for buy. The product stays valid until then.
    virtual void Ask(const Product& product, std::function<void(bool buy)> answer) = 0;
};

}  // namespace Services
