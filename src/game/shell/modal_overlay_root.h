// A panel root over every scene whose panels are modal, such as a simulated ad or the store's sheets. While one is open
// it keeps the keyboard, so that no screen beneath takes the back key, and hands that key to its top panel.
#pragma once

#include "framework/ui/panel_root.h"

namespace Game {

class ModalOverlayRoot : public Quendel::PanelRoot {
public:
    void OnAnyChildHide(Quendel::PanelController& panel) override;

protected:
    void OpenModal(Engine::Ref<Quendel::PanelController> panel);
    void OnUpdate() override;

private:
    bool _holdsKeyboard = false;
};

}  // namespace Game
