/*
 * Registers a builder under each key by which the board's items, shelves, boxes and effects are
 * made. The builders belong to the types themselves, except for the wand's sparks, which are put
 * together here from the shared sparkle settings.
 */
#include "game/board/board_prefabs.h"

#include "engine/particles/particle_renderer.h"
#include "engine/scene/prefab.h"
#include "game/board/board_art.h"
#include "game/board/boxes/box_combo_text.h"
#include "game/board/boxes/sprite_box.h"
#include "game/board/counters/star_attraction.h"
#include "game/board/items/golden_item.h"
#include "game/board/shelves/normal_moving_shelf.h"
#include "game/board/shelves/normal_shelf.h"
#include "game/board/shelves/single_moving_shelf.h"
#include "game/board/shelves/single_shelf.h"
#include "game/common/pool/return_pool_after_duration.h"
#include "game/level/constant.h"

namespace Game::BoardPrefabs {
namespace {

using namespace Engine;

void BuildRainbowSparks(Node& root) {
    ParticleSettings sparks = BoardArt::Sparkle(2.6f);
    sparks.burst = 22;
    sparks.playOnEnable = true;
    // The common sparkle has two golden tones; these five replace them.
    sparks.color = Gradient::Even(
        {Color::Hex(0xFF5A5A), Color::Hex(0xFFD23C), Color::Hex(0x6BE35A), Color::Hex(0x45C8FF), Color::Hex(0xD07BFF)});
    AddWorldParticles(root, sparks, BoardArt::kEffects);
    // One second outlasts the sparks: the burst takes 0.1 and the longest lifetime is 0.65, so
    // none is cut off when the node goes back.
    root.Add<ReturnPoolAfterDuration>(1.0f);
}

// The lookup comes first, so a key that is already known keeps its first builder.
void Add(std::string key, Prefab::Builder builder) {
    if (!Prefab::Find(key)) Prefab::Register(std::move(key), std::move(builder));
}

}  // namespace

void Register() {
    Add(Constant::ASSET_ID_GOODS_ITEM, GoodsItem::Build);
    Add(Constant::ASSET_ID_GOLDEN_ITEM, GoldenItem::Build);
    Add(Constant::GetShelfAssetId(ShelfType::Normal), NormalShelf::Build);
    Add(Constant::GetShelfAssetId(ShelfType::Single), SingleShelf::Build);
    Add(Constant::GetShelfAssetId(ShelfType::NormalMove), NormalMovingShelf::Build);
    Add(Constant::GetShelfAssetId(ShelfType::SingleMove), SingleMovingShelf::Build);
    for (const int size : {1, 2, 3}) {
        // Captures the size by value, since the builder runs long after the loop variable has
        // gone.
        Add(Constant::GetSpriteBoxAssetId(size), [size](Node& root) { SpriteBox::Build(root, size); });
    }
    Add(Constant::ASSET_ID_COMBO_TEXT, BoxComboText::Build);
    Add(Constant::ASSET_ID_STAR_ATTRACT_EFFECT, StarAttraction::Build);
    Add(kRainbowSparks, BuildRainbowSparks);
}

}  // namespace Game::BoardPrefabs
