/*
 * Answers questions about a booster for the rest of the interface. The wording is fixed in one
 * table here, while icon, unlock level and finished tutorials are looked up on each call in the
 * assets, the balancing config and the save. The cart's check also speaks to the player.
 */
#include "game/hud/boosters/booster_facts.h"

#include <algorithm>

#include "game/board/cache/cache_holes.h"
#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"
#include "game/data/data_manager.h"
#include "game/kit/toast_manager.h"
#include "game/level/game_director.h"

namespace Game::BoosterFacts {
namespace {

// Views of string literals, which live for the whole run; text built at run time would dangle.
struct Texts {
    std::string_view name;
    std::string_view description;
    std::string_view tutorial;
};

Texts TextsOf(IDs::Booster type) {
    switch (type) {
        case IDs::Booster::b_Tray:
            return {"Tray", "Adds one more tray to the tray line",
                    "Use this booster to add one more tray in the tray line!"};
        case IDs::Booster::b_Magnet:
            return {"Magnet", "Pulls in the items to complete one box",
                    "Use this booster to add automatically complete one box!"};
        case IDs::Booster::b_ShoppingCart:
            return {"Shopping Cart", "Carries away all items on the tray line",
                    "Use this booster to clear all items on the tray line!"};
        case IDs::Booster::b_Shuffle:
            return {"Shuffle", "Shuffles all items on the shelves", "Use this booster to shuffle all items positions!"};
    }
    // Reached by a value outside the cases; its description and tutorial are empty.
    return {.name = "Unknown Booster"};
}

}  // namespace

std::string BoosterName(IDs::Booster type) {
    return std::string(TextsOf(type).name);
}

std::string_view Description(IDs::Booster type) {
    return TextsOf(type).description;
}

std::string_view TutorialText(IDs::Booster type) {
    return TextsOf(type).tutorial;
}

Engine::Sprite Icon(IDs::Booster type) {
    return AssetsCollection::Instance().GetBoosterIcon(type);
}

int UnlockLevel(IDs::Booster type) {
    // The level comes from the config, while kInUnlockOrder is a fixed list that does not follow
    // it.
    return ABTestManager::Instance().BalancingConfig().Value()->GetBoosterUnlockLevel(type);
}

bool HasDoneTutorial(IDs::Booster type) {
    return std::ranges::count(DataManager::Local().HasDoneBoosterTutorials(), type) > 0;
}

bool CheckCanUseShoppingCart() {
    if (!GameDirector::CacheHoles().IsCacheEmpty()) return true;
    // The toast makes this a check for a tap, not one to poll.
    ToastManager::Show(kNoItemsOnTrays);
    return false;
}

}  // namespace Game::BoosterFacts
