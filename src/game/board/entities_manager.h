// Takes the board's entities from the pool, and keeps the registries of the running level.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/task/task.h"
#include "game/board/items/goods_item.h"
#include "game/level/base_manager.h"
#include "game/level/config/colored_sprite.h"

namespace Game {

class Box;
class GoldenItem;
class NormalMovingShelf;
class NormalShelf;
class Shelf;
class SingleMovingShelf;
class SingleShelf;

// Keyed by the column's x.
using FallingColumns = std::map<float, std::vector<Engine::Ref<NormalShelf>>>;

class EntitiesManager final : public BaseManager {
public:
    template <class T>
    using Creation = Engine::Task<Engine::Ref<T>>;
    using Parent = Engine::Ref<Engine::Node>;

    static constexpr float kShelfScale = 1.75f;
    // The highest floor of a falling column whose goods a finger can reach.
    static constexpr int kHighestFloorInReach = 6;

    // The factory. Each gives an active entity without giving up the frame; the parent may be absent.
    Creation<NormalShelf> CreateNormalShelf(Parent parent, bool worldPositionStays, Engine::CancelToken token = {});
    Creation<NormalMovingShelf> CreateNormalMovingShelf(Parent parent, bool worldPositionStays,
                                                        Engine::CancelToken token = {});
    Creation<SingleShelf> CreateSingleShelf(Parent parent, bool worldPositionStays, Engine::CancelToken token = {});
    Creation<SingleMovingShelf> CreateSingleMovingShelf(Parent parent, bool worldPositionStays,
                                                        Engine::CancelToken token = {});
    Creation<GoodsItem> CreateGoodsItem(Parent parent, bool worldPositionStays, Engine::CancelToken token = {});
    Creation<GoldenItem> CreateGoldenItem(Parent parent, bool worldPositionStays, Engine::CancelToken token = {});
    // A stand-in for effects, in no registry. One that is still out when the level ends goes back with the rest.
    Creation<GoodsItem> CreateFakeGoodsItem(Parent parent, bool worldPositionStays, Engine::CancelToken token = {});
    Creation<Box> CreateSpriteBox(int size, Parent parent, bool worldPositionStays, Engine::CancelToken token = {});
    Creation<Engine::Node> CreateSceneObject(std::string id, Parent parent, bool worldPositionStays,
                                             Engine::CancelToken token = {}, int initialPoolSize = 1);

    // In creation order. Cleared shelves stay listed; completed goods do not.
    const std::vector<Engine::Ref<Shelf>>& Shelves() const { return _shelves; }
    const ItemList& GoodsItems() const { return _goodsItems; }
    const std::vector<Engine::Ref<GoldenItem>>& GoldenItems() const { return _goldenItems; }
    // Each column runs from its top shelf down.
    const FallingColumns& FallingNormalShelfColumns() const { return _fallingColumns; }

    // These two leave out shelves that still wait high up in a falling column.
    ItemList FrontLayerItems() const;
    ItemList BackLayerItems() const;
    // The goods that are on a shelf and have shown their picture.
    ItemList ActiveItems() const;
    // A random front item of that ID; null when there is none.
    GoodsItem* GetHighestItem(int32_t itemId) const;

    std::map<int32_t, ColoredSprite>& CurrentSpriteConfigDictionary() { return _currentSprites; }
    // The entry of that ID, or a placeholder picture when it has none.
    ColoredSprite SpriteOf(int32_t id) const;
    ColoredSprite RandomItemColoredSprite() const;
    void GetNewSpritesForEachID(std::span<const int32_t> uniqueItemIdList);

    // Empty shelves are left out.
    void RegisterFallingShelves(const FallingColumns& fallingColumnsDictionary);
    void HandleShelvesFalling(NormalShelf& clearedShelf);

    void HandleItemCompleted(GoodsItem& item) override;
    void HandleLevelDisposed() override;

private:
    template <class T>
    Creation<T> CreateEntity(std::string key, Parent parent, bool worldPositionStays, Engine::CancelToken token);
    ItemList ItemsInReach(ItemList (Shelf::*layer)() const) const;

    std::vector<Engine::Ref<Shelf>> _shelves;
    ItemList _goodsItems;
    std::vector<Engine::Ref<GoldenItem>> _goldenItems;
    ItemList _fakeItems;
    FallingColumns _fallingColumns;
    std::map<int32_t, ColoredSprite> _currentSprites;
};

}  // namespace Game
