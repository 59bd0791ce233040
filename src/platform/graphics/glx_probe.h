// Whether an X display can give a window a GLX context for OpenGL ES 2, asked without risking the process.
#pragma once

namespace Platform {

// Makes a direct GLX context for OpenGL ES 2 on a connection of its own to the display that DISPLAY names, and throws
// it away again. Xlib ends the process on an X error that nobody handles, as a display refuses a context when no driver
// can render; here any such error counts as a no. A no as well when the X or GL library cannot be loaded, when the
// display has no GLX, or when the driver could only render through the display, which cannot do OpenGL ES.
class GlxProbe {
public:
    GlxProbe();
    // Closing the connection unloads the driver, unless SDL has loaded it again meanwhile: keep the probe until the
    // window's context is made, and the driver is loaded once.
    ~GlxProbe();
    GlxProbe(const GlxProbe&) = delete;
    GlxProbe& operator=(const GlxProbe&) = delete;

    bool CanMakeEs2Context() const { return _made; }

private:
    void* _display = nullptr;
    int (*_closeDisplay)(void*) = nullptr;
    bool _made = false;
};

}  // namespace Platform
