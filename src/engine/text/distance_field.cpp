#include "engine/text/distance_field.h"

#include <cmath>
#include <memory>
#include <vector>

#include <cairo.h>

namespace Engine {
namespace {

constexpr double kCurveTolerance = 0.04;

struct Segment {
    Vec2 from{};
    Vec2 to{};
};

// The path as closed loops of straight lines.
std::vector<Segment> Flatten(const std::function<void(cairo_t*)>& trace) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    cairo_set_tolerance(cairo.get(), kCurveTolerance);
    trace(cairo.get());
    cairo_identity_matrix(cairo.get());
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path_flat(cairo.get()),
                                                                            cairo_path_destroy);
    std::vector<Segment> segments;
    Vec2 start{};
    Vec2 pen{};
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_type_t step = path->data[i].header.type;
        const Vec2 next =
            step == CAIRO_PATH_CLOSE_PATH ? start : Vec2(path->data[i + 1].point.x, path->data[i + 1].point.y);
        if (step == CAIRO_PATH_MOVE_TO) {
            start = next;
        } else if (next != pen) {
            segments.push_back({pen, next});
        }
        pen = next;
    }
    return segments;
}

// Lowers the squared distances of the pixels near one segment.
void Approach(const Segment& segment, glm::ivec2 size, int spread, float* squared) {
    const glm::ivec2 min = glm::max(glm::ivec2(glm::min(segment.from, segment.to)) - spread, 0);
    const glm::ivec2 max = glm::min(glm::ivec2(glm::max(segment.from, segment.to)) + spread + 1, size);
    const Vec2 along = segment.to - segment.from;
    const Vec2 toShare = along / glm::dot(along, along);
    for (int y = min.y; y < max.y; ++y) {
        float* row = squared + y * size.x;
        const float dy = float(y) + 0.5f - segment.from.y;
        for (int x = min.x; x < max.x; ++x) {
            const float dx = float(x) + 0.5f - segment.from.x;
            const float share = Clamp01(dx * toShare.x + dy * toShare.y);
            const float offX = dx - along.x * share;
            const float offY = dy - along.y * share;
            row[x] = std::min(row[x], offX * offX + offY * offY);
        }
    }
}

// Notes, on each row that the segment crosses, by how much the winding number changes from that pixel on.
void Cross(const Segment& segment, glm::ivec2 size, int* turns) {
    const auto [from, to] = segment;
    const int firstRow = std::max(int(std::ceil(std::min(from.y, to.y) - 0.5f)), 0);
    const int endRow = std::min(int(std::ceil(std::max(from.y, to.y) - 0.5f)), size.y);
    for (int y = firstRow; y < endRow; ++y) {
        const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, float(y) + 0.5f));
        const int column = std::max(int(std::ceil(x - 0.5f)), 0);
        if (column < size.x) turns[y * size.x + column] += to.y > from.y ? 1 : -1;
    }
}

}  // namespace

Bitmap DistanceField(glm::ivec2 size, int spread, const std::function<void(cairo_t*)>& trace) {
    Bitmap field(size.x, size.y);
    std::vector<float> squared(field.pixels.size(), float(spread * spread));
    std::vector<int> turns(field.pixels.size());
    for (const Segment& segment : Flatten(trace)) {
        Approach(segment, size, spread, squared.data());
        Cross(segment, size, turns.data());
    }

    int winding = 0;
    for (size_t i = 0; i < field.pixels.size(); ++i) {
        winding = (i % size.x == 0 ? 0 : winding) + turns[i];
        const float depth = std::sqrt(squared[i]) / float(spread) * (winding != 0 ? 1 : -1);
        const auto value = uint8_t(std::lround((depth + 1) * 127.5f));
        field.pixels[i] = {value, value, value, value};
    }
    return field;
}

}  // namespace Engine
