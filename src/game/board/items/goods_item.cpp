/*
 * Handles a product's looks, order and tap area on the shelf, and its retirement. InitItem brings
 * a pooled item into play, and the row methods then set place, tint, sorting order and collider
 * together, so an item in the back row cannot be tapped. SetShelf should come before them, because
 * the sorting order depends on the shelf's lock; without a shelf the unlocked order is used. Items
 * behind others listen to their blockers' OnItemLeaveShelf. CompleteItem ends the cycle, and
 * OnDispose clears the state that the next use must not inherit.
 */
#include "game/board/items/goods_item.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "engine/ui/pointer/box_collider_2d.h"
#include "game/board/board_art.h"
#include "game/board/entities_manager.h"
#include "game/board/game_config.h"
#include "game/board/holes/hole.h"
#include "game/board/shelves/shelf.h"
#include "game/common/extensions/transform_extensions.h"
#include "game/common/pool/return_pool.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

using namespace Engine;

constexpr int kFrontRowOrder = GameConfig::ITEM_IDLE_SORT_ORDER;
constexpr int kLockedFrontRowOrder = 637;
// On a shelf, neighbours' tap areas just touch.
constexpr Vec2 kTapArea{2.37f, 4.4f};
constexpr Vec2 kTapAreaCenter{0, 1.9f};

}  // namespace

GoodsItem& GoodsItem::Build(Node& root) {
    auto& item = root.Add<GoodsItem>();
    item.BuildBody(root);
    return item;
}

void GoodsItem::BuildBody(Node& pictureParent) {
    _renderer = BoardArt::AddSprite(pictureParent, "Picture", {}, BoardArt::OnShelves(kFrontRowOrder));
    VisualTransform().SetLocalScale(InShelfScale());
    _col = GetNode().Add<BoxCollider2D>(kTapArea, kTapAreaCenter);
    // Stays off until a front row method turns it on, so a pooled item takes no taps.
    _col->SetEnabled(false);
}

void GoodsItem::SetShelf(Game::Shelf& shelf) {
    _shelf = shelf;
}

void GoodsItem::InitItem() {
    GameDirector::GameDifficultyManager().GetAndSetItemColor(*this);
    GameDirector::AnimatingSystem().Register(*this);
    // The picture is looked up by _id, so the ID has to be settled before this call.
    GenerateSprite();
}

void GoodsItem::SetID(int32_t id, bool generateSpriteImmediately) {
    _id = id;
    if (generateSpriteImmediately) GenerateSprite();
}

void GoodsItem::GenerateSprite() {
    ResetSprite();
    _hasGeneratedColor = true;
}

void GoodsItem::ResetSprite() {
    _renderer->SetSprite(GameDirector::EntitiesManager().SpriteOf(_id).sprite);
}

void GoodsItem::SwapColorsWith(GoodsItem* other) {
    // Nothing changes unless the other item has shown its picture. With IDs 4 and 7, this item
    // becomes 7 and the other 4, and both redraw at once.
    if (other == nullptr || !other->HasGeneratedColor()) return;
    const int32_t ownId = _id;
    SetID(other->ID(), true);
    other->SetID(ownId, true);
}

void GoodsItem::SetBlockingItems(ItemList items) {
    _blockingItems = std::move(items);
    // Each blocker that leaves takes itself off the list, so with three blockers ScrewPoint goes
    // 3, 2, 1, 0.
    for (const auto& blocker : _blockingItems)
        blocker->OnItemLeaveShelf.Add(this, &GoodsItem::OnBlockingItemPicked);
}

void GoodsItem::OnBlockingItemPicked(GoodsItem& blocker) {
    std::erase(_blockingItems, Ref(blocker));
    blocker.OnItemLeaveShelf.Remove(this, &GoodsItem::OnBlockingItemPicked);
}

Node& GoodsItem::VisualTransform() const {
    return _renderer->GetNode();
}

int GoodsItem::SortingOrderBox() const {
    return _renderer->SortingOrder();
}

void GoodsItem::SetSortingOrderBox(int order) {
    _renderer->SetSorting({SortingLayer::Shelves, order});
}

void GoodsItem::SetSortingOrderItemFlying(int order) {
    _renderer->SetSorting({SortingLayer::FlyingItems, order});
}

void GoodsItem::SortInFrontRow() {
    SetSortingOrderBox(_shelf && _shelf->IsLocked() ? kLockedFrontRowOrder : kFrontRowOrder);
}

void GoodsItem::SortInBackRow() {
    // Restores the front order first, since the next line subtracts from the current one and
    // repeated calls would sink the item further. An unlocked shelf gives 3000 and then 2999.
    SortInFrontRow();
    SetSortingOrderBox(SortingOrderBox() - 1);
}

