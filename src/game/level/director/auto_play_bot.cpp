#include "game/level/director/auto_play_bot.h"

#include <algorithm>
#include <set>

#include "engine/ui/pointer/raycast.h"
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

// The goods that a finger could reach now. A conveyor carries shelves out of the view, and the upper floors of a
// falling column wait out of it or behind the rows; goods that are still popping up take no tap yet.
class InSight {
public:
    InSight() {
        for (const auto& tappable : Engine::Raycast::Tappables()) {
            _nodes.insert(tappable.node.Get());
        }
    }

    ItemList Of(ItemList items) const {
        std::erase_if(items, [this](const auto& item) { return !_nodes.contains(&item->GetNode()); });
        return items;
    }

private:
    std::set<const Engine::Node*> _nodes;
};

GoodsItem* AnyThatFits(const ItemList& items, const BoxList& boxes) {
    ItemList fitting;
    for (const auto& box : boxes) {
        std::ranges::copy_if(items, std::back_inserter(fitting),
                             [&](const auto& item) { return item->ScrewPoint() == 0 && item->ID() == box->ID(); });
    }
    return AnyOf(fitting);
}

// Something in front of the item that is nearest to being free (of equals, the last), on a shelf that shows some.
GoodsItem* AnyBlocker(ItemList items, const InSight& inSight) {
    std::erase_if(items, [](const auto& item) { return item->ScrewPoint() == 0; });
    std::ranges::stable_sort(items, std::greater(), &GoodsItem::ScrewPoint);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (GoodsItem* blocker = AnyOf(inSight.Of((*item)->Shelf()->FrontLayerItems()))) return blocker;
    }
    return nullptr;
}

}  // namespace

bool IsReady() {
    return GameDirector::IsLevelRunning() && !GameDirector::IsGameEnded && GameDirector::HasAllowLevelInteraction &&
           !GameDirector::IsBoosterBeingUsed && !GameDirector::IsScreenBusy() &&
           !GameDirector::BoxesContainer().IsAnimating() && !GameDirector::CacheHoles().IsFullHoleOccupied();
}

GoodsItem* ChooseItem() {
    const InSight inSight;
    const BoxList boxes = GameDirector::BoxesContainer().ActualPlayingBoxes();
    if (boxes.empty()) return AnyOf(inSight.Of(GameDirector::EntitiesManager().FrontLayerItems()));
    if (std::ranges::any_of(boxes, [](const auto& box) { return box->AvailableSlotCount() == 0; })) return nullptr;

    ItemList items = GameDirector::EntitiesManager().ActiveItems();
    std::erase_if(items, [](const auto& item) { return item->Shelf()->IsLocked(); });
    if (GoodsItem* item = AnyThatFits(inSight.Of(items), boxes)) return item;
    if (GoodsItem* item = AnyBlocker(items, inSight)) return item;
    return AnyOf(inSight.Of(GameDirector::EntitiesManager().FrontLayerItems()));
}

}  // namespace Game::AutoPlayBot
