// A store page that is only a link: a review opens it, and there is never an update. Its review dialog is granted and
// shows nothing.
#pragma once

#include "services/local/stand_in.h"
#include "services/store_page_service.h"

namespace Services {

class LocalStorePage final : public StorePageService, public StandIn {
public:
    void ShowReview() override;
    Engine::Task<> OfferUpdate(bool /*forced*/) override { return {}; }
    Engine::Task<std::string> RequestReviewFlow() override;
    Engine::Task<std::string> LaunchReviewFlow() override;
};

}  // namespace Services
