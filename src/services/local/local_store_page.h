// A store page that is only a link: a review opens it, and there is never an update.
#pragma once

#include "services/local/stand_in.h"
#include "services/store_page_service.h"

namespace Services {

class LocalStorePage final : public StorePageService, public StandIn {
public:
    void ShowReview() override;
    Engine::Task<> OfferUpdate(bool /*forced*/) override { return {}; }
};

}  // namespace Services
