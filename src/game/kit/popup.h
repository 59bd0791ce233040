// The frames of panels. Both builders stretch the panel's node over its screen, turn its transitions on, and scale
// what they hold down if it is too tall for the window.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/panel_controller.h"
#include "game/kit/theme.h"

namespace Game::Kit {

struct PopupOptions {
    std::string_view title;
    Hue hue = Hue::Blue;
    float width = Space::kPopupWidth;
    // A "CloseButton", which becomes the panel's `btnBack`.
    bool closeButton = true;
    // Without it the content lies straight on the frame.
    bool cream = true;
};

// The card and the actions are columns that grow with their content, and take no room while they are empty.
struct PopupParts {
    // The frame, a column of the card and the actions.
    Engine::Node& node;
    Engine::Node& card;
    Engine::Node& actions;
    Engine::Label& title;
    Engine::Ref<Engine::Button> close;
};

PopupParts Popup(Quendel::PanelController& panel, const PopupOptions& options);

// For a panel without a frame, such as a win or a chest: a column in the middle of the screen, or, with a `foot`, in
// the middle of the safe area above that much of its foot, where the scene behind keeps its own controls.
Engine::Node& Stage(Quendel::PanelController& panel, float gap = Space::kWide, float foot = 0);

// A cream column, and a sunken one to put on it or on a frame. A width of 0 is the room in the parent.
Engine::Node& Card(Engine::Node& parent, std::string name, float width = 0);
Engine::Node& Well(Engine::Node& parent, std::string name, float width = 0, bool onCream = true);

struct BannerParts {
    Engine::Node& node;
    Engine::Image& plate;
    Engine::Label& label;
};

BannerParts TitlePlate(Engine::Node& parent, std::string name, std::string_view text, Hue hue = Hue::Orange,
                       Engine::Vec2 size = {640, 160});
BannerParts Ribbon(Engine::Node& parent, std::string name, std::string_view text, Hue hue = Hue::Red,
                   float width = Space::kPopupWidth);

}  // namespace Game::Kit
