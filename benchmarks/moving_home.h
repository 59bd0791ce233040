// The home screen as a maintainer might liven it up with the kit: a sun turning over the roof, a twinkle by the parcel
// on it and a sign whose text changes every second, three small things that move in three places far apart. The game
// has none of them; they are built here, on the home screen at rest, to tell what such a change costs.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/page_main.h"
#include "game/kit/kit.h"

namespace Bench {

// The names that MovingHome takes.
inline const std::set<std::string, std::less<>> kMovingThings{"sun", "twinkle", "sign"};

// Counts the whole seconds since it woke on its label, as a clock would.
class TickingSign final : public Engine::Component {
public:
    void SetLabel(Engine::Label& label) { _label = label; }

private:
    void OnUpdate() override {
        _seconds += Engine::Time::UnscaledDelta();
        const int shown = int(_seconds);
        if (shown == _shown || !_label) return;
        _shown = shown;
        _label->SetText(fmt::format("Open {}:{:02}", 9 + shown / 60 % 12, shown % 60));
    }

    Engine::Ref<Engine::Label> _label;
    double _seconds = 0;
    int _shown = -1;
};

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
        Kit::Pin(Kit::Particles(*scenery, "Twinkle", Kit::Effects::Sparkle(50)), At::kCenter, {150, 450});
    }
    if (which.contains("sign")) {
        const Kit::IndicatorParts sign =
            Kit::Pin(Kit::Tag(*scenery, "Sign", "Open 9:00", 200), At::kCenter, {330, -330});
        sign.node.Add<TickingSign>().SetLabel(sign.label);
    }
}

}  // namespace Bench
