/*
 * Puts a framed avatar picture into a holder node. Each frame index has a prefab that is
 * registered on first use, and SetAvatar takes copies of it from the home root's pool or
 * instantiates them. The frame is replaced only when its picture changes, while the avatar picture
 * is set on every call.
 */
#include "game/home/top/avatar_view.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "game/config/assets_collection.h"
#include "game/home/home_ui_root.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

// The side of a frame as it is made; a view scales it to its holder.
constexpr float kFrameSide = 200;
// The avatar's share of the frame.
constexpr float kAvatarShare = 0.78f;

// An index outside the list gives the nearest end: with five frames, 9 gives entry 4 and -1 gives
// entry 0. The empty list is handled first, since std::clamp must not get an upper bound of -1
// under a lower bound of 0.
Engine::Sprite FrameSprite(int index) {
    const auto& frames = AssetsCollection::Instance().frameTemplates;
    if (frames.empty()) return {};
    return frames[size_t(std::clamp(index, 0, int(frames.size()) - 1))];
}

// The key uses the index before clamping, so with five frames 4 and 9 are two prefabs with the
// same picture.
Engine::Prefab FramePrefab(int index) {
    const std::string key = "AvatarFrame_" + std::to_string(index);
    if (const Engine::Prefab known = Engine::Prefab::Find(key)) return known;
    return Engine::Prefab::Register(key, [index](Engine::Node& root) {
        root.SetSize({kFrameSide, kFrameSide});
        auto& frame = root.Add<AvatarFrame>();
        frame.imgAvatar =
            Kit::Pin(Kit::Icon(root, "Avatar", "avatars/placeholder", kFrameSide * kAvatarShare), Kit::At::kCenter);
        frame.imgAvatarFrame = Kit::Fill(Kit::Plate(root, "Frame", FrameSprite(index)));
        frame.imgAvatarFrame->SetPreserveAspect(true);
        frame.avatarUnknown = Kit::Hidden(
            Kit::Pin(Kit::Icon(root, "Unknown", "avatars/placeholder", kFrameSide * kAvatarShare), Kit::At::kCenter)
                .GetNode());
    });
}

}  // namespace

// This is the prototype that copies are made from, not an instance of a view, so callers should
// only read it.
AvatarFrame& AvatarFrame::Template(int index) {
    return *FramePrefab(index).Prototype().Get<AvatarFrame>();
}

AvatarView& AvatarView::Make(Engine::Node& node, bool poolable) {
    auto& view = node.Add<AvatarView>();
    view.m_poolable = poolable;
    view.m_avatarParent = node;
    return view;
}

void AvatarView::Init(int frame, int avatar, int score) {
    SetAvatar(frame, avatar);
    m_score = score;
}

void AvatarView::SetAvatar(int frameId, int avatarId) {
    AvatarFrame& frameTemplate = AvatarFrame::Template(frameId);
    // Compares pictures and not ids, so two ids that clamp to the same frame keep the instance in
    // place.
    const bool sameFrame = m_avatarFrame && m_avatarFrame->imgAvatarFrame &&
                           m_avatarFrame->imgAvatarFrame->GetSprite() == frameTemplate.imgAvatarFrame->GetSprite();
    if (!sameFrame) {
        const Engine::Ref<HomeUIRoot> root = HomeUIRoot::Instance();
        // The pool belongs to the home root, so a poolable view without that root makes and
        // destroys its frames like any other.
        const bool pooled = m_poolable && root;
        if (m_avatarFrame) {
            if (pooled) {
                // Taken out of the holder first, so that the pooled frame does not stay a child of
                // this view.
                m_avatarFrame->GetNode().SetParent(&root->GetNode(), Engine::Keep::Local);
                root->avatarFramePool.Release(*m_avatarFrame);
            } else {
                m_avatarFrame->GetNode().Destroy();
            }
        }
        AvatarFrame& frame =
            pooled ? root->avatarFramePool.Spawn(frameTemplate)
                   : *Engine::Instantiate(frameTemplate.GetNode(), m_avatarParent.Get()).Get<AvatarFrame>();
        Engine::Node& node = frame.GetNode();
        node.SetParent(m_avatarParent.Get(), Engine::Keep::Local);
        node.SetActive(true);
        // The holder's own picture is switched off once a frame takes its place.
        if (auto* placeholder = m_avatarParent->Get<Engine::Image>()) placeholder->SetEnabled(false);
        const Engine::Vec2 holder = m_avatarParent->Size();
        const Engine::Vec2 image = frameTemplate.imgAvatarFrame->GetNode().Size();
        const float side = std::min(image.x, image.y);
        // Fits the shorter sides to each other: a holder of 120 by 100 and a frame 200 square give
        // 100 / 200 = 0.5. A side of 0 gives scale 1 instead of a division by zero.
        node.SetLocalScale(side > 0 ? std::min(holder.x, holder.y) / side : 1);
        node.SetAnchor(Kit::At::kCenter);
        node.SetAnchoredPosition({0, 0});
        node.SetLocalPosition({0, 0, 0});
        m_avatarFrame = frame;
        m_frameIndex = frameId;
    }
    // Outside the branch above, so a new avatar in an unchanged frame still shows.
    if (m_avatarFrame->imgAvatar) m_avatarFrame->imgAvatar->SetSprite(AssetsCollection::Instance().GetAvatar(avatarId));
}

void AvatarView::RandomAvatar() {
    const auto& assets = AssetsCollection::Instance();
    // An empty list counts as one entry, so the range is never empty; FrameSprite then copes with
    // index 0.
    const int frames = std::max(int(assets.frameTemplates.size()), 1);
    const int avatars = std::max(int(assets.avatars.size()), 1);
    SetAvatar(Engine::Random::Range(0, frames), Engine::Random::Range(0, avatars));
}

void AvatarView::OnDestroy() {
    m_avatarFrame = nullptr;
}

}  // namespace Game
