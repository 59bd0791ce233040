// Sells a booster during a level, and uses one at once.
#pragma once

#include "engine/scene/prefab.h"
#include "game/config/ids.h"
#include "game/hud/purchase/consumable_panel.h"

namespace Game {

class BoosterPanel final : public ConsumablePanel {
public:
    // The prefab that sells that booster, for a PanelTemplate.
    static Engine::Prefab Variant(IDs::Booster type);

    explicit BoosterPanel(IDs::Booster type) : _boosterType(type) {}

private:
    int BasePrice() const override;
    void OnBuyWithCoinButtonClicked() override;
    void OnWatchAdButtonClicked() override;
    void TriggerAndClose();
    // What the booster's button refuses, refused here too: the level goes on under the panel.
    bool CheckCanUseBooster() const;

    IDs::Booster _boosterType;
};

}  // namespace Game
