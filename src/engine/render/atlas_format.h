// What tools/atlas writes and the engine reads. The index is text: the number of pages, the width and height of each,
// then one record for each sprite. The pages file is their raw pixels, one page after another.
#pragma once

#include <iomanip>
#include <istream>
#include <ostream>
#include <string>

namespace Engine::AtlasFormat {

inline constexpr const char* kIndexFile = "index.txt";
inline constexpr const char* kPagesFile = "pages.rgba";

// A page is also used at half and at a quarter of its size. Cells are padded and aligned so that neighbours do not mix
// even then.
inline constexpr int kLevels = 3;
inline constexpr int kPadding = 1 << (kLevels - 1);
inline constexpr int kMaxSpriteSide = 2560;

// The room that a sprite of that many pixels takes on a page.
constexpr int CellSide(int pixels) {
    return (pixels + kPadding - 1) / kPadding * kPadding + 2 * kPadding;
}

struct SpriteRecord {
    std::string key;
    // On the page, in pixels from its top left.
    int page = 0, x = 0, y = 0, columns = 0, rows = 0;
    // The size and the borders, in art units.
    float width = 0, height = 0;
    float left = 0, bottom = 0, right = 0, top = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    float pixelsPerUnit = 100;
};

template <class Record, class Visitor>
void VisitNumbers(Record& r, Visitor visit) {
    visit(r.page, r.x, r.y, r.columns, r.rows, r.width, r.height, r.left, r.bottom, r.right, r.top, r.pivotX, r.pivotY,
          r.pixelsPerUnit);
}

inline std::ostream& operator<<(std::ostream& out, const SpriteRecord& record) {
    out << std::quoted(record.key);
    VisitNumbers(record, [&](auto... numbers) { ((out << ' ' << numbers), ...); });
    return out;
}

inline std::istream& operator>>(std::istream& in, SpriteRecord& record) {
    in >> std::quoted(record.key);
    VisitNumbers(record, [&](auto&... numbers) { (in >> ... >> numbers); });
    return in;
}

}  // namespace Engine::AtlasFormat
