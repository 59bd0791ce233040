// Sells a power-up into the stock, from which it is chosen before a level.
#pragma once

#include "engine/scene/prefab.h"
#include "game/config/ids.h"
#include "game/hud/purchase/consumable_panel.h"

namespace Game {

class PowerUpPanel final : public ConsumablePanel {
public:
    // The prefab that sells that power-up, for a PanelTemplate.
    static Engine::Prefab Variant(IDs::PowerUp type);

    explicit PowerUpPanel(IDs::PowerUp type) : _type(type) {}

private:
    int BasePrice() const override;
    void OnBuyWithCoinButtonClicked() override;
    void OnWatchAdButtonClicked() override;
    void GrantAndClose(int amount);

    IDs::PowerUp _type;
};

}  // namespace Game
