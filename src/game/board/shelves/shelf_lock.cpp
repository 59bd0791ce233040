/*
 * Draws a shelf's lock from a glass pane, a padlock with its number and an ad badge, and moves it
 * with three animation clips. Show brings it up at rest, ShowTurns sets the art and number for a
 * count, and Break shakes the padlock, hides the parts and sets off the wreckage. Nothing here
 * counts turns or decides when to unlock; the caller does, and waits for Break to end.
 */
#include "game/board/shelves/shelf_lock.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/particles/particle_renderer.h"
#include "game/board/board_art.h"
#include "game/kit/motion.h"

namespace Game {
namespace {

using namespace Engine;
using namespace BoardArt;

// From back to front: the glass, the padlock, its number one order above it, and the debris over
// them all.
constexpr SortKey kGlass = OnShelves(700);
constexpr SortKey kPadlock = OnShelves(704);
constexpr SortKey kDebris = OnShelves(9999);
constexpr int kWholeTurns = 4;
constexpr float kPadlockY = 0.25f;
constexpr float kShackleY = 0.63f;
constexpr float kOpenSeconds = 0.4f;
constexpr float kShatterSeconds = 0.15f;

// The pieces of a shattered lock fly and fall for under a second: they move in every frame.
ParticleSettings Debris(std::vector<Sprite> sprites, int count, Spread size) {
    return {.sprites = std::move(sprites),
            .burst = count,
            .duration = 0.1f,
            .playOnEnable = false,
            .lifetime = {0.55f, 0.8f},
            .speed = {4, 10},
            .direction = {20, 160},
            .size = size,
            .angle = {0, 360},
            .spin = {-420, 420},
            .gravity = 34,
            .poses = Kit::kEveryFrame};
}

// One particle as wide as its own sprite, starting upright where that part of the padlock was, so
// that the whole lock seems to come apart. Angle, speed, direction and spin replace the random
// ones of Debris.
void AddPiece(Node& wreckage, const char* key, float y, Spread direction, float spin) {
    const Sprite sprite = Sprite::Find(key);
    ParticleSettings piece = Debris({sprite}, 1, sprite.LocalRect().width);
    piece.angle = 0;
    piece.speed = {7, 9};
    piece.direction = direction;
    piece.spin = spin;
    AddWorldParticles(AddNode(wreckage, "Piece", {0, y}), piece, kDebris);
}

}  // namespace

ShelfLock& ShelfLock::Build(Node& root) {
    auto& lock = root.Add<ShelfLock>();
    lock._glass = AddSprite(root, "Glass", "board/glass", kGlass, {0, 0.1f});
    lock._adBadge = AddSprite(root, "AdBadge", "board/ad_badge", kPadlock, {2.2f, -1.1f}).GetNode();
    lock._adBadge->SetLocalScale(0.85f);
    lock.BuildPadlock();
    lock.BuildClips();

    lock._chips =
        AddWorldParticles(root.AddChild("Chips"), Debris({Sprite::Find("board/lock_chip")}, 7, {0.25f, 0.5f}), kDebris);
    // The sprite list starts empty and is filled below with the four shard pictures. The shards
    // start spread over an area of 5 by 3, not from one point, as the whole pane breaks.
    ParticleSettings shards = Debris({}, 22, {0.5f, 1.2f});
    for (const char* number : {"1", "2", "3", "4"})
        shards.sprites.push_back(Sprite::Find(std::string("board/glass_shard_") + number));
    shards.area = {5, 3};
    shards.speed = {2, 7};
    Node& wreckage = root.AddChild("Wreckage");
    lock._wreckage = AddWorldParticles(wreckage, shards, kDebris);
    AddPiece(wreckage, "board/lock_half_left", kPadlockY, {120, 135}, 160);
    AddPiece(wreckage, "board/lock_half_right", kPadlockY, {45, 60}, -160);
    // The shackle's height is measured from the padlock's centre, so it starts at 0.25 + 0.63 =
    // 0.88.
    AddPiece(wreckage, "board/lock_shackle", kPadlockY + kShackleY, {80, 100}, 300);
    return lock;
}

void ShelfLock::BuildPadlock() {
    _padlock = AddNode(GetNode(), "Padlock", {0, kPadlockY});
    _body = AddSprite(*_padlock, "Body", "board/lock_4", kPadlock);
    _turnsText = AddText(*_padlock, "Turns", Kit::Type::Outlined(0.95f), OnShelves(kPadlock.order + 1), {0, -0.42f});
}

void ShelfLock::BuildClips() {
    _animator = GetNode().Add<Animator>();
    // The padlock rests for 2.2 s of each 3 s loop, then swings briefly. The lone scale key
    // matters: it brings the padlock back to 1 after a Burst, which ends at 1.35.
    _animator->AddClip(
        AnimationClip("Idle", 3)
            .Drive(*_padlock, Channel::Angle, {{2.2f, 0}, {2.35f, 5}, {2.55f, -4}, {2.75f, 2}, {2.9f, 0}})
            .Drive(*_padlock, Channel::Scale, {{0, 1}})
            .Looping()
            .Posed(Kit::kEyePoses));
    _animator->AddClip(
        AnimationClip("Blow")
            .Drive(*_padlock, Channel::Angle, {{0, 0}, {0.06f, -15}, {0.16f, 11}, {0.27f, -5}, {0.38f, 0}})
            .Drive(*_padlock, Channel::Scale, {{0, 1}, {0.06f, 1.28f}, {0.3f, 1}})
            .Then("Idle"));
    // No clip follows this one, unlike Blow. Its last keys stand at kOpenSeconds, the time that
    // Break waits before it hides the padlock.
    _animator->AddClip(
        AnimationClip("Burst")
            .Drive(*_padlock, Channel::Angle,
                   {{0, 0}, {0.06f, -10}, {0.13f, 12}, {0.2f, -14}, {0.27f, 14}, {0.34f, -12}, {kOpenSeconds, 0}})
            .Drive(*_padlock, Channel::Scale, {{0, 1}, {kOpenSeconds, 1.35f}}));
}

// The chips and the wreckage are left out, as they must go on after the lock is hidden.
void ShelfLock::SetShown(bool isShown) {
    for (const Ref<Node>& part : {Ref(_glass->GetNode()), _padlock, _adBadge})
        part->SetActive(isShown);
}

// Sets neither number nor cracks: call ShowTurns after it, as a lock used before keeps its last
// look.
void ShelfLock::Show() {
    SetShown(true);
    _animator->SetEnabled(true);
    _animator->Play("Idle");
}

void ShelfLock::Hide() {
    // The node stays on, so that the pieces finish their fall.
    SetShown(false);
    _animator->SetEnabled(false);
}

// There is art for 1 to 4 turns, so the count is clamped for the picture but not for the text. 6
// shows the number 6 on the whole padlock, without a blow; 3 shows the third picture with a blow
// and chips; 0 keeps the picture of 1. The glass is cracked from 1 down.
void ShelfLock::ShowTurns(int turns) {
    _turnsText->SetText(std::to_string(turns));
    _glass->SetSprite(Sprite::Find(turns <= 1 ? "board/glass_cracked" : "board/glass"));
    _body->SetSprite(Sprite::Find("board/lock_" + std::to_string(std::clamp(turns, 1, kWholeTurns))));
    if (turns >= kWholeTurns) return;
    _animator->Play("Blow");
    _chips->Play();
}

// The parts are hidden just before the wreckage plays, so the pieces take their place. It returns
// 0.15 s later, while pieces that live for 0.55 to 0.8 s are still falling.
Task<> ShelfLock::Break() {
    _animator->Play("Burst");
    co_await Delay(kOpenSeconds);
    Hide();
    _wreckage->Play();
    co_await Delay(kShatterSeconds);
}

}  // namespace Game
