// Linked into every program of the thread-sanitized build, so that it reports our races and not the system's.

// Fontconfig and GLib are not built for the checker: the locks that they take inside themselves are not seen, so
// their own caches look raced on.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libfontconfig.so.1\n"
           "called_from_lib:libglib-2.0.so.0\n";
}

extern "C" const char* __tsan_default_options() {
    return "halt_on_error=1 abort_on_error=1";
}
