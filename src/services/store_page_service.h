// The game's own entry in the app store, where it is reviewed and updated.
#pragma once

#include "engine/task/task.h"

namespace Services {

class StorePageService {
public:
    virtual ~StorePageService() = default;

    virtual void ShowReview() = 0;
    // Offers a newer version if there is one; a forced offer cannot be declined.
    virtual Engine::Task<> OfferUpdate(bool forced) = 0;
};

}  // namespace Services
