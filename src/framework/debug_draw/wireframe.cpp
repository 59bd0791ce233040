/*
 * Breaks 3D shapes into straight pen strokes. Shapes with an axis build a Frame from it and place
 * their lines and rings by its vectors; Cylinder, Cone and Capsule take their rings from Circle,
 * and Arrow takes its head from Cone. Circle strokes with the visible pen, so for a transparent
 * black pen the rings turn white while the straight parts keep the pen's own colour. No drawing
 * switch is consulted here.
 */
#include "framework/debug_draw/wireframe.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quendel::DebugDraw::Wireframe {
namespace {

using Engine::Normalized;
using Engine::SlerpUnclamped;

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

// Degrees per segment. It must divide 360, or Circle would not close: 4 gives 90 segments, while 7
// would stop at 357.
constexpr int kCircleStep = 4;
constexpr int kSphereStep = 10;
constexpr int kCapSegments = 25;
// A fraction of the arrow's length: an arrow 3 long gets a head of about 1.
constexpr float kArrowHeadLength = 0.333f;
constexpr float kArrowHeadDegrees = 15;
constexpr float kParallel = 1e-6f;

// Three perpendicular vectors of one length: an axis, and two that span the plane across it.
struct Frame {
    // The order of these members matters, as they are initialised in it: front is computed from
    // axis, and side from both.
    Vec3 axis;
    Vec3 front;
    Vec3 side;

    Frame(Vec3 direction, float length)
        : axis(Normalized(direction) * length),
          front(SlerpUnclamped(axis, -axis, 0.5f)),
          side(Normalized(glm::cross(Normalized(axis), Normalized(front))) * length) {}

    std::array<Vec3, 4> Spokes() const { return {side, -side, front, -front}; }
};

// Angle 0 lies at `first` and 90 at `second`. The two must be perpendicular and equally long, or
// the curve is not a circle; their length is the radius.
Vec3 OnCircle(Vec3 center, Vec3 first, Vec3 second, int degrees) {
    const float angle = static_cast<float>(degrees) * Engine::kDegToRad;
    return center + first * std::cos(angle) + second * std::sin(angle);
}

// The two end circles and the four lines between them.
void Tube(const Pen& pen, Vec3 start, Vec3 end, const Frame& frame, float radius) {
    // The frame must have been built with this same radius: the spokes carry its length, and they
    // have to end on the rings.
    Circle(pen, start, frame.axis, radius);
    Circle(pen, end, -frame.axis, radius);
    for (const Vec3 spoke : frame.Spokes()) {
        pen.Line(start + spoke, end + spoke);
    }
}

}  // namespace

void Point(const Pen& pen, Vec3 position, float scale) {
    for (const Vec3 axis : {kUp, kRight, kForward}) {
        // Each stroke is centred on the position: scale 2 runs from +1 to -1 on each axis.
        pen.Ray(position + axis * scale / 2.0f, -axis * scale);
    }
}

void Box(const Pen& pen, const Bounds& box, const Mat4& space) {
    // A corner's three bits choose the far side on each axis, so an edge joins corners that differ in one bit.
    const auto corner = [&](int bits) {
        const Vec3 local = glm::mix(box.Min(), box.Max(), glm::bvec3(bits & 1, bits & 2, bits & 4));
        // The fourth component of 1 lets the matrix move the corner as well as turn and scale it.
        return Vec3(space * Engine::Vec4(local, 1));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Starting only where the bit is clear draws each edge once: 8 corners times 3 axes,
            // halved, is 12.
            if ((bits & axis) == 0) pen.Line(corner(bits), corner(bits | axis));
        }
    }
}

void Circle(const Pen& pen, Vec3 position, Vec3 axis, float radius) {
    // A zero axis has no plane across it; for a gizmo pen the circle then takes the up axis.
    const bool standUp = pen.IsForGizmos() && Normalized(axis) == Vec3(0);
    const Frame frame(standUp ? kUp : axis, radius);
    const Pen visible = pen.Visible();
    Vec3 last = position + frame.side;
    // Both 0 and 360 are visited: the first pass draws a line of no length, and the last one
    // closes the ring.
    for (int degrees = 0; degrees <= 360; degrees += kCircleStep) {
        const Vec3 next = OnCircle(position, frame.side, frame.front, degrees);
        visible.Line(last, next);
        last = next;
    }
}

