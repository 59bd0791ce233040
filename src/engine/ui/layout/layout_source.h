// How a component tells layout groups and fitters the room that its node wants.
#pragma once

namespace Engine {

// Also the index into a vector.
enum Axis : int { kHorizontal = 0, kVertical = 1 };

// A negative size is no opinion.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    // The node's weight when spare room is shared out.
    float flexible = -1;
};

class LayoutSource {
public:
    // Widths are settled before heights are asked for.
    virtual LayoutSizes Measure(Axis axis) const = 0;
    // Of several sources on one node the highest priority holds, and among equals the largest size.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

}  // namespace Engine
