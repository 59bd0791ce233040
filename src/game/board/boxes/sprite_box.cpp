/*
 * Builds the picture of a box in code and keeps its sprites and draw orders in step with the item
 * and slot it serves. Build lays out the body, holes and shade, then puts the lid, shine and
 * sparkle under a closing node that starts hidden. The closing clip reports to BoxAnimation when
 * the lid lands and again when the clip ends. Apart from the lid's, draw orders are base constants
 * plus one shift, set through ShiftSortingOrders.
 */
#include "game/board/boxes/sprite_box.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_renderer.h"
#include "engine/render/sprite_mask.h"
#include "game/board/board_art.h"
#include "game/board/boxes/box_animation.h"
#include "game/board/entities_manager.h"
#include "game/board/game_config.h"
#include "game/data/data_manager.h"
#include "game/level/config/config_data_manager.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"
#include "game/tracking/firebase_manager.h"

namespace Game {
namespace {

using namespace Engine;
using namespace BoardArt;

constexpr float kHolePitch = 1.46f;
constexpr float kHoleY = -1.02f;
constexpr float kWallsWidth = 0.7f;
constexpr float kLidOverhang = 0.14f;
constexpr float kLidY = 0.37f;
// The lid's fall ends, the shine starts and the hit signal fires at this one time. It has to stay
// below 0.7, where the shine's sweep ends.
constexpr float kLidLandsAt = 0.2f;

// The lid lies over the items, which the slot's band does not reach.
constexpr int kBodyOrder = 100;
constexpr int kWantedOrder = 102;
constexpr int kDarkenerOrder = 103;
// The lid and its ribbon keep this order in every slot: ShiftSortingOrders leaves them alone.
constexpr int kLidOrder = 4000;
constexpr int kShineOrder = Constant::BASE_SORTING_ORDER_SPRITE_BOX_SHINE_SPRITE_RENDERER;
constexpr int kBandsInRow = 4;
// A box that crosses the row draws in front of the other boxes and of the items that rest in them or fly into them.
constexpr int kPassingShift = GameConfig::ITEM_FLYING_SORT_ORDER + 1 - kBodyOrder;

}  // namespace

SpriteBox& SpriteBox::Build(Node& root, int size) {
    auto& box = root.Add<SpriteBox>();
    const float width = kWallsWidth + kHolePitch * float(size);
    Node& body = root.AddChild("Body");
    box._comboSpawn = AddNode(root, "ComboSpawn", {0, 0.4f});

    box._boxRenderer = AddSprite(body, "Box", "board/box_plain", OverWall(kBodyOrder));
    SetWidth(*box._boxRenderer, width);
    box._handleRenderer = AddSprite(body, "Handle", "board/box_handle", OverWall(kBodyOrder), {0, -1.58f});
    for (int i = 0; i < size; ++i) {
        // Centres the holes on the body: three sit at -1.46, 0 and 1.46, two at -0.73 and 0.73.
        BoxHole::Build(AddNode(body, "Hole", {kHolePitch * (float(i) - float(size - 1) / 2), kHoleY}));
    }
    box._previewDarkener = AddSprite(body, "Darkener", "board/box_silhouette", OverWall(kDarkenerOrder));
    SetWidth(*box._previewDarkener, width);
    box._previewDarkener->SetColor(Color::Hex(0x101A48, 0.5f));
    box.SetPreviewStatus(false);

    Node& closing = body.AddChild("Closing");
    box._animation = body.Add<BoxAnimation>(closing, nullptr);
    box.BuildClosing(closing, width);
    closing.SetActive(false);
    return box;
}

void SpriteBox::BuildClosing(Node& closing, float width) {
    _lidRenderer = AddSprite(closing, "Lid", "board/lid_plain", OverWall(kLidOrder));
    SetWidth(*_lidRenderer, width + kLidOverhang);
    Node& lid = _lidRenderer->GetNode();
    auto& ribbon = AddSprite(lid, "Ribbon", "board/lid_ribbon", OverWall(kLidOrder));

    _shineMask = AddNode(closing, "ShineMask", {0, kLidY}).Add<SpriteMask>();
    _shineMask->SetSize({width - 0.15f, _lidRenderer->Size().y - 0.3f});
    _shineRenderer = AddSprite(closing, "Shine", "board/box_shine", OverWall(kShineOrder), {0, kLidY});
    _shineRenderer->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    // Half the box plus half the shine, so at both ends of its sweep the shine lies wholly outside
    // the mask.
    const float sweep = (width + _shineRenderer->Size().x) / 2;

    ParticleSettings burst = Sparkle(3.4f);
    burst.area = {width * 0.7f, 1.5f};
    burst.burst = 16;
    const Ref sparkle = AddWorldParticles(closing.AddChild("Sparkle"), burst, kEffects);

    // The lid drops from above, gathering speed; the shine crosses it while the box bounces.
    const Curve fadeIn{{0, 0}, {0.07f, 1}};
    auto& animator = closing.Add<Animator>();
    animator.defaultClip = "Close";
    animator.AddClip(AnimationClip("Close")
                         .Drive(lid, Channel::Y, {{0, kLidY + 2.6f}, {kLidLandsAt, kLidY, -26, 0}})
                         .Drive(lid, Channel::Angle, {{0, 14}, {kLidLandsAt, 0, -140, 0}})
                         .Drive(lid, Channel::Scale, {{0, 1.15f}, {kLidLandsAt, 1}})
                         .Fade(*_lidRenderer, fadeIn)
                         .Fade(ribbon, fadeIn)
                         .Drive(_shineRenderer->GetNode(), Channel::X, {{kLidLandsAt, -sweep}, {0.7f, sweep}})
                         .Signal(kLidLandsAt, "hit"));
    // The signal's name is not checked because the clip sends just one; a second signal would also
    // play the burst and count as a hit.
    animator.signalled.Add(this, [this, sparkle](const std::string&) {
        sparkle->Play();
        _animation->OnHit();
    });
    animator.completed.Add(this, [this](const std::string&) { _animation->OnClosed(); });
}

// Slot 0 is raised by four bands, slot 3 by one. A negative id takes kPassingShift, which puts the
// body one order above the flying items.
void SpriteBox::InitSortingLayers(int slotId) {
    ShiftSortingOrders(slotId < 0 ? kPassingShift : (kBandsInRow - slotId) * GameConfig::TOTAL_SORTING_LAYERS_IN_A_BOX);
}

// Works from the base constants, not from the current orders, so repeated calls do not add up and
// a shift of 0 restores the starting orders.
void SpriteBox::ShiftSortingOrders(int shift) {
    _boxRenderer->SetSortingOrder(kBodyOrder + shift);
    _handleRenderer->SetSortingOrder(kBodyOrder + shift);
    for (const auto& hole : _holes)
        hole->SetSpriteSortingOrder(kWantedOrder + shift);
    _previewDarkener->SetSortingOrder(kDarkenerOrder + shift);
    _shineRenderer->SetSortingOrder(kShineOrder + shift);
    // The mask's range spans one order either side of the shine and has to move with it.
    _shineMask->SetRange(OverWall(kShineOrder + shift - 1), OverWall(kShineOrder + shift + 1));
}

// Coloured art needs the remote manager, its switch and the colour config together. Otherwise the
// lid and body keep the sprites they have, at first the plain ones from Build. The holes take the
// item's picture either way.
void SpriteBox::SetID(int32_t itemId) {
    Box::SetID(itemId);
    const ColoredSprite picture = GameDirector::EntitiesManager().SpriteOf(itemId);
    const auto remote = FirebaseManager::Instance();
    const BoxColorConfigAsset* colors = DataManager::Config().BoxColorConfig();
    if (remote && remote->UseNewColoredBox() && colors != nullptr) {
        const BoxColorConfig sprites = colors->GetBoxSpritesFromColor(picture.color);
        _lidRenderer->SetSprite(sprites.lidSprite);
        _boxRenderer->SetSprite(sprites.boxSprite);
    }
    for (const auto& hole : _holes)
        hole->SetSprite(picture.sprite);
}

void SpriteBox::SetPreviewStatus(bool isPreviewing) {
    _previewDarkener->GetNode().SetActive(isPreviewing);
}

void SpriteBox::OnDispose() {
    ShiftSortingOrders(0);
    SetPreviewStatus(false);
    Box::OnDispose();
}

}  // namespace Game
