/*
 * Runs the shop page's visits: Show refreshes the shelves and logs the start, Hide logs the end
 * with the time spent. While the page is enabled it also listens for claimed rewards, so
 * remove-ads disappears as soon as it is granted, without waiting for the next Show.
 */
#include "game/home/shop/page_shop.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/data/data_events.h"
#include "game/tracking/tracker.h"

namespace Game {

using Track = Feature_IAP_TRACK;

void PageShop::Show() {
    SnapScrollPage::Show();
    _blocks.Refresh();
    Tracker::LogEvent(Track{.action_type = Track::ACTION_TYPE::_start,
                            .action_name = Track::ACTION_NAME::_show,
                            .placement = Track::PLACEMENT::_shop,
                            .view_from = accessFromCurrencyIcon ? "currency_icon" : "home"});
}

void PageShop::Hide() {
    // m_duration is used as a starting moment, not a length: a start at 12.5 and a clock at 20
    // report 7.5 seconds. Without a start, 0 is reported.
    const double seconds = m_duration > 0 ? Engine::Time::Unscaled() - m_duration : 0;
    Tracker::LogEvent(Track{.action_type = Track::ACTION_TYPE::_end,
                            .action_name = Track::ACTION_NAME::_end,
                            .duration = Engine::ToText(seconds),
                            .placement = Track::PLACEMENT::_shop});
    SnapScrollPage::Hide();
}

void PageShop::OnEnable() {
    Quendel::EventDispatcher::AddListener(this, &PageShop::OnRewardsClaimed);
}

// Mirrors OnEnable, so a disabled page gets no events and enabling it again does not register it
// twice.
void PageShop::OnDisable() {
    Quendel::EventDispatcher::RemoveListener(this, &PageShop::OnRewardsClaimed);
}

void PageShop::OnRewardsClaimed(const ClaimRewardsEvent& event) {
    if (GrantsNoAds(event.rewards)) _blocks.removeAdsGroup->SetActive(false);
}

}  // namespace Game
