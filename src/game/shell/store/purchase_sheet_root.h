// The layer over every scene that holds the purchase sheet. It is made on first use and lasts for the whole run.
#pragma once

#include "framework/ui/panel_root.h"

namespace Game {

class PurchaseSheetPanel;

class PurchaseSheetRoot final : public Quendel::PanelRoot {
public:
    static PurchaseSheetRoot& Instance();
    static PurchaseSheetRoot& Build(Engine::Node& root);

    PurchaseSheetPanel& Sheet() const { return *_sheet; }
    void Open();

private:
    // It opens nothing but the sheet.
    Engine::Ref<Quendel::PanelController> OnReceivedPanelRequest(const std::string& /*panelTypeFullName*/,
                                                                 const std::any& /*value*/) override {
        return nullptr;
    }

    Engine::Ref<PurchaseSheetPanel> _sheet;
};

}  // namespace Game
