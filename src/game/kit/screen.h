// What every scene starts with: a camera, canvases over its view, and a dimmer for its panels.
#pragma once

#include <string>

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/ui/panel_root.h"
#include "game/kit/theme.h"

namespace Game::Kit {

// A new root of the scene. By default a world unit is a canvas unit.
Engine::Camera& SceneCamera(Engine::Color background = Palette::kInk,
                            Engine::Vec2 designSize = Engine::Screen::kReferenceSize);

// A new root of the scene that covers the view; and the same for a node that exists.
Engine::Node& ScreenCanvas(std::string name, Engine::SortKey sorting = {Engine::SortingLayer::UI});
Engine::Node& MakeScreenCanvas(Engine::Node& node, Engine::SortKey sorting = {Engine::SortingLayer::UI});

// A child of a full-screen node that keeps clear of notches and system bars.
Engine::Node& SafeArea(Engine::Node& parent, std::string name = "SafeArea");

// Gives a root the theme's dimmer, whose tap goes back from the top panel, but not while the panel over the dimmer is
// closing.
Engine::Image& Dimmer(Quendel::PanelRoot& root);

}  // namespace Game::Kit
