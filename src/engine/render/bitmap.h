// A picture in memory: premultiplied RGBA, eight bits a channel, top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(size_t(columns) * rows, fill) {}

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    // Half as wide and as high, each pixel the mean of four.
    Bitmap Halved() const;

    // Copies `source` to (x, y) and repeats its edge pixels for `border` more on every side, which must fit.
    void PasteExtruded(const Bitmap& source, int x, int y, int border);

    // False, with a line in the log, when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace Engine
