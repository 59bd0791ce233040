// Refills the player's lives to the full five, for coins or for a rewarded ad, and shows the lives and the time to the
// next one meanwhile. This is the home screen's form; OutOfLivePanel is the level's.
#pragma once

#include "game/kit/buy_with_coin_panel.h"

namespace Engine {
class Label;
}

namespace Game {

class TimeRemainElement;
struct CurrencyChangedEvent;

class BuyLivePanel : public BuyWithCoinPanel {
public:
    static BuyLivePanel& Build(Engine::Node& root);

protected:
    // The same look for both forms.
    static void Lay(BuyLivePanel& panel);

    void Init() override;
    void BeforeShowing() override;
    void AfterHiding() override;
    int BuyPriceConfig() const override;
    void OnBuyWithCoinButtonClicked() override;
    void OnWatchAdButtonClicked() override;

    // Grants the missing lives and closes.
    virtual void RefillLives();
    // Where the lives are spent, for the analytics.
    virtual std::string_view GroupPlacement() const;
    void SyncLiveAmount();
    // Says so and gives true when there is nothing to refill.
    static bool RefuseWhenFull();
    // Takes the price when the player has it, then refills.
    void BuyWithCoins(std::string_view groupPlacement);
    // Fills the lives up to the full five, and says so.
    static void AddMissingLives(std::string_view groupPlacement);

private:
    void OnCurrencyChanged(const CurrencyChangedEvent& event);

    Engine::Ref<Engine::Label> _liveAmountText;
    Engine::Ref<Engine::Label> _timeText;
    // "Next life in", which full lives leave without a wait to name.
    Engine::Ref<Engine::Label> _timeCaption;
    Engine::Ref<TimeRemainElement> _timeRemainElement;
};

}  // namespace Game
