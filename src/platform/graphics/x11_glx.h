// What the window needs to know of X11 and GLX, asked of the libraries that SDL has loaded.
#pragma once

#include <dlfcn.h>

struct SDL_Window;

namespace Platform {

// A function of a library that SDL has already loaded, found without loading it; null when there is none.
template <class Function>
Function Loaded(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (handle == nullptr) return nullptr;
    const auto function = reinterpret_cast<Function>(dlsym(handle, name));
    dlclose(handle);
    return function;
}

// While one lives, an X error that nobody else handles is counted, where Xlib would print it and end the process. That
// is what becomes of a GLX context that the driver cannot make: the display refuses to make it on the driver's behalf.
// Only one at a time: the handler is the process's, not the display's.
class XErrorTrap {
public:
    XErrorTrap();
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Waits until the display that the window is on has answered everything sent to it, and says whether any of it
    // was refused. True when the window is not on an X display, or when there is no window.
    bool Refused(SDL_Window* window) const;

private:
    void* _setHandler = nullptr;
    void* _previous = nullptr;
};

// Whether the current context is a GLX one. SDL makes it through EGL on its own when the display has no GLX.
bool GlxContextIsCurrent();

}  // namespace Platform
