// Linked into every program of a sanitized build, so that the leak checker reports our leaks and not the system's.

// Fontconfig links its caches by offsets, which the checker cannot follow. D-Bus keeps a buffer for the life of the
// process once the windowing library has opened its connection on an X display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The GL driver keeps memory in its globals, which would look lost once the driver is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
