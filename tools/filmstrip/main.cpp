// Lays frames that playtest shot side by side in one picture, so that motion can be looked at frame by frame: the
// frames in reading order, in rows of --columns, each cut to --crop and then halved --halve times.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <stb_image.h>

#include "engine/render/bitmap.h"

namespace {

using Engine::Bitmap;

constexpr int kGap = 8;
constexpr Engine::Pixel kGapColour{40, 40, 48, 255};

struct Crop {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Options {
    std::string out;
    std::vector<std::string> frames;
    // 0 puts all frames in one row; the command line accepts only positive numbers.
    int columns = 0;
    int halve = 1;
    std::string crop;
};

Crop ParseCrop(const std::string& text) {
    Crop crop;
    char extra = 0;
    // The trailing %c catches leftovers: "0,0,10,10" converts 4 fields and passes, "0,0,10,10x"
    // converts 5 and is refused.
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &crop.x, &crop.y, &crop.width, &crop.height, &extra) != 4 ||
        crop.x < 0 || crop.y < 0 || crop.width < 1 || crop.height < 1) {
        throw std::invalid_argument("--crop wants pixels X,Y,WIDTH,HEIGHT such as 0,600,1080,500");
    }
    return crop;
}

Bitmap Load(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which the copy into Pixel relies on.
    stbi_uc* bytes = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (bytes == nullptr) throw std::runtime_error("cannot read " + file + ": " + stbi_failure_reason());
    Bitmap bitmap(width, height);
    std::copy_n(reinterpret_cast<const Engine::Pixel*>(bytes), bitmap.pixels.size(), bitmap.pixels.begin());
    stbi_image_free(bytes);
    return bitmap;
}

Bitmap Cut(const Bitmap& frame, const Crop& crop, const std::string& file) {
    // ParseCrop has already refused negative offsets, so only the far edges are left to check.
    if (crop.x + crop.width > frame.width || crop.y + crop.height > frame.height) {
        throw std::runtime_error("--crop reaches past the edge of " + file);
    }
    Bitmap part(crop.width, crop.height);
    for (int y = 0; y < crop.height; ++y) {
        std::copy_n(&frame.At(crop.x, crop.y + y), crop.width, &part.At(0, y));
    }
    return part;
}

Bitmap Frame(const std::string& file, const Options& options) {
    Bitmap frame = Load(file);
    // Cut before halving, so --crop counts in pixels of the frame as shot.
    if (!options.crop.empty()) frame = Cut(frame, ParseCrop(options.crop), file);
    for (int i = 0; i < options.halve; ++i)
        frame = frame.Halved();
    return frame;
}

// Holds one source frame at a time and writes the picture only after the last, so a bad frame
// leaves the output file untouched. At least one frame is needed, or the row count would divide by
// zero; the command line requires it.
void Run(const Options& options) {
    const int count = int(options.frames.size());
    const int columns = options.columns > 0 ? std::min(options.columns, count) : count;
    // Rounds up: 5 frames in 3 columns take (5 + 2) / 3 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    Bitmap strip;
    for (int i = 0; i < count; ++i) {
        const Bitmap frame = Frame(options.frames[i], options);
        if (i == 0) {
            // The first frame sets the cell size. Frames of 100 by 50 in 3 columns and 2 rows give
            // 8 + 3 * 108 = 332 by 8 + 2 * 58 = 124.
            strip = Bitmap(kGap + columns * (frame.width + kGap), kGap + rows * (frame.height + kGap), kGapColour);
        }
        // Works the first frame's size back out of the strip: (332 - 8) / 3 - 8 = 100.
        const int cellWidth = (strip.width - kGap) / columns - kGap;
        const int cellHeight = (strip.height - kGap) / rows - kGap;
        if (frame.width != cellWidth || frame.height != cellHeight) {
            throw std::runtime_error(options.frames[i] + " is not the size of the first frame");
        }
        // In that example the frame with index 4 goes to column 1, row 1, at 8 + 108 = 116 across
        // and 8 + 58 = 66 down.
        strip.PasteExtruded(frame, kGap + i % columns * (cellWidth + kGap), kGap + i / columns * (cellHeight + kGap),
                            0);
    }
    if (!strip.SavePng(options.out)) throw std::runtime_error("cannot write " + options.out);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Lays frames side by side in one picture.");
    app.add_option("out", options.out, "the picture to write")->required();
    app.add_option("frames", options.frames, "the frames, in order")->required();
    app.add_option("--columns", options.columns, "frames a row (all in one row when left out)")
        ->check(CLI::PositiveNumber);
    app.add_option("--halve", options.halve, "how often each frame is halved (1)")->check(CLI::Range(0, 6));
    app.add_option("--crop", options.crop, "the part of each frame to keep, X,Y,WIDTH,HEIGHT in pixels");
    // Returns from main by itself on bad arguments or --help, so Run sees only options that passed
    // the checks.
    CLI11_PARSE(app, argc, argv);
    try {
        Run(options);
    } catch (const std::exception& error) {
        std::cerr << "filmstrip: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
