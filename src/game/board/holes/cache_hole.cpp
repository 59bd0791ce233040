/*
 * Animates a cache place from its unlocking to the landing of an item. SetLockedStatus hides the
 * node or opens it at scale 0, and PlayPopOutAnimation grows it to the scale that InitCacheHole
 * recorded, so that scale has to be recorded before an unlock shrinks the node. A landing item
 * comes in through EndMoveItem, which starts the spring and then drops the reservation. ResetHole
 * stops running tweens and returns the overlays to alpha 0.
 */
#include "game/board/holes/cache_hole.h"

#include "engine/core/log.h"
#include "engine/particles/particle_renderer.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/board/board_art.h"
#include "game/board/board_layout.h"
#include "game/level/constant.h"

namespace Game {
namespace {

using namespace Engine;

constexpr float kPlateScale = 0.87f;
constexpr float kFlashAlpha = 0.65f;

// Starts over from alpha 0 if a blink is already running. The warning, with 0.2 s each way and 2
// loops, lasts 0.8 s.
Sequence Blink(SpriteRenderer& sprite, float alpha, float halfPeriod, int times) {
    Tweens::Kill(sprite);
    BoardArt::SetAlpha(sprite, 0);
    const Sequence blink =
        Sequence(sprite).Append(Tweens::Fade(sprite, alpha, halfPeriod)).Append(Tweens::Fade(sprite, 0, halfPeriod));
    blink.SetLoops(times);
    return blink;
}

}  // namespace

CacheHole& CacheHole::Build(Node& root) {
    using namespace BoardArt;
    auto& hole = root.Add<CacheHole>();
    hole.SetTargetItemLocalScale(Vec3(BoardLayout::kItemScale));

    Node& plate = AddNode(root, "Plate", {0, 0.15f}, kPlateScale);
    hole._glowYellowSprite = AddSprite(plate, "Glow", "board/cache_glow", OverWall(kCachePlace.order - 1));
    AddSprite(plate, "Dish", "board/cache_place", kCachePlace);
    hole._flashWhiteSprite = AddSprite(plate, "Flash", "board/cache_flash", kCachePlace);
    hole._warningRedSprite = AddSprite(plate, "Warning", "board/cache_flash", kCachePlace);
    hole._warningRedSprite->SetColor(Color::Hex(0xFF2A2A));
    hole._poofVFX = AddWorldParticles(AddNode(root, "Poof", {0, 0.9f}), Puff(1.4f), kEffects);
    hole.ResetHole();
    return hole;
}

void CacheHole::InitCacheHole() {
    _originalLocalScale = GetNode().LocalScale();
}

void CacheHole::SetLockedStatus(bool isLocked) {
    // Only a place that was locked shrinks; a repeated unlock would otherwise make an open one
    // vanish.
    if (_isLocked && !isLocked) GetNode().SetLocalScale(0);
    _isLocked = isLocked;
    GetNode().SetActive(!isLocked);
}

void CacheHole::PlaySpringAnimation() {
    BoardArt::SetAlpha(*_flashWhiteSprite, 0);
    // The way back ends at local y 0, not at the starting height, so the node must rest at 0 in
    // its parent.
    Sequence(*this)
        .Append(Tweens::LocalMoveY(GetNode(), -0.7f, 0.06f).SetEase(Ease::InSine))
        .Join(Tweens::Fade(*_flashWhiteSprite, kFlashAlpha, 0.06f))
        .Append(Tweens::LocalMoveY(GetNode(), 0, 0.34f).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(*_flashWhiteSprite, 0, 0.34f));
}

void CacheHole::PlayWarningAnimation() {
    Blink(*_warningRedSprite, kFlashAlpha, 0.2f, 2);
}

Sequence CacheHole::PlayPopOutAnimation() {
    Blink(*_glowYellowSprite, 1, 0.3f, 4);
    return Sequence(*this).Append(Tweens::Scale(GetNode(), _originalLocalScale, 0.25f));
}

void CacheHole::EndMoveItem(GoodsItem& goodsItem) {
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_CACHE_RECEIVE);
    PlaySpringAnimation();
    OnCacheReceiveItem.Raise();
    // Comes last, so that listeners of OnCacheReceiveItem still find the place reserved.
    Hole::EndMoveItem(goodsItem);
}

void CacheHole::ResetHole() {
    Hole::ResetHole();
    // Has to precede the writes below, or a running tween would overwrite them.
    Tweens::KillInside(GetNode());
    GetNode().SetLocalScale(_originalLocalScale);
    for (const auto& sprite : {_flashWhiteSprite, _warningRedSprite, _glowYellowSprite})
        BoardArt::SetAlpha(*sprite, 0);
}

void CacheHole::PlayPoofVFX() {
    if (!_poofVFX) return Log::Warning("Poof VFX is not assigned in CacheHole.");
    _poofVFX->Play();
}

}  // namespace Game
