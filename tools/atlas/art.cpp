/*
 * Turns an SVG file into a bitmap and the record that describes it. LoadArt takes the numbers from
 * the root tag, checks them, and only then sizes the bitmap that Rasterise fills from the same
 * text. Failed checks and librsvg's errors both surface as std::runtime_error.
 */
#include "art.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace Atlas {
namespace {

using Engine::Bitmap;
using Engine::AtlasFormat::kMaxSpriteSide;

// A file that cannot be opened gives empty text, which RootTag then rejects.
std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::string RootTag(const std::string& svg) {
    const size_t start = svg.find("<svg");
    if (start == std::string::npos) throw std::runtime_error("there is no <svg> element");
    return svg.substr(start, svg.find('>', start) - start);
}

// Leaves the targets as they are when the attribute is absent.
void ReadNumbers(const std::string& tag, const std::string& name, std::initializer_list<float*> targets) {
    size_t at = tag.find(name + '=');
    // Only a name after white space counts, so `width` is not found inside `stroke-width`. The tag
    // starts with "<svg", so there is a character before each match.
    while (at != std::string::npos && !g_ascii_isspace(tag[at - 1])) {
        at = tag.find(name + '=', at + 1);
    }
    if (at == std::string::npos) return;
    // Skips the name, the equals sign and the opening quote. The numbers are parted by white
    // space: "0.5 0" fills two targets, while "0.5,0" throws at the comma.
    std::istringstream numbers(tag.substr(at + name.size() + 2));
    for (float* target : targets) {
        if (!(numbers >> *target)) {
            throw std::runtime_error(name + " needs " + std::to_string(targets.size()) + " number(s)");
        }
    }
}

void ThrowIfSet(GError* error) {
    if (error == nullptr) return;
    // Copied first, because g_error_free frees the text too.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

void Rasterise(const std::string& svg, float width, float height, Bitmap& bitmap) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    ThrowIfSet(error);

    // Starts at zero, so whatever the drawing leaves uncovered stays transparent. Cairo draws
    // straight into this memory, which therefore has to outlive the surface.
    std::vector<uint32_t> argb(bitmap.pixels.size());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_t* cairo = cairo_create(surface);
    // Taken from the rounded bitmap size, not from data-scale, so that the drawing fills it
    // exactly: a width of 33 at scale 0.5 gives 17 pixels and a factor of 17/33.
    cairo_scale(cairo, bitmap.width / double(width), bitmap.height / double(height));
    const RsvgRectangle viewport{0, 0, width, height};
    rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    // Waits until the cairo objects are destroyed, since nothing else would free them if this
    // throws.
    ThrowIfSet(error);

    // Cairo's pixels are premultiplied already.
    for (size_t i = 0; i < argb.size(); ++i) {
        // The shifts work on the whole word, so byte order does not matter: 0x80400000 gives red
        // 0x40 and alpha 0x80.
        bitmap.pixels[i] = {uint8_t(argb[i] >> 16), uint8_t(argb[i] >> 8), uint8_t(argb[i]), uint8_t(argb[i] >> 24)};
    }
}

}  // namespace

Art LoadArt(const std::filesystem::path& file, std::string key) {
    const std::string svg = ReadFile(file);
    const std::string tag = RootTag(svg);
    Engine::AtlasFormat::SpriteRecord record{.key = std::move(key)};
    float scale = 1;
    ReadNumbers(tag, "width", {&record.width});
    ReadNumbers(tag, "height", {&record.height});
    ReadNumbers(tag, "data-pivot", {&record.pivotX, &record.pivotY});
    ReadNumbers(tag, "data-slice", {&record.left, &record.bottom, &record.right, &record.top});
    ReadNumbers(tag, "data-ppu", {&record.pixelsPerUnit});
    ReadNumbers(tag, "data-scale", {&scale});

    if (std::min({record.width, record.height, record.pixelsPerUnit, scale}) <= 0) {
        throw std::runtime_error("width, height, data-scale and data-ppu must be above 0");
    }
    if (std::max(record.width, record.height) * scale > kMaxSpriteSide) {
        throw std::runtime_error("it is over " + std::to_string(kMaxSpriteSide) + " pixels; lower its data-scale");
    }
    // Borders may meet: with a width of 20, left 10 and right 10 pass.
    if (record.left + record.right > record.width || record.bottom + record.top > record.height) {
        throw std::runtime_error("the data-slice borders overlap");
    }

    record.columns = int(std::ceil(record.width * scale));
    record.rows = int(std::ceil(record.height * scale));
    Art art{record, Bitmap(record.columns, record.rows)};
    Rasterise(svg, record.width, record.height, art.bitmap);
    return art;
}

}  // namespace Atlas
