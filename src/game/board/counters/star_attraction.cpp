/*
 * Builds a star with a trail and moves it in three steps: pop up, optional wait, flight to the
 * parent's origin. Whoever plays it must first place it under the target, because the flight ends
 * at local zero. Both a finished flight and an early BackToPool hand the node back to the
 * PoolManager.
 */
#include "game/board/counters/star_attraction.h"

#include "engine/particles/particle_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/common/pool/pool_manager.h"
#include "game/kit/motion.h"

namespace Game {

using namespace Engine;

StarAttraction& StarAttraction::Build(Node& root) {
    auto& star = root.Add<StarAttraction>();
    // A trail behind the star as it flies to the counter, which moves in every frame: so does the trail.
    star._vfx = AddCanvasParticles(root.AddChild("Trail"), {.sprites = {Sprite::Find("fx/spark")},
                                                            .rate = 26,
                                                            .loop = true,
                                                            .playOnEnable = false,
                                                            .radius = 26,
                                                            .lifetime = {0.25f, 0.45f},
                                                            .speed = {10, 70},
                                                            .size = {22, 44},
                                                            .color = {Color::Hex(0xFFD23C), Color::Hex(0xFFFBE0)},
                                                            .sizeOverLife = {{0, 1}, {1, 0.1f}},
                                                            .worldSpace = true,
                                                            .poses = Kit::kEveryFrame});
    Node& picture = root.AddChild("Star");
    picture.SetSize(Vec2(78));
    picture.Add<Image>(Sprite::Find("icons/star")).SetRaycastTarget(false);
    return star;
}

// With a delay of 0 this takes 1.2 seconds: 0.2 to grow from nothing and 1 to fly.
Task<> StarAttraction::Play(float delay) {
    // The trail does not start by itself when the pooled star is enabled.
    _vfx->Play();
    co_await Tweens::Scale(GetNode(), 1.0f, 0.2f).From(0.0f).SetEase(Ease::OutBack);
    if (delay > 0) co_await Delay(delay);
    co_await Tweens::LocalMove(GetNode(), Vec3(0), 1).SetEase(Ease::InBack);
    BackToPool();
}

void StarAttraction::BackToPool() {
    // A tween left running could go on moving the star after the pool has handed it out again.
    Tweens::Kill(GetNode());
    PoolManager::Instance().Return(GetNode());
}

}  // namespace Game
