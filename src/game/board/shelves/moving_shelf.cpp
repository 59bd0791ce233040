#include "game/board/shelves/moving_shelf.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/sorting_group.h"
#include "engine/runtime.h"
#include "engine/ui/picture_cache.h"
#include "engine/ui/pointer/box_collider_2d.h"
#include "game/board/board_art.h"
#include "game/board/entities_manager.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

using namespace Engine;

MovingShelfBoundsLimit g_singleLimits;
MovingShelfBoundsLimit g_normalLimits;

Vec3 DirectionOf(ShelfMoveType moveType) {
    switch (moveType) {
        case ShelfMoveType::LeftToRight: return {1, 0, 0};
        case ShelfMoveType::RightToLeft: return {-1, 0, 0};
        case ShelfMoveType::Up: return {0, 1, 0};
        case ShelfMoveType::Down: return {0, -1, 0};
        default: return Vec3(0);
    }
}

void Widen(Vec2& limits, float center, float size) {
    limits = {std::min(limits.x, center - size / 2), std::max(limits.y, center + size / 2)};
}

bool Wrap(float& coordinate, float direction, Vec2 limits) {
    const bool isOut = (direction > 0 && coordinate >= limits.y) || (direction < 0 && coordinate <= limits.x);
    if (isOut) coordinate = direction > 0 ? limits.x : limits.y;
    return isOut;
}

}  // namespace

void MovingShelf::ResetBoundsLimits() {
    g_singleLimits = g_normalLimits = {};
}

MovingShelfBoundsLimit& MovingShelf::BoundsLimit() const {
    return PlacesPerLayer() == 1 ? g_singleLimits : g_normalLimits;
}

void MovingShelf::BuildExtent(Vec2 size) {
    _col = GetNode().Add<BoxCollider2D>(size / EntitiesManager::kShelfScale);
    // It only measures; taps belong to the goods.
    _col->SetEnabled(false);
    // With its goods it is painted once into a picture, which then slides: one layer a pose rather than all of theirs,
    // painted again when a good leaves or arrives. It sorts among the shelves as one; what flies off sorts apart.
    GetNode().Add<SortingGroup>().SetSorting(BoardArt::kShelfFrame);
    GetNode().Add<PictureCache>().SetFollowsWholePixels(true);
}

void MovingShelf::Init() {
    LayeredShelf::Init();
    const Vec3 direction = DirectionOf(MoveType());
    _velocity = direction * _speed;

    _position = GetNode().LocalPosition();
    const Vec3 position = _position;
    const Vec2 extent = _col->Size() * Vec2(GetNode().LocalScale());
    if (direction.x != 0) Widen(BoundsLimit().horizontalLimits, position.x, extent.x);
    if (direction.y != 0) Widen(BoundsLimit().verticalLimits, position.y, extent.y);
}

bool MovingShelf::WrapAround(Vec3& position) const {
    const Vec3 direction = DirectionOf(MoveType());
    return Wrap(position.x, direction.x, BoundsLimit().horizontalLimits) ||
           Wrap(position.y, direction.y, BoundsLimit().verticalLimits);
}

// It moves in every step, and is shown where it is at every other one: each pose repaints its row across the screen,
// and the player, who taps the goods on it as they pass, sees them at most a step behind.
void MovingShelf::OnFixedUpdate() {
    if (!WrapAround(_position) && !GameDirector::IsBoosterBeingUsed) _position += _velocity * Time::kFixedDelta;
    if (Runtime::FixedStepCount() % kStepsAPose == 0) GetNode().SetLocalPosition(_position);
}

}  // namespace Game
