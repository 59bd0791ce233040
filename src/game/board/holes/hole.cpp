/*
 * Holds a place's two references, the item in flight and the item at rest, and tells listeners
 * about links and unlinks but not about reservations.
 */
#include "game/board/holes/hole.h"

#include <utility>

#include "game/board/items/goods_item.h"

namespace Game {
namespace {
constexpr float kHandOverPause = 0.1f;
}

bool Hole::IsFree() const {
    // A hidden place, such as a locked cache place, is never free.
    return GetNode().IsActive() && !_movingItem && !_linkingItem;
}

void Hole::RegisterOnChange(const Engine::Object* owner, std::function<void(bool)> callback) {
    _onChange.Add(owner, std::move(callback));
}

void Hole::MoveItem(GoodsItem& item) {
    _movingItem = item;
}

void Hole::EndMoveItem(GoodsItem& /*goodsItem*/) {
    _movingItem = nullptr;
}

void Hole::LinkItem(GoodsItem& item) {
    _linkingItem = item;
    _onChange.Raise(true);
}

void Hole::UnlinkItem() {
    _linkingItem = nullptr;
    _onChange.Raise(false);
}

void Hole::ResetHole() {
    _linkingItem = nullptr;
    _movingItem = nullptr;
}

Engine::Task<> Hole::CheckMove() {
    // When nothing can be sent on, the task ends without the pause.
    if (!_linkingItem || !_linkingItem->IsMoveableToBox()) co_return;
    _linkingItem->CheckMove();
    co_await Engine::Delay(kHandOverPause);
}

}  // namespace Game
