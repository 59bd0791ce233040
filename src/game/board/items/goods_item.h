// One tappable product. It waits in a shelf layer, flies into a box of its kind or into the cache, and is retired when
// its box is complete. Taps and flights are in goods_item_moves.cpp.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "game/board/disposable_entity.h"
#include "game/level/animating_system.h"

namespace Engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class Box;
class GoodsItem;
class Hole;
class Shelf;

using ItemList = std::vector<Engine::Ref<GoodsItem>>;

enum class eScrewState : int32_t { InShelf = 0, InCache = 1, InBox = 2, Moving = 999 };

class GoodsItem : public DisposableEntity,
                  public Engine::PointerDownHandler,
                  public Engine::PointerUpHandler,
                  public Engine::PointerClickHandler,
                  public IAnimate {
public:
    static constexpr int32_t kNoId = -1;
    static constexpr Engine::Color BACKLINE_ITEM_DIM{0.3f, 0.3f, 0.3f, 1};
    static inline float ITEM_IN_SHELF_SCALE = 0.8f;

    static GoodsItem& Build(Engine::Node& root);

    Engine::Event<GoodsItem&> OnItemLeaveShelf;

    // The kind: a box takes only items of its own ID.
    int32_t ID() const { return _id; }
    bool HasGeneratedColor() const { return _hasGeneratedColor; }
    eScrewState State() const { return _state; }
    bool IsAnimating() const override { return _isAnimating; }
    // The shelf it was put on, even after it has left; null for a pooled item.
    Game::Shelf* Shelf() const { return _shelf.Get(); }
    void SetShelf(Game::Shelf& shelf);
    Engine::Vec2 Position() const { return GetNode().Position(); }

    // Brings the item into play: it is counted, and shows its picture.
    virtual void InitItem();
    virtual void SetID(int32_t id, bool generateSpriteImmediately);
    virtual void GenerateSprite();
    void ResetSprite();
    void SwapColorsWith(GoodsItem* other);

    // The items in front of this one that are still on the shelf, and their number.
    const ItemList& BlockingItems() const { return _blockingItems; }
    int ScrewPoint() const { return int(_blockingItems.size()); }
    void SetBlockingItems(ItemList items);

    // Squashes act on the picture, moves on the item.
    Engine::SpriteRenderer& Renderer() const { return *_renderer; }
    Engine::Node& VisualTransform() const;
    virtual float InShelfScale() const { return ITEM_IN_SHELF_SCALE; }
    // Each setter also picks its sorting layer.
    int SortingOrderBox() const;
    void SetSortingOrderBox(int order);
    int SortingOrderItemFlying() const { return SortingOrderBox(); }
    void SetSortingOrderItemFlying(int order);
    // Behind the glass while the shelf is locked.
    void SortInFrontRow();
    void SortInBackRow();

    void SetFrontRowItem();
    void SetBackRowItem();
    virtual Engine::Tween MoveToFrontAndLightUp(float duration);
    Engine::Tween LightUp(float duration);
    Engine::Tween Darken(float duration);
    Engine::Tween TweenAlpha(float targetAlpha, float duration);
    Engine::Tween AppearInBackRow(float duration);
    Engine::Tween AppearFromNowhere(float totalDuration);

    void OnPointerDown(const Engine::PointerEvent& event) final;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    bool IsMoveableToBox() const;
    // Sends the item to a box if one has room, and from a shelf to the cache otherwise.
    virtual void CheckMove();
    // Flights belong to the item, and end when it is disposed.
    void ForceMoveBox(Box& targetBox, const Engine::CancelToken& token = {});
    Engine::Flow MoveToShoppingCartAsync(Hole* hole, float delay, const Engine::CancelToken& token = {});

    void CompleteItem(float delayStar = 0);
    void CheckUnlinkHole();

protected:
    void BuildBody(Engine::Node& pictureParent);
    void OnDispose() override;
    void ReleasePress();

    int32_t _id = kNoId;
    eScrewState _state = eScrewState::InShelf;
    Engine::Ref<Engine::BoxCollider2D> _col;
    Engine::Tween _moveToFrontTweener;

private:
    void PlaceInRow(Engine::Color tint);
    void OnBlockingItemPicked(GoodsItem& blocker);

    bool AcceptsTap() const;
    Engine::Task<> MoveToBoxAsync(Engine::Ref<Hole> hole, bool refillShelfImmediate, float jumpForceMultiplier);
    Engine::Task<> MoveToCache(Engine::Ref<Hole> hole);
    Engine::Task<> WaitForCartAndBoard(Engine::Ref<Hole> hole, float delay);
    Engine::Task<> MoveToHole(Engine::Ref<Hole> hole, bool refillShelfImmediate, float jumpForceMultiplier);
    void LeaveShelf(bool refillShelfImmediate);
    Engine::Tween Fly(const Hole& hole, float jumpHeight);

    bool _hasGeneratedColor = false;
    bool _isAnimating = false;
    Engine::Ref<Game::Shelf> _shelf;
    Engine::Ref<Hole> _linkingHole;
    ItemList _blockingItems;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Tween _pointerDownTween;
};

}  // namespace Game
