// The home panel root's openers of the popups built in this folder and its neighbours: settings, the daily reward,
// the offers that greet the player, the rating and the message box.
#include "game/config/data_config_extension.h"
#include "game/config/records/shop_item_config.h"
#include "game/data/data_manager.h"
#include "game/home/daily/popup_daily_reward.h"
#include "game/home/offers/popup_special_offer.h"
#include "game/home/panel_home.h"
#include "game/home/popups/popup_message.h"
#include "game/home/rating/popup_rating.h"
#include "game/home/settings/panel_setting.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/liveops/store/store_model.h"
#include "game/tracking/tracker.h"

namespace Game {

// The click event is logged before the panel is opened, and on every call, so a caller that opens
// the settings without a tap is counted as a click on the home screen too.
void PanelHome::ShowPanelSetting() {
    using Click = Feature_UI_TRACK;
    Tracker::LogEvent(Click{.action_type = Click::ACTION_TYPE::_action,
                            .action_name = Click::ACTION_NAME::_click,
                            .placement = "_home",
                            .button_name = "_settings"});
    OnTop(m_panelSetting);
}

// Opens nothing when there is no week or the week has no rewards, so a caller cannot count on the
// popup appearing. An empty `today` does not stop it here, unlike in CheckDailyRw; it is handed on
// to the popup as it is.
void PanelHome::ShowPopupDailyReward(bool isAutoShow) {
    const auto week = DataManager::Local().RewardModel().GetDailyRewards();
    if (!week || week->rewards.empty()) return;
    const Engine::Ref<PopupDailyReward> popup = Queued(m_popupDailyReward);
    // Set ahead of Init, so that the flag already holds this showing's value when Init runs, not
    // the one from a showing before.
    popup->isAutoShowed = isAutoShow;
    popup->Init(week->rewards, week->claimed, week->today);
}

// The automatic counterpart of ShowPopupDailyReward, with stricter conditions: the event must be
// active, `dayClaimed` must not be 0, and the week must have both rewards and a `today`. If one of
// these fails it returns without a sign to the caller.
void PanelHome::CheckDailyRw() {
    LocalDataManager& local = DataManager::Local();
    if (!local.IsDailyRewardsEventActive() || local.RewardModel().Data().dailyRw.dayClaimed == 0) return;
    const auto week = local.RewardModel().GetDailyRewards();
    if (!week || week->rewards.empty() || !week->today) return;
    const Engine::Ref<PopupDailyReward> popup = Queued(m_popupDailyReward);
    popup->isAutoShowed = true;
    popup->Init(week->rewards, week->claimed, week->today);
}

// Opens the available start-of-menu offers in one go. The templates are collected on the first
// call and kept in the member, so later calls skip that step; if the list came out empty, the next
// call tries again.
void PanelHome::ShowPopupSpecialOffers() {
    if (m_popupSpecialOffers.empty()) {
        for (const IDs::Offer offer : PopupSpecialOffer::StartOfMenuOffers()) {
            m_popupSpecialOffers.emplace_back(PopupSpecialOffer::Variant(offer));
        }
    }
    LocalDataManager& local = DataManager::Local();
    // Stays empty for a player without a segment, and an empty segment filters nothing out below.
    const auto segment = local.IsUserSegmented() ? local.CurrentUserSegmentConfig() : std::nullopt;
    // Walked backwards, so the first offer of the list is the last one handed to OnTop: for A, B,
    // C the calls run C, B, A.
    for (auto offer = m_popupSpecialOffers.rbegin(); offer != m_popupSpecialOffers.rend(); ++offer) {
        // The template tells its pack and its offer before any copy of it is made.
        const PopupSpecialOffer& popup = *offer->Get();
        // An offer without a pack skips this check and goes straight to the availability test.
        if (const ShopItemConfig* pack = popup.ShopItemConfig()) {
            const auto rewards = pack->GetRewards();
            const bool noAds = std::ranges::any_of(
                rewards, [](const RewardConfig& reward) { return reward.type == IDs::RwType::r_NoAds; });
            // A pack that holds a no-ads reward is dropped only when the player's segment turns
            // that popup off. One with coins and no-ads is skipped for such a segment, yet still
            // considered for a player without one.
            if (noAds && segment && !segment->show_popup_remove_ads) continue;
        }
        if (local.StoreModel().IsOfferAvailable(popup.OfferType())) OnTop(*offer);
    }
    // Runs even when no offer was opened.
    DataManager::Transitioned().ResetWhenShowIAPPopups();
}

// The result of Queued is used at once, so the popup gets its Init during this call, however long
// it waits in the queue.
void PanelHome::ShowPopupRating(bool isAutoShowed) {
    Queued(m_popupRating)->Init(isAutoShowed);
}

// With `canIgnore` false, a box with at least one callback closes only through an answer. An empty
// callback hides its button, so pass one for each answer the player should see.
void PanelHome::ShowPopupMessage(std::string pTitle, std::string pContent, std::function<void()> pOnYes,
                                 std::function<void()> pOnNo, std::string pYesText, std::string pNoText,
                                 Engine::Vec2 popupSize) {
    OnTop(m_popupMessage)
        ->InitMessage({.title = std::move(pTitle),
                       .content = std::move(pContent),
                       .yesAction = std::move(pOnYes),
                       .noAction = std::move(pOnNo),
                       .yesText = std::move(pYesText),
                       .noText = std::move(pNoText),
                       .popupSize = popupSize,
                       .canIgnore = false,
                       .lockTillAction = true});
}

}  // namespace Game
