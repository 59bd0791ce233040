/*
 * Shows the item a box place wants: its picture stays at alpha 0.4 while the place is empty and
 * turns opaque when an item links.
 */
#include "game/board/holes/box_hole.h"

#include "game/board/board_art.h"

namespace Game {
namespace {

using namespace Engine;

constexpr float kItemScale = 0.62f;
constexpr float kEmptyAlpha = 0.4f;

}  // namespace

BoxHole& BoxHole::Build(Node& root) {
    auto& hole = root.Add<BoxHole>();
    hole.SetTargetItemLocalScale(Vec3(kItemScale));
    hole._itemFadeSprite = BoardArt::AddSprite(root, "Wanted", {}, BoardArt::OverWall(0));
    hole._originalScale = Vec3(kItemScale);
    // ResetHole writes to the picture and reads the original scale, so both must be set by now.
    hole.ResetHole();
    return hole;
}

void BoxHole::SetSprite(Sprite sprite) {
    _itemFadeSprite->GetNode().SetActive(true);
    _itemFadeSprite->SetSprite(sprite);
}

int BoxHole::SpriteSortingOrder() const {
    return _itemFadeSprite->SortingOrder();
}

void BoxHole::SetSpriteSortingOrder(int order) {
    _itemFadeSprite->SetSortingOrder(order);
}

// An unlink leaves the picture opaque; ResetHole makes it faint again.
void BoxHole::LinkItem(GoodsItem& item) {
    Hole::LinkItem(item);
    BoardArt::SetAlpha(*_itemFadeSprite, 1);
}

void BoxHole::ResetHole() {
    Hole::ResetHole();
    _itemFadeSprite->GetNode().SetLocalScale(_originalScale);
    BoardArt::SetAlpha(*_itemFadeSprite, kEmptyAlpha);
}

}  // namespace Game
