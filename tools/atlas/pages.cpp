#include "pages.h"

#include <algorithm>
#include <map>

#include <stb_rect_pack.h>

namespace Atlas {
namespace {

using Engine::Bitmap;
using Engine::AtlasFormat::CellSide;
using Engine::AtlasFormat::kPadding;

constexpr int kPageSide = 512;

// Moves as many of the cells as fit onto a new page, which is cut to what they cover.
void FillPage(std::vector<stbrp_rect>& cells, std::vector<Art>& arts, std::vector<Bitmap>& pages) {
    // The page is made large enough for the first cell, so every page takes at least one.
    const int width = std::max(kPageSide, int(cells.front().w));
    const int height = std::max(kPageSide, int(cells.front().h));
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    stbrp_pack_rects(&packer, cells.data(), int(cells.size()));

    const auto packed = std::partition(cells.begin(), cells.end(), [](auto& cell) { return !cell.was_packed; });
    int right = 0;
    int bottom = 0;
    for (auto cell = packed; cell != cells.end(); ++cell) {
        right = std::max(right, cell->x + cell->w);
        bottom = std::max(bottom, cell->y + cell->h);
    }
    Bitmap& page = pages.emplace_back(right, bottom);
    for (auto cell = packed; cell != cells.end(); ++cell) {
        Art& art = arts[cell->id];
        art.record.page = int(pages.size()) - 1;
        art.record.x = cell->x + kPadding;
        art.record.y = cell->y + kPadding;
        page.PasteExtruded(art.bitmap, art.record.x, art.record.y, kPadding);
    }
    cells.erase(packed, cells.end());
}

}  // namespace

std::vector<Bitmap> PackPages(std::vector<Art>& arts) {
    std::map<std::string, std::vector<stbrp_rect>> folders;
    for (size_t i = 0; i < arts.size(); ++i) {
        const auto& record = arts[i].record;
        folders[record.key.substr(0, record.key.rfind('/'))].push_back(
            {.id = int(i), .w = stbrp_coord(CellSide(record.columns)), .h = stbrp_coord(CellSide(record.rows))});
    }
    std::vector<Bitmap> pages;
    for (auto& [folder, cells] : folders) {
        while (!cells.empty()) {
            FillPage(cells, arts, pages);
        }
    }
    return pages;
}

}  // namespace Atlas
