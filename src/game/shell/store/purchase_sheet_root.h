// The layer over every scene that holds the local store's sheets: the purchase sheet and the store page. It is made on
// first use and lasts for the whole run.
#pragma once

#include "game/shell/modal_overlay_root.h"

namespace Game {

class PurchaseSheetPanel;
class StorePagePanel;

class PurchaseSheetRoot final : public ModalOverlayRoot {
public:
    static PurchaseSheetRoot& Instance();
    // Whether it has been made and not destroyed since.
    static bool Exists();
    static PurchaseSheetRoot& Build(Engine::Node& root);

    PurchaseSheetPanel& Sheet() const { return *_sheet; }
    StorePagePanel& StorePage() const { return *_storePage; }
    // Shows the sheet, unless it is open already.
    void Open();
    void OpenStorePage();

private:
    static Engine::Ref<PurchaseSheetRoot>& TheInstance();

    // It opens nothing but its own sheets.
    Engine::Ref<Quendel::PanelController> OnReceivedPanelRequest(const std::string& /*panelTypeFullName*/,
                                                                 const std::any& /*value*/) override {
        return nullptr;
    }

    Engine::Ref<PurchaseSheetPanel> _sheet;
    Engine::Ref<StorePagePanel> _storePage;
};

}  // namespace Game
