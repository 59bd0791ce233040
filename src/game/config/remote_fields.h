// The game's simple remote values. Each member is named after its remote key, which is also the key of the preference
// that keeps it for the next start. A switch is on when its number is above 0.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

#include "services/remote_config_service.h"

namespace Game {

class RemoteFields {
public:
    bool IsBannerEnabled() const { return enable_banner > 0; }
    bool IsInterstitialEnabled() const { return enable_interstitial > 0; }
    bool IsInterstitialEnabledOnLevelLose() const { return enable_interstitial_on_level_lose > 0; }
    // In levels. The server may send 0 or less.
    int32_t ShowPopUpRatingInterval() const { return show_popup_rating_level_interval; }
    bool UseKribbleBoxLogic() const { return use_kribble_box_logic > 0; }
    bool UseNewEnsureMatch3() const { return use_new_ensure_match_3_logic > 0; }
    bool UseNewColoredBox() const { return use_new_colored_box > 0; }
    bool EnableTrackingLevelAnalysis() const { return enable_tracking_level_analysis > 0; }
    bool EnableUserSegmentation() const { return enable_user_segmentation > 0; }
    const std::string& JsonDiffCurveExpABT() const { return json_diff_curve_Exp_ABT; }
    int32_t ReturnHomeAfterWinStartLevel() const { return return_home_after_win_start_level; }
    bool UseMovingEarlyLevelOrder() const { return use_moving_early_level_order > 0; }
    const std::string& JsonDynamicDifficultyFeature() const { return json_dynamic_difficulty_feature; }
    std::vector<std::string> IdsAdmobBidding() const;

    // In these two, a text that is not two integers joined by "_" is logged and the built-in one is used.
    // From which level, and after how many returns home, the purchase popups come up.
    std::pair<int32_t, int32_t> ShowMenuIAPPopUpConfig() const;
    // Whether a revive clears the cache row, and how many items it keeps.
    std::pair<bool, int32_t> EnableClear3ItemsAfterRevive() const;

    // Takes what the last fetch left in the preferences.
    void Preload();
    // Takes the service's values, and keeps them for the next Preload.
    void Refresh(const Services::RemoteConfigService& service);
    Services::RemoteValues AsDefaults() const;

    static constexpr char kMenuPopUpDefault[] = "5_10";
    static constexpr char kClearItemsDefault[] = "0_2";

    int32_t ads_interval = 20;
    // Ad unit ids joined by "|". This one matches no real unit.
    std::string ID_Admob_Bidding = "ca-app-pub-0000000000000000/0000000000";
    int32_t enable_banner = 0;
    int32_t enable_interstitial = 0;
    int32_t enable_interstitial_on_level_lose = 0;
    int32_t show_popup_rating_level_interval = 20;
    int32_t use_kribble_box_logic = 0;
    std::string show_menu_iap_popup_config = kMenuPopUpDefault;
    int32_t use_new_ensure_match_3_logic = 0;
    int32_t use_new_colored_box = 0;
    int32_t enable_tracking_level_analysis = 0;
    int32_t enable_user_segmentation = 0;
    std::string json_diff_curve_Exp_ABT;
    int32_t return_home_after_win_start_level = 3;
    int32_t use_moving_early_level_order = 0;
    std::string json_dynamic_difficulty_feature;
    std::string clear_items_after_revive_feature = kClearItemsDefault;
};
BOOST_DESCRIBE_STRUCT(RemoteFields, (),
                      (ads_interval, ID_Admob_Bidding, enable_banner, enable_interstitial,
                       enable_interstitial_on_level_lose, show_popup_rating_level_interval, use_kribble_box_logic,
                       show_menu_iap_popup_config, use_new_ensure_match_3_logic, use_new_colored_box,
                       enable_tracking_level_analysis, enable_user_segmentation, json_diff_curve_Exp_ABT,
                       return_home_after_win_start_level, use_moving_early_level_order, json_dynamic_difficulty_feature,
                       clear_items_after_revive_feature))

}  // namespace Game
