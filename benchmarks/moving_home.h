// The home screen as a maintainer might liven it up with the kit: a sun turning over the roof, a twinkle by the parcel
// on it and a sign whose text changes every second, three small things that move in three places far apart. The game
// has none of them; they are built here, on the home screen at rest, to tell what such a change costs.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/task/task.h"
#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/page_main.h"
#include "game/kit/kit.h"

namespace Bench {

// The names that MovingHome takes.
inline const std::set<std::string, std::less<>> kMovingThings{"sun", "twinkle", "sign"};

// Counts the seconds in the label.
inline Engine::Task<> CountSeconds(Engine::Ref<Engine::Label> label) {
    for (int second = 0;; ++second) {
        label->SetText(fmt::format("{}:{:02}", second / 60, second % 60));
        co_await Engine::DelayUnscaled(1);
    }
}

inline Engine::Node* FindNamed(Engine::Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (Engine::Node* child : node.Children()) {
        if (Engine::Node* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// Adds those of the three that are named to the home screen's scenery, which must be on screen.
inline void MovingHome(const std::set<std::string, std::less<>>& which) {
    namespace Kit = ::Game::Kit;
    namespace At = Kit::At;
    const auto root = ::Game::HomeUIRoot::Instance();
    ::Game::PageMain* page = root ? root->PageMain() : nullptr;
    Engine::Node* scenery = page != nullptr ? FindNamed(page->GetNode(), "Scenery") : nullptr;
    if (scenery == nullptr) throw std::runtime_error("the home screen's scenery is not there");
    // In the scenery's units, from its centre: the roof's top is some 440 above it.
    if (which.contains("sun")) Kit::Pin(Kit::Rays(*scenery, 220), At::kCenter, {250, 560});
    if (which.contains("twinkle")) {
        Kit::Pin(Kit::Particles(*scenery, "Twinkle", Kit::Effects::Sparkle(50)), At::kCenter, {-80, 370});
    }
    if (which.contains("sign")) {
        const Kit::IndicatorParts sign = Kit::Pin(Kit::Tag(*scenery, "Sign", "0:00", 200), At::kCenter, {330, -330});
        sign.node.StartFlow(CountSeconds(Engine::Ref<Engine::Label>(&sign.label)));
    }
}

}  // namespace Bench
