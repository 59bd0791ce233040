#include "game/kit/screen.h"

#include "framework/ui/safe_area/runtime_safe_area_updater.h"
#include "framework/ui/safe_area/safe_area_component.h"
#include "game/kit/arrange.h"
#include "game/kit/pictures.h"

namespace Game::Kit {

using namespace Engine;

namespace {

// The dimmer must cover the screen from inside a safe area, or inside a panel that is scaled down.
constexpr float kDimmerOverhang = 1200;

// Whether the panel that the dimmer lies under, the one drawn just after it, is closing: it has left the stacks, and
// lets taps through to its dimmer until it has gone, so that a second tap on its close button would close the popup
// below as well. A panel that opens still takes the tap, as a chest that opens on it does.
bool DimsAClosingPanel(const Node& dimmer, Quendel::PanelRoot& root) {
    const Node* parent = dimmer.Parent();
    const int above = dimmer.SiblingIndex() + 1;
    if (parent == nullptr || above >= parent->ChildCount()) return false;
    auto* panel = parent->Child(above).Get<Quendel::PanelController>();
    return panel != nullptr && panel->Transiting() && &root.GetHighestPanel() != panel;
}

}  // namespace

Camera& SceneCamera(Color background, Vec2 designSize) {
    Node& node = Node::Create("Camera");
    node.SetLocalPosition({0, 0, -10});
    auto& camera = node.Add<Camera>();
    camera.background = background;
    camera.designSize = designSize;
    return camera;
}

Node& ScreenCanvas(std::string name, SortKey sorting) {
    return MakeScreenCanvas(Node::Create(std::move(name)), sorting);
}

Node& MakeScreenCanvas(Node& node, SortKey sorting) {
    // The canvas sizes itself when it wakes, but what is built under it before that asks for its width.
    node.SetSizeDelta(Canvas::ScreenSize());
    node.Add<Canvas>().SetSorting(sorting);
    return node;
}

Node& SafeArea(Node& parent, std::string name) {
    Node& node = Layer(parent, std::move(name));
    node.Add<Quendel::SafeAreaComponent>();
    node.Add<Quendel::RuntimeSafeAreaUpdater>();
    return node;
}

Image& Dimmer(Quendel::PanelRoot& root) {
    Image& image = Hidden(Backdrop(root.GetNode(), "BtnBackBackground", Palette::kDimmer));
    image.GetNode().Stretch(-kDimmerOverhang);
    auto& button = image.GetNode().Add<Engine::Button>();
    button.onClick.Add(&root, [&root, dimmer = Ref<Node>(image.GetNode())] {
        if (dimmer && !DimsAClosingPanel(*dimmer, root)) root.BackOnTopPanel();
    });
    root.SetDimmerOverlay(button);
    return image;
}

}  // namespace Game::Kit
