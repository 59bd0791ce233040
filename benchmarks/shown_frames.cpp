/*
 * Reads the window's picture back from the X server, not from GL's buffers, and unpacks it by the
 * image's own colour masks into one layout that Compare can match pixel by pixel.
 */
#include "shown_frames.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Bench {

WindowPixels ReadShownWindow() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it must be set before the call below.
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("the window is not on an X display");
    }
    Display* display = info.info.x11.display;
    const ::Window shown = info.info.x11.window;
    // What was shown last has reached the server before it is read.
    XSync(display, False);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, shown, &attributes);
    XImage* image =
        XGetImage(display, shown, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) throw std::runtime_error("the window's pixels cannot be read");
    // Scales a channel of any width to 0..255: with mask 0xF800 the shift is 11 and top is 31, so
    // a field of 16 gives 131 and 31 gives 255. A zero mask leaves early, as it has no lowest bit
    // and would divide by zero.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0) return 0u;
        const int shift = __builtin_ctzl(mask);
        const unsigned long top = mask >> shift;
        return unsigned(((pixel & mask) >> shift) * 255 / top);
    };
    WindowPixels read{.width = attributes.width, .height = attributes.height};
    read.pixels.reserve(size_t(read.width) * size_t(read.height));
    // Row by row, so that a pixel lands at y * width + x, where Compare looks for it.
    for (int y = 0; y < read.height; ++y) {
        for (int x = 0; x < read.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            read.pixels.push_back(channel(pixel, image->red_mask) << 16 | channel(pixel, image->green_mask) << 8 |
                                  channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return read;
}

}  // namespace Bench
