/*
 * Fills the store page with the review question or the link first and opens it second, as the
 * panel requires, on the shared root that the first call creates.
 */
#include "game/shell/store/store_page_screens.h"

#include <utility>

#include "game/shell/store/purchase_sheet_root.h"
#include "game/shell/store/store_page_panel.h"

namespace Game {

void StorePageScreens::AskForReview(std::function<void()> closed) {
    PurchaseSheetRoot& root = PurchaseSheetRoot::Instance();
    root.StorePage().AskForReview(std::move(closed));
    root.OpenStorePage();
}

void StorePageScreens::ShowStorePage(const std::string& url) {
    PurchaseSheetRoot& root = PurchaseSheetRoot::Instance();
    root.StorePage().ShowStorePage(url);
    root.OpenStorePage();
}

}  // namespace Game
