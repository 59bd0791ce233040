// A place for one item: in a box, in the cache row or in the shopping cart. It is reserved when a flight to it starts,
// and linked when the item lands.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Game {

class GoodsItem;

class Hole : public Engine::Component {
public:
    GoodsItem* MovingItem() const { return _movingItem.Get(); }
    GoodsItem* LinkingItem() const { return _linkingItem.Get(); }
    bool IsFree() const;
    bool IsLinked() const { return bool(_linkingItem); }
    virtual bool IsCacheHole() const { return false; }

    Engine::Vec3 TargetItemLocalScale() const { return _targetItemLocalScale; }
    void SetTargetItemLocalScale(Engine::Vec3 scale) { _targetItemLocalScale = scale; }

    // The callback hears true for a link and false for an unlink, for as long as `owner` exists.
    void RegisterOnChange(const Engine::Object* owner, std::function<void(bool)> callback);

    virtual void MoveItem(GoodsItem& item);
    virtual void EndMoveItem(GoodsItem& goodsItem);
    virtual void LinkItem(GoodsItem& item);
    void UnlinkItem();
    // Forgets both items and tells nobody.
    virtual void ResetHole();
    virtual void PlayPoofVFX() {}

    // Sends the linked item on if a box has room for it, and then pauses, so that items leave one by one.
    Engine::Task<> CheckMove();

private:
    Engine::Event<bool> _onChange;
    Engine::Vec3 _targetItemLocalScale{1};
    Engine::Ref<GoodsItem> _movingItem;
    Engine::Ref<GoodsItem> _linkingItem;
};

}  // namespace Game
