// The shop's free card: a rewarded ad brings a set of rewards drawn by weight.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"

namespace Game {

class ShopItemAdBonus final : public Engine::Component {
public:
    static ShopItemAdBonus& Create(Engine::Node& parent, std::string name);

private:
    void OnStart() override;
    void OnSelect();
    static void GrantDrawnRewards();

    Engine::Ref<Engine::Button> m_btnSelect;
};

}  // namespace Game
