#include "game/home/profile/avatar_selection.h"

#include <algorithm>

#include "engine/scene/prefab.h"
#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/image.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/config/assets_collection.h"
#include "game/home/top/avatar_view.h"

namespace Game {

bool AvatarSelection::IsSelected() const {
    return m_togSelect->IsOn();
}

void AvatarSelection::SetIsSelected(bool selected) {
    m_togSelect->SetIsOn(selected);
}

void AvatarSelection::OnStart() {
    // Copies made by the pool join the group of the grid that they are put in.
    if (Engine::Node* parent = GetNode().Parent()) {
        if (auto* group = parent->Get<Engine::ToggleGroup>()) m_togSelect->SetGroup(group);
    }
    m_togSelect->onValueChanged.Add(this, &AvatarSelection::OnToggle);
}

// Only a choice that turns on is picked: turning off happens to the old choice whenever another is ticked.
void AvatarSelection::OnToggle(bool isOn) {
    if (isOn && m_onSelect) m_onSelect();
}

void AvatarSelection::Init(int pId, bool isActivated, std::function<void()> pOnSelected) {
    Id = pId;
    m_img->SetSprite(AssetsCollection::Instance().GetAvatar(pId));
    m_imgActivated->GetNode().SetActive(isActivated);
    m_togSelect->SetIsOn(isActivated);
    m_onSelect = std::move(pOnSelected);
}

void FrameSelection::Init(int frameId, bool isActivated, std::function<void()> pOnSelected) {
    Id = frameId;
    if (m_avatarFrame) m_avatarFrame->GetNode().Destroy();
    const AvatarFrame& frameTemplate = AvatarFrame::Template(frameId);
    AvatarFrame& frame = Engine::Instantiate(frameTemplate, &m_img->GetNode());
    m_avatarFrame = frame;
    m_img->SetEnabled(false);

    const Engine::Vec2 holder = m_img->GetNode().Size();
    const Engine::Vec2 picture =
        frameTemplate.imgAvatarFrame ? frameTemplate.imgAvatarFrame->GetNode().Size() : Engine::Vec2(1);
    const float side = std::min(picture.x, picture.y);
    frame.GetNode().SetLocalScale(side > 0 ? std::min(holder.x, holder.y) / side : 1.0f);
    frame.GetNode().SetLocalPosition(Engine::Vec3(0));

    // The frame shows the placeholder inside, not the player's own picture.
    if (frame.avatarUnknown) frame.avatarUnknown->SetActive(true);
    if (frame.imgAvatar) frame.imgAvatar->SetSprite(Engine::Sprite::Find("avatars/placeholder"));

    m_imgActivated->GetNode().SetActive(isActivated);
    m_togSelect->SetIsOn(isActivated);
    m_onSelect = std::move(pOnSelected);
}

}  // namespace Game
