/*
 * Keeps a parked cart that stores items in a growing set of holes and hands them back to boxes
 * that want them. NextFreeHole reserves a hole and counts the item, and the hole's change callback
 * drives the rest: a landing item makes CheckMove walk the holes, a leaving one lowers the count.
 * At a count of zero the cart lingers briefly and then drives off, provided
 * CacheHoles::IsShoppingCartReady is set. That flag is shared with CacheHoles; the cart clears it
 * but never sets it.
 */
#include "game/board/cache/shopping_cart.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/particles/particle_renderer.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/board/board_art.h"
#include "game/board/board_layout.h"
#include "game/board/cache/cache_holes.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

using namespace Engine;
using namespace BoardArt;

constexpr float kParkedScale = 0.7f;
constexpr float kOffstageX = 4.5f;
constexpr float kItemScale = 0.5f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kHandOverDelay = 0.24f;
constexpr std::array<Vec2, 3> kParcelPlaces{{{-0.45f, 2.85f}, {1.2f, 2.85f}, {0.4f, 3}}};

}  // namespace

ShoppingCart& ShoppingCart::Build(Node& root) {
    auto& cart = root.Add<ShoppingCart>();
    cart._visualGroup = root.AddChild("Visual");
    Node& picture = AddNode(*cart._visualGroup, "Picture", {}, kParkedScale);
    AddSprite(picture, "Back", "board/cart_back", kCartBack);
    for (const Vec2 place : kParcelPlaces) {
        const std::string key = "board/cart_fill_" + std::to_string(cart._visualItems.size() + 1);
        cart._visualItems.push_back(AddSprite(picture, "Parcel", key, kCartBack, place).GetNode());
    }
    AddSprite(picture, "Basket", "board/cart", kCartFront);

    // At the scale of a shelf, so that an item comes out at its usual size.
    cart._holeParent = AddNode(root, "Places", Vec2(0.4f, 2.1f) * kParkedScale, BoardLayout::kItemScale);
    cart._poofReceiveEffect = AddWorldParticles(AddNode(root, "Receive", {0.3f, 2.3f}), Puff(1.1f), kEffects);
    cart._poofOutputEffect = AddWorldParticles(AddNode(root, "Output", {0.3f, 2.3f}), Sparkle(2), kEffects);
    root.SetActive(false);
    return cart;
}

void ShoppingCart::BuildDrivingPicture(Node& root) {
    const SortKey overItems = OverWall(kCartFront.order + 10);
    AddSprite(root, "Back", "board/cart_back", overItems);
    AddSprite(root, "Basket", "board/cart", overItems);

    // Behind the cart as it drives, in every frame, as the puff it is made from.
    ParticleSettings dust = Puff(1.2f);
    dust.burst = 0;
    dust.rate = 40;
    dust.speed = {0.5f, 2};
    dust.loop = dust.playOnEnable = dust.worldSpace = true;
    AddWorldParticles(AddNode(root, "Dust", {-1.2f, 0.4f}), dust, kCartFront);
}

// The count rises when the hole is handed out, not when the item lands. With three items on their
// way to an empty cart, the first to land already shows all three parcels.
Hole& ShoppingCart::NextFreeHole() {
    const auto free = std::ranges::find_if(_holes, [](const auto& hole) { return hole && hole->IsFree(); });
    Hole& hole = free != _holes.end() ? **free : AddHole();
    ++_itemCount;
    return hole;
}

Hole& ShoppingCart::AddHole() {
    // Spread over the basket, so that the goods can be told apart.
    constexpr std::array kSpread{0.0f, -0.7f, 0.7f, -0.35f, 0.35f};
    // A sixth hole has index 5, and 5 % 5 is 0, so it lies at x = 0 like the first.
    const Vec2 position{kSpread[_holes.size() % kSpread.size()], 0};
    auto& hole = AddNode(*_holeParent, "Hole " + std::to_string(_itemCount), position).Add<Hole>();
    hole.RegisterOnChange(this, [this](bool isLinking) { OnAnyChildHoleChange(isLinking); });
    hole.SetTargetItemLocalScale(Vec3(kItemScale));
    _holes.push_back(hole);
    return hole;
}

