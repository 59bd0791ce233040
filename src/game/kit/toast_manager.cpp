#include "game/kit/toast_manager.h"

#include <algorithm>

#include "engine/assets/asset_loader.h"
#include "framework/ui/panel_root.h"
#include "game/kit/arrange.h"
#include "game/kit/screen.h"
#include "game/level/constant.h"

namespace Game {

using namespace Engine;

namespace {

constexpr ToastVisualType kText = ToastVisualType::Text;
// Above panels and tutorials, and below the curtain.
constexpr SortKey kSorting{SortingLayer::Overlay, -10};
// Low on the screen, over the boosters: a popup's title and rows stand higher, at every shape.
constexpr float kAboveBottom = 130;
// From the top of what it stands above to the middle of a toast: half the toast, the drop it shows with, and a little
// air.
constexpr float kAboveABar = 64 + 30 + 16;

}  // namespace

ToastManager& ToastManager::Build(Node& root, Node* above) {
    Prefab::Register(Constant::GetToastKey(kText), Toast::Build);
    Prefab::Register(Constant::GetToastKey(ToastVisualType::QuestComplete), ToastQuestCompleted::Build);

    auto& manager = Kit::MakeScreenCanvas(root, kSorting).Add<ToastManager>();
    manager._textPositionTransform = Kit::Pin(Kit::Box(root, "TextPosition"), Kit::At::kBottom, {0, kAboveBottom});
    manager._above = above;
    return manager;
}

void ToastManager::Show(std::string toastContent) {
    if (const auto manager = Instance()) manager->StartFlow(manager->LoadToastAsync(std::move(toastContent)));
}

Task<> ToastManager::LoadToastAsync(std::string toastContent) {
    if (!_toastQueuesDictionary.contains(kText)) {
        const auto load = AssetLoader::Load<Prefab>(Constant::GetToastKey(kText));
        const Prefab prefab = co_await load.AsTask();
        if (!prefab) co_return;
        _toastQueuesDictionary.try_emplace(kText, prefab);
    }
    // After the load, so that messages which waited for it together do not show on top of one another.
    if (const Ref<Toast> showing = _activeToastDictionary[kText]) showing->Finishing();

    Toast& toast = Take(_toastQueuesDictionary.at(kText));
    toast.Init(toastContent, kText, *_textPositionTransform,
               WhileAlive(this, [this](Toast& ended) { ReturnPool(ended); }));
    _activeToastDictionary[kText] = toast;
    // While a popup is open its dimmer covers the foot's controls, and the toast stays low, under the popup's rows.
    if (_above && Quendel::PanelRoot::OpenPanelNames().empty()) {
        const auto corners = _above->WorldCorners();
        const float top = std::ranges::max(corners, {}, [](const Vec3& corner) { return corner.y; }).y;
        // The air above is in canvas units, which a scene's canvas may scale to its camera's world.
        const Vec3 spot = toast.GetNode().Position();
        const float scale = toast.GetNode().WorldScale().y;
        toast.GetNode().SetPosition({spot.x, top + kAboveABar * scale, spot.z});
    }
}

Toast& ToastManager::Take(ToastQueue& toasts) {
    std::erase(toasts.queue, Ref<Toast>());
    if (toasts.queue.empty()) return *toasts.prefab.Instantiate(&GetNode(), Activation::Inactive).Get<Toast>();
    Toast& oldest = *toasts.queue.front();
    toasts.queue.pop_front();
    return oldest;
}

void ToastManager::ReturnPool(Toast& toast) {
    if (toast.VisualType() == kText) _activeToastDictionary[kText] = nullptr;
    const auto toasts = _toastQueuesDictionary.find(toast.VisualType());
    if (toasts != _toastQueuesDictionary.end()) toasts->second.queue.emplace_back(toast);
}

}  // namespace Game
