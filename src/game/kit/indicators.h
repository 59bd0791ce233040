// Small pieces that show a number, a time or a progress.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/bars/progress_bar.h"
#include "framework/ui/bars/sectioned_progress_bar.h"
#include "game/kit/pictures.h"

namespace Game::Kit {

struct IndicatorParts {
    Engine::Node& node;
    Engine::Image& plate;
    Engine::Label& label;
    // Absent on a piece without one.
    Engine::Ref<Engine::Image> icon;
};

// A dark pill with an icon over its left end and, if asked, a green plus over its right. To make it a button, hand
// its node to MakeTappable.
IndicatorParts CounterPill(Engine::Node& parent, std::string name, Art icon, float width = 300, bool plus = false);
// A red or green count on its parent's top right corner; Pin moves it. It widens for a long number.
IndicatorParts Badge(Engine::Node& parent, std::string name, std::string_view text, Hue hue = Hue::Red);
// Ink on a cream capsule that widens with its text; a caption wider than `maxWidth` shrinks to fit.
IndicatorParts Tag(Engine::Node& parent, std::string name, std::string_view text, float minWidth = 150,
                   float maxWidth = 520);
// A tag with a clock. The clock and the padding take `kCountdownTagFrame` besides the caption.
inline constexpr float kCountdownTagFrame = 88;
IndicatorParts CountdownTag(Engine::Node& parent, std::string name = "Countdown", float minWidth = 240,
                            float maxWidth = 520);

struct BarOptions {
    Hue hue = Hue::Green;
    // A width of 0 is the room in the parent.
    Engine::Vec2 size{0, 64};
    bool valueLabel = true;
};

// Its `imgProgressValue` is a filled image, and its `txtValue` a plain label, for code that drives them itself.
Quendel::ProgressBar& ProgressBar(Engine::Node& parent, std::string name, const BarOptions& options = {});
Quendel::SectionedProgressBar& SectionedBar(Engine::Node& parent, std::string name, int sections = 3,
                                            const BarOptions& options = {.hue = Hue::Yellow});

}  // namespace Game::Kit
