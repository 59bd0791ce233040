/*
 * Forwards to the registered store page service; the update offer is handed to the runtime's
 * lifetime scope instead of being awaited here.
 */
#include "framework/services/game_services.h"

#include "engine/runtime.h"
#include "services/registry.h"
#include "services/store_page_service.h"

namespace Quendel::GameServices {

void ShowInAppUpdate(bool forceUpdate) {
    Engine::Runtime::Lifetime().StartFlow(Services::Get<Services::StorePageService>().OfferUpdate(forceUpdate));
}

void ShowInAppReview() {
    Services::Get<Services::StorePageService>().ShowReview();
}

}  // namespace Quendel::GameServices
