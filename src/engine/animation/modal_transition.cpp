/*
 * Supplies the default tweens that bring a popup in and out, and chooses between them and a
 * popup's own transitions. Enter and Exit each hand their list to Choose, where the order of the
 * entries decides.
 */
#include "engine/animation/modal_transition.h"

#include <glib.h>

#include "engine/tween/tweens.h"

namespace Engine {
namespace {

constexpr float kEnterSeconds = 0.3f;
constexpr float kExitSeconds = 0.16f;

ModalTransition Choose(const std::vector<ModalTransitions::Entry>& entries, std::string_view partner,
                       ModalTransition fallback) {
    for (const auto& [pattern, transition] : entries) {
        // The pattern may match anywhere in the identifier, so "Shop" also takes "ShopOffer", and
        // a narrower pattern has to stand before a wider one.
        if (g_regex_match_simple(pattern.c_str(), std::string(partner).c_str(), {}, {}) != 0) return transition;
    }
    return fallback;
}

}  // namespace

Tween DefaultModalEnter(Node& rectangle) {
    return Tweens::Scale(rectangle, 1, kEnterSeconds).From(0.6f).SetEase(Ease::OutBack).Unscaled();
}

Tween DefaultModalExit(Node& rectangle) {
    // The shrink ends at 0.4, so the scale is put back to 1 for the next showing.
    return Tweens::Scale(rectangle, 0.4f, kExitSeconds).SetEase(Ease::InBack).Unscaled().OnComplete([&rectangle] {
        rectangle.SetLocalScale(1);
    });
}

ModalTransition ModalTransitions::Enter(std::string_view partner) const {
    return Choose(enter, partner, DefaultModalEnter);
}

ModalTransition ModalTransitions::Exit(std::string_view partner) const {
    return Choose(exit, partner, DefaultModalExit);
}

}  // namespace Engine
