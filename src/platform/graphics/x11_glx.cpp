/*
 * Counts X errors while a trap lives, and asks the libraries already loaded whether a GLX context
 * is current. The trap's constructor zeroes a count shared by the process, which Refused reads
 * after a sync.
 */
#include "platform/graphics/x11_glx.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Platform {
namespace {

int errorsSeen = 0;

int CountError(Display*, XErrorEvent*) {
    ++errorsSeen;
    return 0;
}

// The library that SDL has loaded, by the same name, so that the handler is set in the copy that SDL's display uses.
constexpr const char* kXlib = "libX11.so.6";
using SetHandler = XErrorHandler (*)(XErrorHandler);
using Sync = int (*)(Display*, Bool);

}  // namespace

XErrorTrap::XErrorTrap() {
    errorsSeen = 0;
    _setHandler = Loaded<void*>(kXlib, "XSetErrorHandler");
    // Without a handler nothing would be counted, so Refused then answers true.
    if (_setHandler != nullptr) {
        _previous = reinterpret_cast<void*>(reinterpret_cast<SetHandler>(_setHandler)(CountError));
    }
}

XErrorTrap::~XErrorTrap() {
    if (_setHandler != nullptr) reinterpret_cast<SetHandler>(_setHandler)(reinterpret_cast<XErrorHandler>(_previous));
}

bool XErrorTrap::Refused(SDL_Window* window) const {
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout the caller was built with, so it is set before
    // the call.
    SDL_VERSION(&info.version);
    if (_setHandler == nullptr || window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    const auto sync = Loaded<Sync>(kXlib, "XSync");
    if (sync == nullptr) return true;
    // Makes the count complete for requests already sent; False leaves queued events for SDL.
    sync(info.info.x11.display, False);
    return errorsSeen != 0;
}

bool GlxContextIsCurrent() {
    const auto current = Loaded<void* (*)()>("libGL.so.1", "glXGetCurrentContext");
    return current != nullptr && current() != nullptr;
}

}  // namespace Platform
