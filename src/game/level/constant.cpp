/*
 * Turns a box size, shelf type, combo count, continue offer or toast type into the text key that
 * names its asset, sound, ad placement or message.
 */
#include "game/level/constant.h"

#include "engine/core/format.h"

namespace Game::Constant {

std::string GetSpriteBoxAssetId(int boxSize) {
    return boxSize >= 1 && boxSize <= 3 ? Engine::Format("SpriteBox{0}", boxSize) : "";
}

std::string GetShelfAssetId(ShelfType type) {
    switch (type) {
        case ShelfType::Normal: return "NormalShelf";
        case ShelfType::Single: return "SingleShelf";
        case ShelfType::NormalMove: return "NormalMovingShelf";
        case ShelfType::SingleMove: return "SingleMovingShelf";
    }
    return {};
}

std::string GetComboAudioID(int comboNumber) {
    return comboNumber >= 2 && comboNumber <= 6 ? Engine::Format("sfx_box_combo{0}", comboNumber) : "";
}

// The ad keys don't follow the enum names: AddBoxAndClear3 gives the add_tray key and ClearTrays
// the shopping_cart one.
std::string GetContinuePlacement(ContinueType type) {
    switch (type) {
        case ContinueType::AddBoxAndClear3: return RW_PLACEMENT_CONTINUE_ADD_TRAY;
        case ContinueType::AddBox: return RW_PLACEMENT_CONTINUE_ADD_BOX;
        case ContinueType::ClearTrays: return RW_PLACEMENT_CONTINUE_SHOPPING_CART;
        default: return {};
    }
}

std::string GetToastKey(ToastVisualType toastVisualType) {
    // The header declares ToastVisualType without its enumerators, so the case is picked by
    // number.
    return toastVisualType == ToastVisualType{2} ? "toast_quest_completed" : "toast_text";
}

}  // namespace Game::Constant