Tween ShoppingCart::Park() {
    GetNode().SetActive(true);
    for (const auto& parcel : _visualItems)
        parcel->SetActive(false);
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_CART_EXIT);
    return Tweens::LocalMoveX(GetNode(), 0, 0.3f).From(kOffstageX);
}

// Finishes the running punch and resets the scale first, so that quick punches don't build on one
// another. A negative strength starts by shrinking the cart.
void ShoppingCart::Punch(float strength, float seconds, float elasticity) {
    _tween.Kill(KillAt::End);
    _visualGroup->SetLocalScale(1);
    _tween = Tweens::PunchScale(*_visualGroup, Vec3(strength), seconds, 10, elasticity);
}

void ShoppingCart::OnAnyChildHoleChange(bool isLinking) {
    if (isLinking) {
        _poofReceiveEffect->Play();
        AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOX_RECEIVE);
        Punch(0.3f, 0.2f, 0.2f);
        // A box may have arrived while the item was on its way here.
        CheckMove();
    } else {
        --_itemCount;
    }
    UpdateCartVisual();
    if (_itemCount != 0) return;
    // The count is read again after the wait, because NextFreeHole may have taken in a new item.
    // The flag is checked too, so a cart that has already ended does not leave twice.
    CallLater(kLingerSeconds, [this] {
        if (_itemCount == 0 && CacheHoles::IsShoppingCartReady) EndShoppingCart(false);
    });
}

// Shows one parcel for each counted item, up to the three there are: a count of 5 shows three, a
// count of 0 none.
void ShoppingCart::UpdateCartVisual() {
    for (int i = 0; const auto& parcel : _visualItems)
        parcel->SetActive(i++ < _itemCount);
}

void ShoppingCart::CheckMove() {
    StartFlow(HandOverItems());
}

Task<> ShoppingCart::HandOverItems() {
    try {
        // More places can be made while we wait, so walk them by index.
        for (size_t i = 0; i < _holes.size(); ++i)
            co_await HandOver(_holes[i]);
    } catch (...) {
        // HandOver may have locked the board before it failed, so the lock is lifted here.
        Log::Failure(std::current_exception());
        GameDirector::HasAllowLevelInteraction = true;
    }
}

// Takes the reference by value: _holes can grow during the waits and move its elements.
Task<> ShoppingCart::HandOver(Ref<Hole> hole) {
    const auto isWanted = [hole] { return hole && hole->IsLinked() && hole->LinkingItem()->IsMoveableToBox(); };
    if (!isWanted()) co_return;
    GameDirector::HasAllowLevelInteraction = false;
    Punch(-0.3f, 0.3f, 1);
    co_await Delay(kHandOverDelay);

    // Asked again because the item may have left, or may no longer be wanted, after the delay.
    if (isWanted()) {
        hole->LinkingItem()->GetNode().SetLocalScale(1);
        hole->LinkingItem()->CheckMove();
    }
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOX_RECEIVE);
    _poofOutputEffect->Play();
    co_await NextFrame();
    GameDirector::HasAllowLevelInteraction = true;
}

// With isDispose nothing is animated and the node stays active; HandleOnLevelStart hides it.
void ShoppingCart::EndShoppingCart(bool isDispose) {
    if (isDispose) {
        StopFlows();
    } else {
        AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_CART_EXIT);
        Tweens::LocalMoveX(GetNode(), kOffstageX, 0.5f).OnComplete([this] { GetNode().SetActive(false); });
    }
    // Takes effect at once, while the cart is still driving off, so the linger timer cannot end it
    // a second time.
    _itemCount = 0;
    CacheHoles::IsShoppingCartReady = false;
    for (const auto& hole : _holes) {
        if (hole) hole->ResetHole();
    }
}

void ShoppingCart::HandleOnLevelStart() {
    GetNode().SetActive(false);
    _visualGroup->SetLocalScale(1);
    UpdateCartVisual();
}

}  // namespace Game
