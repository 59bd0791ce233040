// The game's own entry in the app store, where it is reviewed and updated.
#pragma once

#include <string>

#include "engine/task/task.h"

namespace Services {

class StorePageService {
public:
    virtual ~StorePageService() = default;

    virtual void ShowReview() = 0;
    // The store's own review dialog: a request for it, then its launch. Each gives the name of its error, or nothing
    // when it went well; whether a dialog shows is the store's choice.
    virtual Engine::Task<std::string> RequestReviewFlow() = 0;
    virtual Engine::Task<std::string> LaunchReviewFlow() = 0;
    // Offers a newer version if there is one; a forced offer cannot be declined.
    virtual Engine::Task<> OfferUpdate(bool forced) = 0;
};

}  // namespace Services