void Sphere(const Pen& pen, Vec3 position, float radius) {
    constexpr std::array<std::array<Vec3, 2>, 3> kPlanes{{{kForward, kUp}, {kRight, kForward}, {kRight, kUp}}};
    // Stops before 360 because each pass draws ahead: the last segment runs from 350 to 360.
    for (int degrees = 0; degrees < 360; degrees += kSphereStep) {
        for (const auto& [first, second] : kPlanes) {
            pen.Line(OnCircle(position, first * radius, second * radius, degrees),
                     OnCircle(position, first * radius, second * radius, degrees + kSphereStep));
        }
    }
}

void Cylinder(const Pen& pen, Vec3 start, Vec3 end, float radius) {
    const Frame frame(end - start, radius);
    Circle(pen, start, frame.axis, radius);
    Circle(pen, end, -frame.axis, radius);
    Circle(pen, (start + end) / 2.0f, frame.axis, radius);
    for (const Vec3 spoke : frame.Spokes()) {
        pen.Line(start + spoke, end + spoke);
    }
    for (const Vec3 center : {start, end}) {
        pen.Line(center - frame.side, center + frame.side);
        pen.Line(center - frame.front, center + frame.front);
    }
}

void Cone(const Pen& pen, Vec3 apex, Vec3 direction, float degrees) {
    const float length = glm::length(direction);
    const Frame frame(direction, length);
    const float cosine = std::cos(degrees * Engine::kDegToRad);
    // The edge is longer than the axis by 1 / cosine: height 2 at 60 degrees gives 4. Near 90
    // degrees the division would blow up, so the slant becomes 0.
    const float slant = std::abs(cosine) < kParallel ? 0 : length / cosine;
    // The spoke is at a right angle to the direction and equally long, so a slerp by degrees / 90
    // turns by just that angle: 45 is halfway.
    const auto edge = [&](Vec3 spoke) { return Normalized(SlerpUnclamped(direction, spoke, degrees / 90)) * slant; };

    for (const Vec3 spoke : {frame.front, -frame.front, frame.side, -frame.side}) {
        pen.Ray(apex, edge(spoke));
    }
    // From the base centre to the end of an edge: height 2 at 45 degrees gives a rim radius of 2.
    const float rimRadius = glm::length(direction - edge(frame.front));
    Circle(pen, apex + direction, direction, rimRadius);
    Circle(pen, apex + direction / 2.0f, direction, rimRadius / 2);
}

void Arrow(const Pen& pen, Vec3 position, Vec3 direction) {
    pen.Ray(position, direction);
    // The apex sits on the arrow's tip and the axis points backwards, so the head opens towards
    // the shaft.
    Cone(pen, position + direction, direction * -kArrowHeadLength, kArrowHeadDegrees);
}

void Capsule(const Pen& pen, Vec3 start, Vec3 end, float radius) {
    const Frame frame(end - start, radius);
    const Vec3 middle = (start + end) / 2.0f;
    // Start and end are the tips of the caps: 6 apart with radius 1 gives a half tube of 2. Ends
    // closer than two radii give 0, so the shape becomes a sphere around the middle that reaches
    // past them.
    const Vec3 halfTube = Normalized(end - start) * std::max(0.0f, glm::distance(start, end) / 2 - radius);
    Tube(pen, middle - halfTube, middle + halfTube, frame, radius);

    for (int i = 1; i <= kCapSegments; ++i) {
        for (const Vec3 spoke : frame.Spokes()) {
            for (const float toward : {-1.0f, 1.0f}) {
                const auto onCap = [&](int step) {
                    const float t = static_cast<float>(step) / kCapSegments;
                    // A quarter arc from the rim at t = 0 to the tip of the cap at t = 1. Spoke
                    // and axis both have the radius as length, which keeps the arc round.
                    return middle + halfTube * toward + SlerpUnclamped(spoke, frame.axis * toward, t);
                };
                pen.Line(onCap(i), onCap(i - 1));
            }
        }
    }
}

}  // namespace Quendel::DebugDraw::Wireframe
