// What each frame paints on a device and what of it is shown, decided from where the frame differs from the one drawn
// before it and how old the frame is that the device's surface holds. The device and the window carry it out.
#pragma once

#include <deque>
#include <optional>

#include "engine/render/region.h"

namespace Engine {

class Damage {
public:
    // How many shown frames are remembered: a surface that holds an older one is painted whole.
    static constexpr size_t kFramesKept = 4;

    struct Plan {
        // Where the frame is painted: what changed since the frame that the surface holds.
        Region paint;
        // Whether it is to stay on the surface for the next frames: not when it changed everywhere.
        bool lasting = true;
        // What to outline over it, when what frames paint is to be seen.
        Region outline;
    };

    // For a frame that differs from the one drawn before it within `changed`, to be drawn on a surface of `size` that
    // holds the frame shown `age` frames ago: 1 when that is the last one, 0 when it is not known. With `outline`, the
    // rectangles that it paints for its own sake are outlined, and the last frame's outlines are painted over.
    Plan Draw(const Region& changed, int age, bool outline, glm::ivec2 size);
    // The surface is shown: returns where it differs from what was shown before, and starts a new frame.
    Region Shown();

private:
    Region ToPaint(int age, const Region& changed) const;

    // The frames that were shown, the last one first.
    std::deque<Region> _shown;
    // What the frames drawn since the last one was shown changed; unset when none was.
    std::optional<Region> _drawn;
    Region _outlined;
};

}  // namespace Engine
