// The game's named keys, ids and numbers, and the keys that depend on a value.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "game/level/game_action_type.h"
#include "game/level/records/shelf_types.h"
#include "game/shell/scene_names.h"

namespace Game {
enum class ToastVisualType : int32_t;
}

namespace Game::Constant {

// Keys of pooled objects and configurations.
inline constexpr char ASSET_ID_GOODS_ITEM[] = "GoodsItem";
inline constexpr char ASSET_ID_GOLDEN_ITEM[] = "GoldenItem";
inline constexpr char ASSET_ID_COMBO_TEXT[] = "prefab_box_combo_text";
inline constexpr char ASSET_ID_STAR_ATTRACT_EFFECT[] = "prefab_star_attract_vfx";
inline constexpr char ASSET_ID_BOX_COLOR_CONFIG[] = "BoxColorConfig";
inline constexpr char ASSET_LEVEL_ORDER_CONFIG_Move_EARLY[] = "LevelOrderDefinitionMovingEarly";
inline constexpr char ASSET_DIFFICULT_CURVE_DEFINITION[] = "LevelDifficultConfigCurveDefinition";
inline constexpr char PANEL_VFX_MAGNET[] = "prefab_panel_magnet_VFX";
inline constexpr char PANEL_VFX_SHUFFLE[] = "prefab_panel_shuffle_VFX";
inline constexpr char PANEL_VFX_WAND[] = "prefab_panel_magicWand_VFX";
inline constexpr char PANEL_VFX_Hammer[] = "prefab_panel_hammer_VFX";

// Sounds.
inline constexpr char AUDIO_TAP_ITEM[] = "sfx_tap_item";
inline constexpr char AUDIO_BOX_RECEIVE[] = "sfx_box_receive";
inline constexpr char AUDIO_BOX_COMPLETE[] = "sfx_box_complete";
inline constexpr char AUDIO_CACHE_RECEIVE[] = "sfx_cache_receive";
inline constexpr char AUDIO_BOOSTER_TRAY[] = "sfx_booster_tray";
inline constexpr char AUDIO_BOOSTER_MAGNET[] = "sfx_booster_magnet";
inline constexpr char AUDIO_BOOSTER_CART_ENTER[] = "sfx_booster_cart_enter";
inline constexpr char AUDIO_BOOSTER_CART_EXIT[] = "sfx_booster_cart_exit";
inline constexpr char AUDIO_BOOSTER_WAND[] = "sfx_booster_wand";
inline constexpr char AUDIO_BOOSTER_UNLOCK_POPUP[] = "sfx_booster_unlock_popup";
inline constexpr char AUDIO_BOOSTER_UNLOCK_SHOW[] = "sfx_booster_unlock_show";
inline constexpr char AUDIO_BOOSTER_UNLOCK_COLLECT[] = "sfx_booster_unlock_reach_target";
inline constexpr char AUDIO_STAR_COLLECT[] = "sfx_star_collect";
inline constexpr char AUDIO_WIN_GAME[] = "sfx_win_game";
inline constexpr char AUDIO_LOSE_GAME[] = "sfx_lose_game";
inline constexpr char AUDIO_TAP_BUTTON[] = "sfx_tap_button";
inline constexpr char AUDIO_MAIN_BACKGROUND[] = "music_background";

// Sorting layers and orders.
inline constexpr char SORTING_LAYER_SHELVES[] = "Shelves";
inline constexpr char SORTING_LAYER_FLYING_ITEMS[] = "FlyingItems";
inline constexpr char SORTING_LAYER_TUTORIAL[] = "Tutorial";
inline constexpr int BASE_SORTING_ORDER_SHELF_LID_SPRITE_RENDERER = 1619;
inline constexpr int BASE_SORTING_ORDER_SPRITE_BOX_SHINE_SPRITE_RENDERER = 6000;

// Where a rewarded ad is offered.
inline constexpr char RW_PLACEMENT_UNLOCK_SHELF[] = "unlock_shelf";
inline constexpr char RW_PLACEMENT_ADD_MORE_BOX[] = "unlock_box_slot";
inline constexpr char RW_PLACEMENT_CONTINUE_ADD_TRAY[] = "continue_add_tray";
inline constexpr char RW_PLACEMENT_CONTINUE_ADD_BOX[] = "continue_add_box";
inline constexpr char RW_PLACEMENT_CONTINUE_SHOPPING_CART[] = "continue_shopping_cart";
inline constexpr char RW_PLACEMENT_2X_COIN_LEVEL_REWARD[] = "level_reward_2x_coin";
inline constexpr char RW_PLACEMENT_SHOP_FREE[] = "shop_free_ad";

// The tags of a currency change: where the player was, and what the change was for.
inline constexpr char GROUP_PLACEMENT_HOME[] = "_home";
inline constexpr char GROUP_PLACEMENT_SHOP[] = "_shop";
inline constexpr char GROUP_PLACEMENT_IN_GAME[] = "_in_game";
inline constexpr char PLACEMENT_BUY_BOOSTER[] = "_booster";
inline constexpr char PLACEMENT_BUY_POWERUP[] = "_powerUp";
inline constexpr char PLACEMENT_BUY_LIVE[] = "_buy_live";
inline constexpr char PLACEMENT_BUY_CONTINUE[] = "_continue";
inline constexpr char PLACEMENT_ADD_BOX[] = "_add_box";
inline constexpr char PLACEMENT_REGEN[] = "_regen";

// Scenes and files.
inline constexpr const auto& SCENE_GAME = SceneNames::kGame;
inline constexpr const auto& SCENE_HOME_MENU = SceneNames::kHome;
inline constexpr char DATA_LEVEL_PATH_FORMAT[] = "/Level/{0}.json";

// Levels.
inline constexpr int BASE_MAX_NUMBER_OF_UNIQUE_IDS = 15;
// After this level the designed ones are played again.
inline constexpr int CURRENT_LOOP_LEVEL = 170;
inline constexpr int TUTORIAL_LEVEL = 1;

// The board, in world units and seconds.
inline constexpr float SHELF_SWITCH_APPEARANCE_X_THRESHOLD = 4;
inline constexpr float HORIZONTAL_GRID_SPACE_NEW_SPRITE_BOX = 5.4f;
inline constexpr float HORIZONTAL_GRID_SPACE_OLD_NUMBER_BOX = 4;
inline constexpr float ITEM_MOVE_TO_FRONT_DURATION = 0.5f;
inline constexpr int SHELVES_PRE_CREATED_POOL_SIZE = 6;
inline constexpr int GOODS_ITEM_PRE_CREATED_POOL_SIZE = 70;
inline constexpr int OBJECT_LAYER_PICKABLE = 7;

// A screen whose height over its width is at most the ratio has its background lowered by the offset.
inline constexpr float TABLET_RATIO_1 = 1.6f;
inline constexpr float TABLET_BACKGROUND_RESOLUTION_OFFSET_Y_1 = 150;
inline constexpr float TABLET_RATIO_2 = 1.3f;
inline constexpr float TABLET_BACKGROUND_RESOLUTION_OFFSET_Y_2 = 400;

// Times.
inline constexpr int TIME_OF_A_DAY_IN_SECONDS = 86400;
inline constexpr int TIME_OF_A_WEEK_IN_SECONDS = 604800;
inline constexpr int TIME_SAVE_DATA = 500;
inline constexpr int TIME_SAVE_DATA_IN_MILLISECONDS = 500;
inline constexpr float AUTO_PLAY_FORCE_CLOSE_MODALS_DELAY = 5;
inline constexpr float ALLOW_GAME_LEVEL_INTERACTION_DELAY = 2;
inline constexpr float LOAD_GAME_SCENE_DURATION = 0.5f;
// Despite its name the fifth of January, a Monday, so that weeks counted from it begin on Mondays.
inline const Engine::DateTime JAN1St1970{1970, 1, 5};

// Offers and the rating prompt.
inline constexpr int REQUIRED_NUMBER_OF_TIMES_LOST_LEVEL_ADS_SHOW = 5;
inline constexpr int REQUIRED_NUMBER_OF_TIMES_LOST_LEVEL_STARTED_KIT_SHOW = 6;
inline constexpr int CLAIMED_NUMBER_OF_TIMES_LOST_LEVEL = 10;
inline constexpr int RATE_US_LEVEL = 4;
inline constexpr int RATE_US_REPEAT_RATE = 5;
inline constexpr int RATE_GOOD_MARK_THRESHOLD = 4;

// These give the empty text for a value that has no key: sizes run from 1 to 3, and combos from 2 to 6.
std::string GetSpriteBoxAssetId(int boxSize);
std::string GetShelfAssetId(ShelfType type);
std::string GetComboAudioID(int comboNumber);
std::string GetContinuePlacement(ContinueType type);

std::string GetToastKey(ToastVisualType toastVisualType);

}  // namespace Game::Constant
