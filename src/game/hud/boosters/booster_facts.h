// What the interface says and knows about each booster.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "game/config/ids.h"

namespace Game::BoosterFacts {

inline constexpr std::array kInUnlockOrder{IDs::Booster::b_Tray, IDs::Booster::b_Shuffle, IDs::Booster::b_Magnet,
                                           IDs::Booster::b_ShoppingCart};

// "Shopping Cart"
std::string BoosterName(IDs::Booster type);
// What it does, for the popups; and the same as its tutorial puts it.
std::string_view Description(IDs::Booster type);
std::string_view TutorialText(IDs::Booster type);
Engine::Sprite Icon(IDs::Booster type);

int UnlockLevel(IDs::Booster type);
bool HasDoneTutorial(IDs::Booster type);

// The cart needs goods on the trays: without any, it says so and gives false.
inline constexpr char kNoItemsOnTrays[] = "No items on Trays!";
bool CheckCanUseShoppingCart();

}  // namespace Game::BoosterFacts
