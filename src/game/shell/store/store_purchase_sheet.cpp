/*
 * Passes the store's requests to the one shared sheet, setting its text before opening it. Waits
 * are counted, so the sheet is told to stop waiting only when the last one ends.
 */
#include "game/shell/store/store_purchase_sheet.h"

#include "game/config/data_config_collection.h"
#include "game/shell/store/purchase_sheet_panel.h"
#include "game/shell/store/purchase_sheet_root.h"

namespace Game {

namespace {

// A pack that no shop item names is shown by its id.
std::string ItemName(const std::string& packId) {
    for (const ShopItemConfig& item : DataConfigCollection::Instance().shopItems) {
        if (item.PackId() == packId && !item.name.empty()) return item.name;
    }
    return packId;
}

}  // namespace

void StorePurchaseSheet::Ask(const Services::Product& product, std::function<void(bool buy)> answer) {
    PurchaseSheetRoot& root = PurchaseSheetRoot::Instance();
    root.Sheet().Ask(ItemName(product.id), product.metadata.priceText, std::move(answer));
    root.Open();
}

void StorePurchaseSheet::Wait(const Services::Product& product) {
    ++_waits;
    PurchaseSheetRoot& root = PurchaseSheetRoot::Instance();
    root.Sheet().Wait(ItemName(product.id), product.metadata.priceText);
    root.Open();
}

// With two waits open, the first call leaves one and returns; the second reaches the sheet, which
// ignores it if a question has replaced the waiting.
void StorePurchaseSheet::EndWait() {
    // The last wait may end as the game shuts down, after the sheet's layer is gone.
    if (--_waits > 0 || !PurchaseSheetRoot::Exists()) return;
    PurchaseSheetRoot::Instance().Sheet().EndWait();
}

}  // namespace Game
