// One card of the weekly sale: a pack's coins, boosters and price, and how many of it are left this week.
#pragma once

#include <functional>

#include "framework/helpers/list_pool.h"
#include "framework/ui/buttons/simple_rich_text_button.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game {

class ShopItemConfig;

class WeeklyPackView final : public Engine::Component {
public:
    void Init(const ShopItemConfig& pShopItem, std::function<void()> onBuySuccess);
    void Refresh();
    void UpdateTimer(float duration);
    void BtnBuy_Pressed();

    const ShopItemConfig* Pack() const { return m_shopItemConfig; }

    Engine::Ref<Engine::Label> m_txtName;
    // Written by the layout alone.
    Engine::Ref<Engine::Label> m_txtSaleOff;
    Engine::Ref<Engine::Label> m_txtTime;
    Engine::Ref<Engine::Label> m_txtLimit;
    Engine::Ref<Engine::Label> m_txtCoin;
    Engine::Ref<Engine::Label> m_txtBoosterValue;
    // May be absent.
    Engine::Ref<Engine::Label> m_txtPowerUpValue;
    Quendel::ComponentExtension::Pool<Engine::Image> m_imgBoosters;
    Engine::Ref<Quendel::SimpleRichTextButton> m_btnBuy;
    std::function<void()> onBuySuccess;

private:
    void OnCreate() override;

    const ShopItemConfig* m_shopItemConfig = nullptr;
};

}  // namespace Game
