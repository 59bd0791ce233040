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

    // A purchase has been asked for, and the store is yet to ask or answer, however soon it will: from this call on,
    // the sheet covers everything and takes every input until the question comes or EndWait, and says that the store is
    // being reached once that takes long enough to be seen. Each Wait has its EndWait, once the caller has heard how
    // the purchase went.
    virtual void Wait(const Product& /*product*/) {}
    virtual void EndWait() {}
};

}  // namespace Services
