// Switches, tabs, text fields and lists.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "framework/ui/toggles/custom_toggle_slider.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/kit/arrange.h"

namespace Game::Kit {

Quendel::CustomToggleSlider& Switch(Engine::Node& parent, std::string name);

// A row whose tabs switch one another off. The first is on at the start unless another is.
Engine::Node& TabRow(Engine::Node& parent, std::string name = "Tabs");
// On a cream card the chosen tab takes the blue plate and the others the cream one, so that the chosen one stands out
// rather than melt into the card.
Quendel::JustToggle& Tab(Engine::Node& row, std::string name, std::string_view caption, float width = 340,
                         bool onCream = false);
// A tab without a caption for a pager's page: a dim pip, a golden bar while its page is in view. Its touch target is
// larger than the pip.
Quendel::JustToggle& PageDot(Engine::Node& row, std::string name);

// A width of 0 is the room in the parent.
Engine::TextField& TextField(Engine::Node& parent, std::string name, std::string_view placeholder,
                             Engine::Vec2 size = {0, 112});

struct ScrollListParts {
    Engine::Node& node;
    Engine::ScrollView& view;
    // The column to fill.
    Engine::Node& content;
};

// Scrolls up and down; a sideways drag goes to the pager or list that holds it. A width of 0 is the room in the parent;
// Fill stretches it over a page.
ScrollListParts ScrollList(Engine::Node& parent, std::string name, Engine::Vec2 size, float gap = Space::kTight);

}  // namespace Game::Kit
