// The common shelf, three places wide. It can be locked; once empty it closes its shutter, or in a falling column
// makes way for the shelves above.
#pragma once

#include <functional>

#include "game/board/shelves/layered_shelf.h"

namespace Engine {
class SpriteMask;
}

namespace Game {

class ShelfLock;

class NormalShelf final : public LayeredShelf, public Engine::PointerClickHandler, public IAnimate {
public:
    static NormalShelf& Build(Engine::Node& root);

    // While it falls.
    bool IsAnimating() const override { return _isAnimating; }
    bool IsShelfAnimating() const override { return _isAnimating; }
    int LockedTurns() const override { return _lockedRemainingTurns; }
    Engine::Vec3 OriginalStationaryPos() const { return _originalStationaryPos; }

    void SetLocked(bool isLocked, int forAmountOfTurns);
    void HandleAnyItemPicked() override;
    // On the lock: offers to open it for an ad.
    void OnPointerClick(const Engine::PointerEvent& event) override;

    // Gives the shutter and its mask a band of sorting orders of their own.
    void InitMaskSortingLayer(int index);

    void RegisterFallingShelf(int currentFloor, std::function<void(NormalShelf&)> callback);
    void FallDown(const NormalShelf& shelfBelow);

private:
    void InvokeOnShelfClearedEvent() override;
    void OnDispose() override;

    void SwitchLockAnimation();
    void Unlock();
    Engine::Task<> RunShelfUnlockAnimationAsync();
    void CloseLid();

    std::function<void(NormalShelf&)> _onShelfClearInFallingLevel;
    Engine::Ref<ShelfLock> _lock;
    Engine::Ref<Engine::BoxCollider2D> _watchAdCol;
    Engine::Ref<Engine::Node> _shelfLid;
    Engine::Ref<Engine::SpriteMask> _shelfLidMask;
    Engine::Ref<Engine::SpriteRenderer> _shelfLidSprite;
    Engine::Flow _unlocking;
    Engine::Tween _fallTweener;
    Engine::Vec3 _originalStationaryPos{};
    int _lockedRemainingTurns = 0;
    bool _isAnimating = false;
};

}  // namespace Game
