/*
 * Takes board entities from the pool, lists the shelves and items among them, and answers
 * questions about the items in play. Creation goes through CreateSceneObject, which readies the
 * node, and CreateEntity, which picks out the component; shelves and items are then recorded,
 * while boxes are not. The lists feed the item queries, and HandleLevelDisposed empties them and
 * disposes of what they hold. Pictures must be chosen with GetNewSpritesForEachID before SpriteOf
 * can find them. Falling columns are kept apart from the shelf list and shrink as shelves are
 * cleared.
 */
#include "game/board/entities_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/board/boxes/box.h"
#include "game/board/game_config.h"
#include "game/board/items/golden_item.h"
#include "game/board/shelves/normal_moving_shelf.h"
#include "game/board/shelves/normal_shelf.h"
#include "game/board/shelves/single_moving_shelf.h"
#include "game/board/shelves/single_shelf.h"
#include "game/common/pool/pool_manager.h"
#include "game/data/data_manager.h"
#include "game/level/config/config_data_manager.h"
#include "game/level/constant.h"

namespace Game {
namespace {

using namespace Engine;

template <class T>
Task<Ref<T>> RegisterShelf(Task<Ref<T>> creation, std::vector<Ref<Shelf>>* shelves) {
    // The shelf joins the list only once it exists, so a cancelled creation leaves no entry
    // behind.
    const Ref<T> shelf = co_await creation;
    // CreateSceneObject has set the scale to 1, so the shelf's own scale has to come after it.
    shelf->GetNode().SetLocalScale(EntitiesManager::kShelfScale);
    shelves->push_back(shelf);
    co_return shelf;
}

template <class T>
void DisposeAll(std::vector<Ref<T>>& entities) {
    // Empties the list before the first Dispose, so that nothing reached from there can change the
    // vector being walked.
    for (const Ref<T>& entity : std::exchange(entities, {})) {
        if (entity) entity->Dispose();
    }
}

}  // namespace

Task<Ref<Node>> EntitiesManager::CreateSceneObject(std::string id, Parent parent, bool worldPositionStays,
                                                   CancelToken token, int initialPoolSize) {
    if (token.IsCancelled()) throw FlowCancelled();
    const Ref<Node> node = co_await PoolManager::Instance().Get(id, token, true, initialPoolSize);
    node->SetParent(parent.Get(), worldPositionStays ? Keep::World : Keep::Local);
    // Pooled nodes can come back at another scale: a golden item is shrunk to half as it is
    // collected, and Dispose itself resets only the rotation.
    node->SetLocalScale(1);
    co_return node;
}

template <class T>
Task<Ref<T>> EntitiesManager::CreateEntity(std::string key, Parent parent, bool worldPositionStays, CancelToken token) {
    const Ref<Node> node = co_await CreateSceneObject(key, parent, worldPositionStays, token);
    co_return Ref<T>(node->Get<T>());
}

Task<Ref<NormalShelf>> EntitiesManager::CreateNormalShelf(Parent parent, bool worldPositionStays, CancelToken token) {
    const std::string key = Constant::GetShelfAssetId(ShelfType::Normal);
    return RegisterShelf(CreateEntity<NormalShelf>(key, parent, worldPositionStays, token), &_shelves);
}

Task<Ref<NormalMovingShelf>> EntitiesManager::CreateNormalMovingShelf(Parent parent, bool worldPositionStays,
                                                                      CancelToken token) {
    const std::string key = Constant::GetShelfAssetId(ShelfType::NormalMove);
    return RegisterShelf(CreateEntity<NormalMovingShelf>(key, parent, worldPositionStays, token), &_shelves);
}

Task<Ref<SingleShelf>> EntitiesManager::CreateSingleShelf(Parent parent, bool worldPositionStays, CancelToken token) {
    const std::string key = Constant::GetShelfAssetId(ShelfType::Single);
    return RegisterShelf(CreateEntity<SingleShelf>(key, parent, worldPositionStays, token), &_shelves);
}

Task<Ref<SingleMovingShelf>> EntitiesManager::CreateSingleMovingShelf(Parent parent, bool worldPositionStays,
                                                                      CancelToken token) {
    const std::string key = Constant::GetShelfAssetId(ShelfType::SingleMove);
    return RegisterShelf(CreateEntity<SingleMovingShelf>(key, parent, worldPositionStays, token), &_shelves);
}

Task<Ref<GoodsItem>> EntitiesManager::CreateGoodsItem(Parent parent, bool worldPositionStays, CancelToken token) {
    const auto item =
        co_await CreateEntity<GoodsItem>(Constant::ASSET_ID_GOODS_ITEM, parent, worldPositionStays, token);
    co_return _goodsItems.emplace_back(item);
}

Task<Ref<GoldenItem>> EntitiesManager::CreateGoldenItem(Parent parent, bool worldPositionStays, CancelToken token) {
    const auto item =
        co_await CreateEntity<GoldenItem>(Constant::ASSET_ID_GOLDEN_ITEM, parent, worldPositionStays, token);
    co_return _goldenItems.emplace_back(item);
}

// Fakes are goods items with a list of their own, so ActiveItems does not count them. They are
// still disposed of with the level.
Task<Ref<GoodsItem>> EntitiesManager::CreateFakeGoodsItem(Parent parent, bool worldPositionStays, CancelToken token) {
    const auto item =
        co_await CreateEntity<GoodsItem>(Constant::ASSET_ID_GOODS_ITEM, parent, worldPositionStays, token);
    item->SetSortingOrderItemFlying(GameConfig::ITEM_FLYING_SORT_ORDER);
    co_return _fakeItems.emplace_back(item);
}

Task<Ref<Box>> EntitiesManager::CreateSpriteBox(int size, Parent parent, bool worldPositionStays, CancelToken token) {
    return CreateEntity<Box>(Constant::GetSpriteBoxAssetId(size), parent, worldPositionStays, token);
}

// `layer` chooses which layer of the shelves is read. Shelves above kHighestFloorInReach are
// passed over, and so are items that are not in the InShelf state.
ItemList EntitiesManager::ItemsInReach(ItemList (Shelf::*layer)() const) const {
    ItemList items;
    for (const auto& shelf : _shelves) {
        if (shelf->CurrentFloor() > kHighestFloorInReach) continue;
        for (const auto& item : (*shelf.*layer)()) {
            if (item->State() == eScrewState::InShelf) items.push_back(item);
        }
    }
    return items;
}

ItemList EntitiesManager::FrontLayerItems() const {
    return ItemsInReach(&Shelf::FrontLayerItems);
}

ItemList EntitiesManager::BackLayerItems() const {
    return ItemsInReach(&Shelf::BackLayerItems);
}

// Has no limit on the floor or layer, unlike ItemsInReach. An ID below 1 marks a golden item,
// which does not count.
ItemList EntitiesManager::ActiveItems() const {
    ItemList items;
    std::ranges::copy_if(_goodsItems, std::back_inserter(items), [](const auto& item) {
        return item->ID() >= 1 && item->State() == eScrewState::InShelf && item->HasGeneratedColor();
    });
    return items;
}

// Picks at random among the matching items on the front layers, with no limit on the floor. Gives
// nullptr when nothing matches.
GoodsItem* EntitiesManager::GetHighestItem(int32_t itemId) const {
    ItemList matches;
    for (const auto& shelf : _shelves) {
        for (const auto& item : shelf->FrontLayerItems()) {
            if (item->ID() == itemId && item->State() == eScrewState::InShelf) matches.push_back(item);
        }
    }
    return matches.empty() ? nullptr : matches[Random::Index(matches.size())].Get();
}

// An ID without a picture, such as one that GetNewSpritesForEachID had to skip, appears as a
// parcel and counts as brown.
ColoredSprite EntitiesManager::SpriteOf(int32_t id) const {
    const auto entry = _currentSprites.find(id);
    return entry != _currentSprites.end() ? entry->second
                                          : ColoredSprite{eColorType::Brown, Sprite::Find("icons/parcel")};
}

ColoredSprite EntitiesManager::RandomItemColoredSprite() const {
    const ISpriteItemProvider* provider = DataManager::Config().ItemSpriteConfig();
    return provider != nullptr ? provider->GetRandomSprite() : ColoredSprite{};
}

void EntitiesManager::GetNewSpritesForEachID(std::span<const int32_t> uniqueItemIdList) {
    const ISpriteItemProvider* provider = DataManager::Config().ItemSpriteConfig();
    _currentSprites.clear();
    std::vector<Sprite> used;
    for (const int32_t id : uniqueItemIdList) {
        // `used` holds the pictures given to the IDs before this one: for 5 and 7, the provider is
        // asked about 7 with the picture of 5 in the list. Without a provider each ID is logged
        // and skipped.
        const ColoredSprite picture = provider != nullptr ? provider->GetSpriteWithID(id, used) : ColoredSprite{};
        if (!picture.sprite) {
            Log::Error("Sprite with ID {} not found in ItemSpriteConfig.", id);
            continue;
        }
        used.push_back(picture.sprite);
        _currentSprites[id] = picture;
    }
}

void EntitiesManager::RegisterFallingShelves(const FallingColumns& fallingColumnsDictionary) {
    _fallingColumns = fallingColumnsDictionary;
    for (auto& [x, column] : _fallingColumns) {
        std::erase_if(column, [](const auto& shelf) { return shelf->IsEmpty(); });
        // Highest first, an order HandleShelvesFalling relies on. Three shelves at y = 4, 2 and 0
        // then get floors 2, 1 and 0, so the bottom one is floor 0.
        std::ranges::stable_sort(column, std::greater(),
                                 [](const auto& shelf) { return shelf->GetNode().LocalPosition().y; });
        int floor = int(column.size());
        for (const auto& shelf : column) {
            shelf->RegisterFallingShelf(
                --floor, WhileAlive(this, [this](NormalShelf& cleared) { HandleShelvesFalling(cleared); }));
        }
    }
}

// In a column of A, B and C from the top, clearing C sends A to B's place and then B to C's.
// Clearing B moves only A. A shelf that is in no column moves nothing.
void EntitiesManager::HandleShelvesFalling(NormalShelf& clearedShelf) {
    for (auto& [x, column] : _fallingColumns) {
        const auto cleared = std::ranges::find(column, Ref(clearedShelf));
        if (cleared == column.end()) continue;
        // From the top down, so that each reads the resting place below it before that one moves.
        for (auto shelf = column.begin(); shelf != cleared; ++shelf)
            (*shelf)->FallDown(**std::next(shelf));
        // Comes after the falls, because the cleared shelf's place is the goal of the one above
        // it.
        column.erase(cleared);
        return;
    }
}

void EntitiesManager::HandleItemCompleted(GoodsItem& item) {
    std::erase(_goodsItems, Ref(item));
}

void EntitiesManager::HandleLevelDisposed() {
    // Goes first, so that a shelf reported as cleared during disposal finds no column to move.
    _fallingColumns.clear();
    DisposeAll(_goodsItems);
    DisposeAll(_goldenItems);
    DisposeAll(_fakeItems);
    DisposeAll(_shelves);
    MovingShelf::ResetBoundsLimits();
}

}  // namespace Game
