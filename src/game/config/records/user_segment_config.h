// How ads, prices and offers are tuned for one group of players. A name that ends in "_lv" is the level from which
// that kind of ad is offered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace Game {

struct UserSegmentConfig {
    // From 1 to 6.
    int32_t id = 0;
    int32_t inter_lv = 0;
    // Seconds between interstitials.
    int32_t inter_cd = 0;
    int32_t banner_level = 0;
    int32_t reward_endgame_lv = 0;
    int32_t reward_booster_lv = 0;
    int32_t reward_revive_lv = 0;
    int32_t start_coin = 0;
    bool show_ads_box_popup = false;
    int32_t booster_purchase_amount = 0;
    int32_t booster_price_rate = 0;
    bool show_popup_remove_ads = false;
    std::vector<float> coin_bar_endgame_reward;
    bool show_popup_keep_up_offer = false;
    bool is_reward_coin_button_on_right_side = false;
    int32_t reward_liveops = 0;
    int32_t day_active = 0;
    int32_t level_back_ads = 0;
    int32_t inter_retry_lv = 0;
    int32_t booster_default = 0;

    // What analytics call that group.
    static std::string GetUserGroupName(int32_t id);
};
BOOST_DESCRIBE_STRUCT(UserSegmentConfig, (),
                      (id, inter_lv, inter_cd, banner_level, reward_endgame_lv, reward_booster_lv, reward_revive_lv,
                       start_coin, show_ads_box_popup, booster_purchase_amount, booster_price_rate,
                       show_popup_remove_ads, coin_bar_endgame_reward, show_popup_keep_up_offer,
                       is_reward_coin_button_on_right_side, reward_liveops, day_active, level_back_ads, inter_retry_lv,
                       booster_default))

}  // namespace Game
