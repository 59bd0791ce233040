// What the level sees of any shelf: items in layers, of which the front one can be tapped.
#pragma once

#include "game/board/items/goods_item.h"
#include "game/level/records/shelf_types.h"

namespace Game {

class Shelf : public DisposableEntity {
public:
    ShelfMoveType MoveType() const { return _moveType; }
    void SetMoveType(ShelfMoveType moveType) { _moveType = moveType; }
    // In a falling column, counted from the bottom; 0 elsewhere.
    int CurrentFloor() const { return _currentFloor; }
    bool IsLocked() const { return _isLocked; }
    virtual int LockedTurns() const { return 0; }
    virtual bool IsShelfAnimating() const { return false; }

    virtual bool IsEmpty() const = 0;
    // Empty places are left out.
    virtual ItemList FrontLayerItems() const = 0;
    virtual ItemList BackLayerItems() const = 0;

    // Loading: Init once the shelf is placed, add the items, generate the first layers, then set the front one.
    virtual void Init() = 0;
    // An index past the last layer starts a new one. False when the layer has no room.
    virtual bool AddItemToLayer(GoodsItem& item, int layerIndex) = 0;
    // Brings the first layer into play that is not in play yet.
    virtual void GenerateItemColorOnNextLayer() = 0;
    virtual void InitFrontLayer() = 0;
    virtual void ResetItemVisuals() = 0;

    // An item has left some shelf: a lock counts one turn down.
    virtual void HandleAnyItemPicked() {}
    // Brings the next layer forward if the front one is empty.
    virtual void ReCheckFrontLayersData() = 0;
    // Before a booster takes an item from any layer, and after it has taken them all.
    virtual void PrepareItemForDeparture(GoodsItem& item) = 0;
    void OnPostMagnetBoosterUse() { StartFlow(ReCheckItemLayersData()); }
    virtual Engine::Task<> ReCheckItemLayersData() = 0;

protected:
    virtual void InvokeOnShelfClearedEvent();
    void OnDispose() override;

    int _currentFloor = 0;
    bool _isLocked = false;

private:
    ShelfMoveType _moveType = ShelfMoveType::None;
};

}  // namespace Game
