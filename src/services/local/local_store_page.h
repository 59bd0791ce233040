// A store page without a store. Given a sheet, it shows its review dialog and a notice in place of the store's page;
// without one, the review dialog is granted and shows nothing, and the page is opened as a link. There is never an
// update to offer.
#pragma once

#include <memory>

#include "services/local/stand_in.h"
#include "services/local/store_page_sheet.h"
#include "services/store_page_service.h"

namespace Services {

class LocalStorePage final : public StorePageService, public StandIn {
public:
    // The error that a review request gives when the store cannot be reached.
    static constexpr char kNetworkError[] = "NETWORK_ERROR";

    void SetSheet(std::shared_ptr<StorePageSheet> sheet) { _sheet = std::move(sheet); }

    void ShowReview() override;
    Engine::Task<> OfferUpdate(bool /*forced*/) override { return {}; }
    Engine::Task<std::string> RequestReviewFlow() override;
    Engine::Task<std::string> LaunchReviewFlow() override;

private:
    std::shared_ptr<StorePageSheet> _sheet;
};

}  // namespace Services
