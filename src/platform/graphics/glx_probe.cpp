/*
 * Finds out by trial whether a GLX context for OpenGL ES 2 can be made, and holds on to the answer
 * and the display connection. The constructor loads both libraries, looks up the functions by name
 * and leaves the answer at no when one is missing. It then puts a counting error handler in place,
 * has CanMakeContext make and destroy a context, and restores the former handler. Handler and
 * check share the count through a static variable, so probes must not overlap.
 */
#include "platform/graphics/glx_probe.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <GL/glx.h>
#include <GL/glxext.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

namespace Platform {
namespace {

// Loaded by hand, as SDL loads them, so that a machine without X or GL still starts and says what is missing. They stay
// loaded: SDL is about to load the same ones.
void* Load(const char* name) {
    // RTLD_NOW resolves the library's symbols here, so one that cannot be resolved gives null now
    // and not a crash at a later call.
    return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

// Function is a bare function type, such as decltype(XSync). The result is null when the library
// lacks the name, so it must be tested before it is called.
template <class Function>
Function* Find(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

// Set for the probe alone: the handler is the process's, not the connection's.
int errorsSeen = 0;

// Xlib ignores the value returned; that the handler returns at all is what lets the process go on.
int CountError(Display*, XErrorEvent*) {
    ++errorsSeen;
    return 0;
}

// Compares whole names, as one may begin another: looking for "GLX_A" in "GLX_A_b GLX_A", it
// rejects characters 0 to 7, then matches from 8.
bool HasExtension(std::string_view extensions, std::string_view name) {
    for (size_t start = 0; start < extensions.size();) {
        // No space follows the last name, so find gives npos, which is cut to the size; start then
        // passes the end and the loop stops.
        const size_t end = std::min(extensions.find(' ', start), extensions.size());
        if (extensions.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

struct Xlib {
    decltype(&XOpenDisplay) openDisplay;
    decltype(&XCloseDisplay) closeDisplay;
    decltype(&XSetErrorHandler) setErrorHandler;
    decltype(&XSync) sync;
    decltype(&XFree) free;
};

struct Glx {
    decltype(&glXQueryExtension) queryExtension;
    decltype(&glXQueryExtensionsString) queryExtensionsString;
    decltype(&glXChooseFBConfig) chooseConfig;
    decltype(&glXGetProcAddressARB) getProcAddress;
    decltype(&glXIsDirect) isDirect;
    decltype(&glXDestroyContext) destroyContext;
};

bool CanMakeContext(Display* display, const Xlib& x, const Glx& glx) {
    int errorBase = 0;
    int eventBase = 0;
    if (!glx.queryExtension(display, &errorBase, &eventBase)) return false;
    const int screen = DefaultScreen(display);
    const char* extensions = glx.queryExtensionsString(display, screen);
    if (extensions == nullptr || !HasExtension(extensions, "GLX_ARB_create_context") ||
        !HasExtension(extensions, "GLX_EXT_create_context_es2_profile")) {
        return false;
    }
    // A non-null address does not prove that the function is supported, which is why the extension
    // names are checked first.
    const auto create = reinterpret_cast<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
        glx.getProcAddress(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
    if (create == nullptr) return false;

    // What the window asks for: 8 bits a colour and for the stencil, double-buffered.
    // clang-format off
    const int wanted[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                          GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_STENCIL_SIZE, 8,
                          GLX_DOUBLEBUFFER, True, None};
    // clang-format on
    int count = 0;
    // The array belongs to the caller and must go back through XFree, which the deleter does on
    // each return below.
    const std::unique_ptr<GLXFBConfig, decltype(x.free)> configs(glx.chooseConfig(display, screen, wanted, &count),
                                                                 x.free);
    if (configs == nullptr || count == 0) return false;
    // clang-format off
    const int version[] = {GLX_CONTEXT_MAJOR_VERSION_ARB, 2, GLX_CONTEXT_MINOR_VERSION_ARB, 0,
                           GLX_CONTEXT_PROFILE_MASK_ARB, GLX_CONTEXT_ES2_PROFILE_BIT_EXT, None};
    // clang-format on
    GLXContext context = create(display, configs.get()[0], nullptr, True, version);
    // Errors arrive later than the requests that cause them. This round trip brings a refusal to
    // CountError before the count is read.
    x.sync(display, False);
    const bool made = context != nullptr && errorsSeen == 0 && glx.isDirect(display, context);
    if (context != nullptr) glx.destroyContext(display, context);
    // Brings in errors from the destruction too, while CountError is still the handler.
    x.sync(display, False);
    return made && errorsSeen == 0;
}

}  // namespace

GlxProbe::GlxProbe() {
    // SDL's own name for the GL library, when one is given.
    const char* glName = std::getenv("SDL_VIDEO_GL_DRIVER");
    void* xLibrary = Load("libX11.so.6");
    void* glLibrary = Load(glName != nullptr && *glName != '\0' ? glName : "libGL.so.1");
    // Returning early leaves _display null, so the destructor has nothing to close.
    if (xLibrary == nullptr || glLibrary == nullptr) return;
    const Xlib x{Find<decltype(XOpenDisplay)>(xLibrary, "XOpenDisplay"),
                 Find<decltype(XCloseDisplay)>(xLibrary, "XCloseDisplay"),
                 Find<decltype(XSetErrorHandler)>(xLibrary, "XSetErrorHandler"),
                 Find<decltype(XSync)>(xLibrary, "XSync"), Find<decltype(XFree)>(xLibrary, "XFree")};
    const Glx glx{Find<decltype(glXQueryExtension)>(glLibrary, "glXQueryExtension"),
                  Find<decltype(glXQueryExtensionsString)>(glLibrary, "glXQueryExtensionsString"),
                  Find<decltype(glXChooseFBConfig)>(glLibrary, "glXChooseFBConfig"),
                  Find<decltype(glXGetProcAddressARB)>(glLibrary, "glXGetProcAddressARB"),
                  Find<decltype(glXIsDirect)>(glLibrary, "glXIsDirect"),
                  Find<decltype(glXDestroyContext)>(glLibrary, "glXDestroyContext")};
    if (!x.openDisplay || !x.closeDisplay || !x.setErrorHandler || !x.sync || !x.free || !glx.queryExtension ||
        !glx.queryExtensionsString || !glx.chooseConfig || !glx.getProcAddress || !glx.isDirect ||
        !glx.destroyContext) {
        return;
    }
    Display* display = x.openDisplay(nullptr);
    if (display == nullptr) return;
    errorsSeen = 0;
    const auto previous = x.setErrorHandler(CountError);
    _made = CanMakeContext(display, x, glx);
    x.setErrorHandler(previous);
    // Kept open even when the answer is no; the destructor closes it.
    _display = display;
    _closeDisplay = reinterpret_cast<int (*)(void*)>(x.closeDisplay);
}

GlxProbe::~GlxProbe() {
    if (_display != nullptr) _closeDisplay(_display);
}

}  // namespace Platform
