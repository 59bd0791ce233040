/*
 * Runs the item that is collected by a tap instead of being matched. A tap first completes any
 * move to the front and then has to pass the shelf, interaction and cache checks. CheckMove
 * announces the pick through GoldenItemPicked and takes the item off its shelf. The picture comes
 * from the local data, not from an ID, and OnDispose brings back the shine that the pick hid.
 */
#include "game/board/items/golden_item.h"

#include "engine/particles/particle_renderer.h"
#include "engine/ui/pointer/box_collider_2d.h"
#include "game/board/board_art.h"
#include "game/board/board_layout.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/shelves/shelf.h"
#include "game/data/data_manager.h"
#include "game/kit/motion.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

using namespace Engine;

// Over the HUD, where its counter is.
constexpr int kFlyingOrder = 1000;

ParticleSettings Twinkle() {
    return {.sprites = {Sprite::Find("fx/spark")},
            .rate = 4,
            .loop = true,
            .area = {2, 3.2f},
            .lifetime = {0.6f, 0.9f},
            .size = {0.6f, 1.1f},
            .spin = {-60, 60},
            .color = Color::Hex(0xFFF6C8),
            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
            .poses = Kit::kEyePoses};
}

}  // namespace

GoldenItem& GoldenItem::Build(Node& root) {
    auto& item = root.Add<GoldenItem>();
    // Its pictures are drawn at the size they have on a shelf.
    item.BuildBody(BoardArt::AddNode(root, "Body", {}, 1 / BoardLayout::kItemScale));
    item._shineVFX = BoardArt::AddNode(root, "Shine", {0, 2});
    AddWorldParticles(*item._shineVFX, Twinkle(), BoardArt::kShelfGauge);
    return item;
}

void GoldenItem::SetSortingOrderTutorial(int order) {
    Renderer().SetSorting({SortingLayer::Tutorial, order});
}

void GoldenItem::InitItem() {
    GameDirector::AnimatingSystem().Register(*this);
    GenerateSprite();
}

void GoldenItem::SetID(int32_t /*id*/, bool generateSpriteImmediately) {
    // Whatever ID is passed in, kNoId is stored; an immediate refresh still reaches this class's
    // GenerateSprite, because that call is virtual.
    GoodsItem::SetID(kNoId, generateSpriteImmediately);
}

void GoldenItem::GenerateSprite() {
    Renderer().SetSprite(DataManager::Local().CurrentGoldenItemSprite());
}

void GoldenItem::OnPointerClick(const PointerEvent& /*event*/) {
    ReleasePress();
    // Jumps to the end of the move, so the item leaves from its front row place at full scale.
    // This happens even when the tap is then refused.
    _moveToFrontTweener.Kill(KillAt::End);
    if (Shelf() == nullptr || Shelf()->IsLocked() || !GameDirector::HasAllowLevelInteraction ||
        GameDirector::CacheHoles().IsFullHoleOccupied()) {
        return;
    }
    CheckMove();
}

void GoldenItem::CheckMove() {
    // A later call finds Moving and returns, so a tap on an item already on its way does nothing.
    if (_state != eScrewState::InShelf) return;
    SetSortingOrderTutorial(kFlyingOrder);
    _shineVFX->SetActive(false);
    _col->SetEnabled(false);
    GameDirector::EventDispatcher()->GoldenItemPicked.Raise(*this);
    // Set before OnItemLeaveShelf is raised, so its listeners already read Moving.
    _state = eScrewState::Moving;
    OnItemLeaveShelf.Raise(*this);
    if (Shelf() != nullptr) Shelf()->ReCheckFrontLayersData();
}

void GoldenItem::OnDispose() {
    _shineVFX->SetActive(true);
    GoodsItem::OnDispose();
}

}  // namespace Game
