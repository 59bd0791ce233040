// Linked into every program of a sanitized build, so that the leak checker reports our leaks and not the system's.

// Fontconfig links its caches by offsets, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The GL driver keeps memory in its globals, which would look lost once the driver is unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
