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

class KeepAbove;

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

// For a panel without a frame, such as a win or a chest: a column in the middle of the screen.
Engine::Node& Stage(Quendel::PanelController& panel, float gap = Space::kWide);
// The same in the safe area, and kept above the node of the scene behind that the panel gives `room`, so that the
// controls which the scene keeps in play under the panel stand clear of it. The column shrinks only as far as that
// node reaches into the margin that it keeps at its foot anyway.
Engine::Node& Stage(Quendel::PanelController& panel, float gap, Engine::Ref<KeepAbove>& room);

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
