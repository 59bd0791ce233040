#include "game/home/piggy/popup_piggy_bank.h"

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/bars/progress_bar.h"
#include "game/data/data_manager.h"
#include "game/home/offers/granted_rewards.h"
#include "game/home/offers/pack_price.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/monetization/purchases.h"

namespace Game {
namespace {

constexpr float kBackButtonDelay = 2;

}  // namespace

void PopupPiggyBank::Init() {
    AnimatedPanelController::Init();
    m_btnPurchase->onClick.Add(this, &PopupPiggyBank::BtnPurchase_Pressed);
    m_btnContinue->onClick.Add(this, &PopupPiggyBank::BtnContinue_Pressed);
    m_coin1.txtValue->SetText(Engine::ToText(kFirstMark));
    m_coin2.txtValue->SetText(Engine::ToText(kFull));
    // Here rather than at every show, or a mark lit by the first show would go out again.
    m_coin1.effect->SetActive(false);
    m_coin2.effect->SetActive(false);
}

void PopupPiggyBank::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    Refresh();
    if (btnBack) btnBack->GetNode().SetActive(false);
}

void PopupPiggyBank::Refresh() {
    const int value = DataManager::Local().RewardModel().Data().piggy.value;
    m_txtPrice->SetText(StorePriceText(PackId()));
    m_txtOriginalPrice->SetText(StorePriceText(PackIdOrigin()));
    m_txtValue->SetText(Engine::ToText(value));
    m_progressBar->SetMax(kFull);
    m_progressBar->SetValue(float(value));
    if (_piggyFill) _piggyFill->SetFillAmount(float(value) / kFull);
    const bool canBuy = value >= kFirstMark;
    if (value >= kFull) {
        m_coin2.effect->SetActive(true);
    } else if (canBuy) {
        m_coin1.effect->SetActive(true);
    } else {
        m_coin1.effect->SetActive(false);
        m_coin2.effect->SetActive(false);
    }
    m_btnPurchase->GetNode().SetActive(canBuy);
    if (_purchaseGroup) _purchaseGroup->SetActive(canBuy);
    m_btnContinue->GetNode().SetActive(!canBuy);
    // A flow rather than a routine: the first refresh runs before the popup's node is active.
    _backButtonDelay.Renew();
    if (canBuy) StartFlow(ShowBackButtonLater(), _backButtonDelay.Token());
}

Engine::Task<> PopupPiggyBank::ShowBackButtonLater() {
    co_await Engine::DelayUnscaled(kBackButtonDelay);
    if (btnBack) btnBack->GetNode().SetActive(true);
}

void PopupPiggyBank::BtnPurchase_Pressed() {
    // The purchase may end after this popup has gone; the bank is paid out all the same.
    const Engine::Ref<PopupPiggyBank> self(this);
    Purchases::Buy(PackId(), {.piggyBank = true, .tracked = false},
                   [self](const Purchases::Rewards& rewards) {
                       if (self && self->Displayed()) self->Back();
                       if (!rewards.empty()) GrantedRewards::Fly(rewards, self ? &self->GetNode() : nullptr);
                   },
                   {});
}

}  // namespace Game