void GoodsItem::PlaceInRow(Color tint) {
    GetNode().SetActive(true);
    GetNode().SetLocalPosition(Vec3(0));
    GetNode().SetLocalScale(1);
    VisualTransform().SetLocalScale(InShelfScale());
    _renderer->SetColor(tint);
}

void GoodsItem::SetFrontRowItem() {
    PlaceInRow(Color::White());
    SortInFrontRow();
    _col->SetEnabled(true);
}

void GoodsItem::SetBackRowItem() {
    PlaceInRow(BACKLINE_ITEM_DIM);
    SortInBackRow();
    _col->SetEnabled(false);
}

Tween GoodsItem::MoveToFrontAndLightUp(float duration) {
    SortInFrontRow();
    // Taps count from the start of the move, not from its end, so a tap can arrive while the tween
    // still runs.
    _col->SetEnabled(true);
    // It may still be fading in, or dimming after a peek.
    Tweens::Kill(*_renderer);
    // The tint is a tween of its own on the renderer, so ending _moveToFrontTweener early does not
    // end it.
    LightUp(duration);
    _moveToFrontTweener = Sequence(*this)
                              .Append(Tweens::LocalMove(GetNode(), Vec3(0), duration))
                              .Join(Tweens::Scale(GetNode(), 1.0f, duration))
                              .Join(TransformExtensions::DOBouncyScale(VisualTransform(), duration));
    return _moveToFrontTweener;
}

Tween GoodsItem::LightUp(float duration) {
    return Tweens::Tint(*_renderer, Color::White(), duration);
}

Tween GoodsItem::Darken(float duration) {
    return Tweens::Tint(*_renderer, BACKLINE_ITEM_DIM, duration);
}

Tween GoodsItem::TweenAlpha(float targetAlpha, float duration) {
    return Tweens::Fade(*_renderer, targetAlpha, duration);
}

Tween GoodsItem::AppearInBackRow(float duration) {
    SetBackRowItem();
    // SetBackRowItem writes a tint with alpha 1, so the fade has to set its starting alpha of 0
    // after it.
    return TweenAlpha(1, duration).From(0.0f);
}

Tween GoodsItem::AppearFromNowhere(float totalDuration) {
    PlaceInRow(BACKLINE_ITEM_DIM);
    SortInFrontRow();
    // Unlike in MoveToFrontAndLightUp, taps have to wait until the sequence completes.
    _col->SetEnabled(false);
    LightUp(totalDuration);

    Node& picture = VisualTransform();
    const float s = InShelfScale();
    picture.SetLocalScale(0);
    // Grows tall, squashes wide, then settles. With 0.4 s in total the steps take 0.2, 0.1 and 0.1
    // s, and at a shelf scale of 0.8 the picture passes 0.64 by 0.96 and 0.96 by 0.64 before it
    // rests at 0.8.
    _moveToFrontTweener = Sequence(*this)
                              .Append(Tweens::Scale(picture, Vec3(0.8f, 1.2f, 1) * s, totalDuration / 2))
                              .Append(Tweens::Scale(picture, Vec3(1.2f, 0.8f, 1) * s, totalDuration / 4))
                              .Append(Tweens::Scale(picture, s, totalDuration / 4))
                              .OnComplete([this] { _col->SetEnabled(true); });
    return _moveToFrontTweener;
}

void GoodsItem::CompleteItem(float /*delayStar*/) {
    CheckUnlinkHole();
    // Raised before Dispose, because OnDispose sets the ID to kNoId and drops the shelf, which
    // listeners may still want to read.
    GameDirector::EventDispatcher()->ItemCompleted.Raise(*this);
    Dispose();
}

void GoodsItem::CheckUnlinkHole() {
    // The reference to the place stays set after the unlink; OnDispose drops it.
    if (_linkingHole) _linkingHole->UnlinkItem();
}

void GoodsItem::OnDispose() {
    _shelf = nullptr;
    _hasGeneratedColor = false;
    _id = kNoId;
    _blockingItems.clear();
    _isAnimating = false;
    _state = eScrewState::InShelf;
    // Covers an item disposed while still in its place: the place is emptied without raising a
    // change. After CompleteItem the place is normally unlinked already and is left alone.
    if (_linkingHole && _linkingHole->IsLinked()) _linkingHole->ResetHole();
    _linkingHole = nullptr;
    GameDirector::AnimatingSystem().UnRegister(*this);
    // Drops the handlers of the items that waited behind this one, so they do not hear about its
    // next use.
    OnItemLeaveShelf.Clear();

    // Undoes dimming, fades and squashes, so the next use starts from a plain picture.
    _renderer->SetColor(Color::White());
    VisualTransform().SetLocalScale(InShelfScale());
    _col->SetEnabled(false);
    // Effects that ride on the item would otherwise play again at its next use.
    for (ReturnPool* effect : GetNode().GetAllInChildren<ReturnPool>(Search::IncludeInactive))
        effect->InvokeReturnPool();
}

}  // namespace Game
