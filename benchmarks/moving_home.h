// The home screen as a maintainer might liven it up with the kit: a sun turning over the roof, a twinkle by the parcel
// on it and a sign whose text changes every second, three small things that move in three places far apart; and a
// shine that sweeps over the play button once every few seconds. "parent-pulse" moves the play button's pulse onto a
// node of its own above it, as one would to have something beside the button pulse in step with it. The game has none
// of them; they are built here, on the home screen at rest, to tell what such a change costs.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/core.h>

#include "engine/task/task.h"
#include "engine/task/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/picture_cache.h"
#include "engine/ui/shine_effect.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/page_main.h"
#include "game/kit/kit.h"

namespace Bench {

// The names that MovingHome takes.
inline const std::set<std::string, std::less<>> kMovingThings{"sun", "twinkle", "sign", "shine", "parent-pulse"};
// How often the play button's shine sweeps over it, in seconds.
inline constexpr float kShineEvery = 3;

// Counts the seconds in the label.
inline Engine::Task<> CountSeconds(Engine::Ref<Engine::Label> label) {
    for (int second = 0;; ++second) {
        label->SetText(fmt::format("{}:{:02}", second / 60, second % 60));
        co_await Engine::DelayUnscaled(1);
    }
}

// Starts the shine again and again.
inline Engine::Task<> SweepEvery(Engine::Ref<Engine::ShineEffect> shine, float seconds) {
    for (;;) {
        co_await Engine::DelayUnscaled(seconds);
        shine->Restart();
    }
}

inline Engine::Node* FindNamed(Engine::Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (Engine::Node* child : node.Children()) {
        if (Engine::Node* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// Gives the node a picture cache of its own once the one that it had is gone, at the end of the frame.
inline Engine::Task<> FreshPictureCache(Engine::Ref<Engine::Node> node) {
    co_await Engine::NextFrame();
    node->Add<Engine::PictureCache>();
}

// The play button's own pulse stopped, and the same pulse put on a node that stands where the button does and holds
// it, so that the button is scaled by its parent's scale. The button's pictures, painted in the poses of its own
// pulse, are just those of the parent's, so that it starts again without them, as a button built so would.
inline void PulseAbovePlay(::Game::PageMain& page) {
    namespace Kit = ::Game::Kit;
    Engine::Node* play = FindNamed(page.GetNode(), "PlayButton");
    if (play == nullptr || play->Parent() == nullptr) throw std::runtime_error("the play button is not there");
    // The kit's motions are of a type of its own; the pulse is the one motion on the button.
    Engine::Component* pulse = nullptr;
    for (Engine::Component* component : play->Components()) {
        if (std::string_view(typeid(*component).name()).find("Cycle") != std::string_view::npos) pulse = component;
    }
    if (pulse == nullptr) throw std::runtime_error("the play button's pulse is not there");
    pulse->SetEnabled(false);
    Engine::Node& holder = Kit::Box(*play->Parent(), "PlayPulse");
    holder.SetAnchors(play->AnchorMin(), play->AnchorMax());
    holder.SetPivot(play->Pivot());
    holder.SetSizeDelta(play->SizeDelta());
    holder.SetAnchoredPosition(play->AnchoredPosition());
    holder.SetSiblingIndex(play->SiblingIndex());
    play->SetParent(&holder, Engine::Keep::Local);
    Kit::Fill(*play);
    play->SetLocalScale(1);
    // The button's own: 3 % over a beat of 1.6 s.
    Kit::Pulse(holder, 0.03f, 1.6f);
    play->Get<Engine::PictureCache>()->Destroy();
    holder.StartFlow(FreshPictureCache(Engine::Ref<Engine::Node>(play)));
}

// Adds those that are named to the home screen, which must be on screen: the first three to its scenery. The pulse
// is moved first, so that a shine is put beside the button under the node that pulses.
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
    if (which.contains("parent-pulse")) PulseAbovePlay(*page);
    if (which.contains("shine")) {
        // On a node of its own beside the play button, which is shown as one picture, and drawn after it: it sweeps
        // over the button's face, whose shape it is masked by.
        Engine::Node* play = FindNamed(page->GetNode(), "PlayButton");
        Engine::Node* face = play != nullptr ? FindNamed(*play, "Face") : nullptr;
        Engine::Image* shape = face != nullptr ? face->Get<Engine::Image>() : nullptr;
        if (shape == nullptr) throw std::runtime_error("the home screen's play button is not there");
        Engine::Node& node = play->Parent()->AddChild("PlayShine");
        node.SetSiblingIndex(play->SiblingIndex() + 1);
        Engine::ShineEffect& shine = Kit::Shine(node);
        shine.wrapMode = Engine::ShineEffect::WrapMode::Once;
        shine.duration = 0.8f;
        shine.shape = *shape;
        node.StartFlow(SweepEvery(Engine::Ref<Engine::ShineEffect>(&shine), kShineEvery));
    }
}

}  // namespace Bench
