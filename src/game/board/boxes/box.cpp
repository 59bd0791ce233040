/*
 * Follows the holes of a box from the first link to the last, and then sees the box out. The last
 * link starts a flow that closes the lid, retires the items when it lands, raises OnBoxCompleted
 * and disposes the box. OnDispose clears what a reused box would otherwise carry into its next
 * life.
 */
#include "game/board/boxes/box.h"

#include <algorithm>

#include "engine/core/device.h"
#include "game/audio/audio_controller.h"
#include "game/board/boxes/box_animation.h"
#include "game/board/boxes/box_combo_text.h"
#include "game/board/items/goods_item.h"
#include "game/common/pool/pool_manager.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game {
namespace {
constexpr int kHighestComboSound = 6;
}

bool Box::IsAnimating() const {
    return _animation->IsAnimating();
}

int Box::AvailableSlotCount() const {
    return int(std::ranges::count_if(_holes, &Hole::IsFree));
}

int Box::AvailableLinkCount() const {
    return SlotCount() - int(std::ranges::count_if(_holes, &Hole::IsLinked));
}

Hole* Box::GetFreeHole(int32_t itemId) const {
    const auto hole = std::ranges::find_if(_holes, &Hole::IsFree);
    return itemId == _id && hole != _holes.end() ? hole->Get() : nullptr;
}

void Box::OnLevelStart() {
    _animation->GetNode().SetLocalPosition(Engine::Vec3(0));
    _animation->ResetAnimationState();
}

void Box::OnChildHoleChange(bool isLinking) {
    if (isLinking) AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOX_RECEIVE);
    // Links are counted here, not free holes: with two of three holes linked and the third item
    // still in flight, one link is missing and the box stays open.
    if (AvailableLinkCount() == 0) StartFlow(CompletedBox());
}

Engine::Task<> Box::CompletedBox() {
    // Set before the animation, so that the lists of playing boxes drop this one while it is still
    // closing.
    _isCompleted = true;
    co_await _animation->PlayDisappear([this] { OnLidHitBox(); });
    // Comes before Dispose, which clears the listeners. The slot lets go of the box in this call,
    // and the row starts to look for the next one.
    OnBoxCompleted.Raise(*this);
    Dispose();
}

void Box::OnLidHitBox() {
    GameDirector::EventDispatcher()->BoxCompleted.Raise();
    SpawnComboText();
    for (const auto& hole : _holes) {
        if (hole->IsLinked()) hole->LinkingItem()->CompleteItem();
    }
}

void Box::SpawnComboText() const {
    if (const int combo = GameDirector::CurrentComboNumber(); combo >= 1) {
        Engine::Node& label = PoolManager::Instance().Take(Constant::ASSET_ID_COMBO_TEXT);
        label.SetPosition(_comboSpawn->Position());
        label.Get<BoxComboText>()->PlayCombo(combo);
        // A first completion has a plain sound. Above that the sound follows the combo up to 6: a
        // combo of 9 plays sound 6, though its word is still chosen by the 9.
        AudioController::Instance().PlaySoundEffect(
            combo == 1 ? Constant::AUDIO_BOX_COMPLETE : Constant::GetComboAudioID(std::min(combo, kHighestComboSound)));
    }
    Engine::Device::Vibrate(Engine::Haptic::Medium);
}

void Box::OnDispose() {
    HoleContainer::OnDispose();
    _animation->Dispose();
    OnBoxCompleted.Clear();
    _isCompleted = false;
}

}  // namespace Game
