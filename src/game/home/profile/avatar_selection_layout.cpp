/*
 * Builds the cell that both kinds of choice share: Dress lays plate, picture, ring and tick under
 * the root and hands the component the parts it drives. The two Build methods differ only in the
 * component they add.
 */
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/home/profile/avatar_selection.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

constexpr float kCell = 128;

}  // namespace

void AvatarSelection::Dress(Node& root, AvatarSelection& selection) {
    root.SetSize({kCell, kCell});
    Kit::Fill(Kit::Plate(root, "Plate", "ui/cell", {kCell, kCell}));
    selection.m_img = Kit::Icon(root, "Picture", {}, kCell - 34);
    Node& ring = Kit::Fill(Kit::Plate(root, "Selected", "ui/selection", {kCell, kCell}).GetNode());
    selection.m_imgActivated =
        Kit::Hidden(Kit::Pin(Kit::Icon(root, "Saved", "icons/tick", 52), At::kTopRight, {-14, -14}));
    auto& toggle = Kit::MakeTappable<Quendel::JustToggle>(root);
    toggle.tweenTime = 0;
    // The ring belongs to the toggle, while the tick is switched by Init alone, so the current
    // pick and the saved one can be marked on different cells.
    toggle.contentsActive = {ring};
    selection.m_togSelect = toggle;
}

void AvatarSelection::Build(Node& root) {
    Dress(root, root.Add<AvatarSelection>());
}

void FrameSelection::Build(Node& root) {
    Dress(root, root.Add<FrameSelection>());
}

}  // namespace Game
