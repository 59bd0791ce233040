/*
 * Builds the node trees of both loader screens and of the manager that owns them. Each screen gets
 * the same page from BuildPageAndCover and then keeps the returned cover in its own way, as a
 * canvas group or as an image. The Build functions leave page and cover switched off, so nothing
 * shows until a load or a change of scene asks for it.
 */
#include "engine/ui/controls/slider.h"
#include "game/common/extensions/canvas_group_extensions.h"
#include "game/kit/kit.h"
#include "game/shell/overlay_order.h"
#include "game/shell/scene_loader/scene_fake_loader_screen.h"
#include "game/shell/scene_loader/scene_loader_screen.h"
#include "game/shell/scene_loader/scene_manager.h"
#include "game/shell/scene_names.h"

namespace Game::SceneLoading {

namespace At = Kit::At;

// Sets all the fields that UpdateLoadingProgress reads, so it must run before any progress is
// shown. The cover is added after the page, as its sibling, and is no part of the page's canvas
// group: the page can go while the cover stays.
Engine::Image& LoaderScreen::BuildPageAndCover() {
    constexpr Engine::Vec2 kBarSize{780, 64};
    Engine::Node& page = Kit::Backdrop(GetNode(), "Page", Kit::Palette::kBlue).GetNode();
    _rootCanvasGroup = page.Add<Engine::CanvasGroup>();
    Kit::Pin(Kit::Icon(page, "Logo", "brand/logo", 820), At::kCenter, {0, 220});

    Engine::Node& bar =
        Kit::Pin(Kit::Plate(page, "Bar", "ui/progress_track", kBarSize), At::kCenter, {0, -420}).GetNode();
    Engine::Image& fill = Kit::Fill(Kit::Plate(bar, "Fill", "ui/progress_fill_green"), {6, 6, 6, 6});
    fill.SetFill(Engine::FillMethod::Horizontal, Engine::FillOrigin::Left);
    _progressBarSlider = bar.Add<Engine::Slider>();
    // The slider only displays progress; the player must not be able to drag it.
    _progressBarSlider->SetInteractable(false);
    _progressBarSlider->SetFill(&fill.GetNode());

    // The ends lie half a bar width from the centre, at -390 and 390 for a width of 780. Start,
    // end and marker share the bar as parent, so their anchored positions can be mixed.
    _progressMovementObjectStartPoint = Kit::Pin(Kit::Box(bar, "Start"), At::kCenter, {-kBarSize.x / 2, 0});
    _progressMovementObjectEndPoint = Kit::Pin(Kit::Box(bar, "End"), At::kCenter, {kBarSize.x / 2, 0});
    _progressMovementObjectTransform = Kit::Icon(bar, "Marker", "icons/parcel", 128).GetNode();
    _progressMovementObjectPositionOffset = {0, 16};
    return Kit::Hidden(Kit::Backdrop(GetNode(), "Cover", Kit::Palette::kInk));
}

SceneLoaderScreen& SceneLoaderScreen::Build(Engine::Node& root) {
    auto& screen = root.Add<SceneLoaderScreen>();
    screen._fadeImageCanvas = screen.BuildPageAndCover().GetNode().Add<Engine::CanvasGroup>();
    // Hide reaches through both canvas groups, so it can come only after the page and the cover
    // are built.
    screen.Hide();
    return screen;
}

SceneFakeLoaderScreen& SceneFakeLoaderScreen::Build(Engine::Node& root) {
    auto& screen = root.Add<SceneFakeLoaderScreen>();
    screen._fadeTransitionedImage = screen.BuildPageAndCover();
    CanvasGroupExtensions::SetActive(*screen._rootCanvasGroup, false);
    return screen;
}

SceneManager& SceneManager::Build(Engine::Node& root) {
    Kit::MakeScreenCanvas(root, OverlayOrder::kSceneLoader);
    auto& manager = root.Add<SceneManager>();
    manager._sceneLoaderScreen = SceneLoaderScreen::Build(Kit::Layer(root, "LoaderScreen"));
    manager._sceneFakeLoaderScreen = SceneFakeLoaderScreen::Build(Kit::Layer(root, "FakeLoaderScreen"));
    // These are prefixes, tried in this order. A fade speed of 3 clears the cover in about a third
    // of a second.
    for (const char* name : {SceneNames::kHome, SceneNames::kGame}) {
        manager.scenesLoadingInfo.push_back(
            {.sceneStartNameFormat = name, .sceneLoadingMinTime = 0.5f, .fadeInSpeed = 3});
    }
    return manager;
}

}  // namespace Game::SceneLoading
