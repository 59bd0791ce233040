#include "game/level/director/auto_play_bot.h"

#include <algorithm>

#include "game/board/boxes/box.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/board/shelves/shelf.h"
#include "game/common/extensions/list_extensions.h"
#include "game/level/game_director.h"

namespace Game::AutoPlayBot {

namespace {

GoodsItem* AnyOf(const ItemList& items) {
    return ListExtensions::GetRandomFromList(items).Get();
}

GoodsItem* AnyFrontItem() {
    return AnyOf(GameDirector::EntitiesManager().FrontLayerItems());
}

GoodsItem* AnyThatFits(const ItemList& items, const BoxList& boxes) {
    ItemList fitting;
    for (const auto& box : boxes) {
        std::ranges::copy_if(items, std::back_inserter(fitting),
                             [&](const auto& item) { return item->ScrewPoint() == 0 && item->ID() == box->ID(); });
    }
    return AnyOf(fitting);
}

// Something in front of the item that is nearest to being free; of equals, the last.
GoodsItem* AnyBlocker(const ItemList& items) {
    const GoodsItem* nearest = nullptr;
    for (const auto& item : items) {
        if (item->ScrewPoint() == 0) continue;
        if (nearest == nullptr || item->ScrewPoint() <= nearest->ScrewPoint()) nearest = item.Get();
    }
    return nearest != nullptr ? AnyOf(nearest->Shelf()->FrontLayerItems()) : nullptr;
}

}  // namespace

bool IsReady() {
    return GameDirector::IsLevelRunning() && !GameDirector::IsGameEnded && GameDirector::HasAllowLevelInteraction &&
           !GameDirector::IsBoosterBeingUsed && !GameDirector::IsScreenBusy() &&
           !GameDirector::BoxesContainer().IsAnimating() && !GameDirector::CacheHoles().IsFullHoleOccupied();
}

GoodsItem* ChooseItem() {
    const BoxList boxes = GameDirector::BoxesContainer().ActualPlayingBoxes();
    if (boxes.empty()) return AnyFrontItem();
    if (std::ranges::any_of(boxes, [](const auto& box) { return box->AvailableSlotCount() == 0; })) return nullptr;

    ItemList items = GameDirector::EntitiesManager().ActiveItems();
    std::erase_if(items, [](const auto& item) { return item->Shelf()->IsLocked(); });
    if (GoodsItem* item = AnyThatFits(items, boxes)) return item;
    if (GoodsItem* item = AnyBlocker(items)) return item;
    return AnyFrontItem();
}

}  // namespace Game::AutoPlayBot
