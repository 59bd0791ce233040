// The row of holding places for items that no box wants yet. It offers them to every new box, and runs the tray and
// shopping-cart boosters.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/board/holes/cache_hole.h"
#include "game/board/items/goods_item.h"
#include "game/level/base_manager.h"

namespace Game {

class HorizontalGrid;
class ShoppingCart;

class CacheHoles final : public BaseManager, public IAnimate {
public:
    // The cart is parked and takes items.
    static inline bool IsShoppingCartReady = false;

    // Builds the row and the cart under `root`, which it puts on the ledge.
    static CacheHoles& Build(Engine::Node& root);

    // Raised with FreeHolesCount whenever an item has landed.
    Engine::Event<int> OnFreeCacheHoleCountChanged;

    // While a booster of the row runs.
    bool IsAnimating() const override { return _isAnimating; }
    // A place with an item on its way counts both as free and as occupied.
    int FreeHolesCount() const;
    int OccupiedHolesCount() const;
    int LinkedHolesCount() const;
    bool IsFullHoleOccupied() const { return GetFreeHole() == nullptr; }
    bool IsFullHoleActive() const { return NextLockedHole() == nullptr; }
    bool IsHoleAnimating() const;
    CacheHole* NextLockedHole() const;
    CacheHole* GetFreeHole() const;
    ItemList ItemsInCache() const;
    bool IsCacheEmpty(std::span<const int32_t> excludedIds = {}) const;
    // A tie goes to the ID met first; -1 when there is none.
    int32_t GetMostColor(std::span<const int32_t> excludedIds = {}) const;

    void InitHoleCount(int count);
    Engine::Task<> HandleOnNewBoxAppear();
    Engine::Task<> AddMoreHole();
    // Carts away the last `itemAmount` items, or all of them for 0. False when the row had nothing left to carry.
    Engine::Task<bool> HandleShoppingCartBoosterTriggered(int itemAmount);
    // The revive that opens a box place and then clears part of the row.
    void HandleLevelContinueBoxTrayType();

    void Initialize(Engine::CancelToken cancellationToken) override;
    void ReinitializeByLevelLoad(Engine::CancelToken cancellationToken) override;
    void HandleLevelStarted() override;
    void HandleLevelDisposed() override;

private:
    void OnDisable() override { OnFreeCacheHoleCountChanged.Clear(); }
    void HandleOnCacheReceiveItem();
    Engine::Flow SendToCart(GoodsItem& item, size_t turn);
    Engine::Task<> FetchWithCart(ItemList items);
    Engine::Task<> RunBoxAndClearRevive();

    std::vector<Engine::Ref<CacheHole>> _holes;
    Engine::Ref<HorizontalGrid> _horizontalGrid;
    Engine::Ref<ShoppingCart> _shoppingCart;
    Engine::Ref<Engine::Node> _shoppingCartMoveVisual;
    Engine::Ref<Engine::Node> _shoppingCartStartPoint;
    Engine::Ref<Engine::Node> _shoppingCartEndPoint;
    bool _isAnimating = false;
};

}  // namespace Game
