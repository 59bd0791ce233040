// Linked into every program of the thread-sanitized build, so that it reports our races and not the system's.

// The system's libraries are not built for the checker: the locks that they take inside themselves are not seen, so
// what their own threads share looks raced on.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libfontconfig.so.1\n"
           "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libopenal.so.1\n"
           "called_from_lib:libpulse.so.0\n"
           "called_from_lib:libpulsecommon-16.1.so\n";
}

extern "C" const char* __tsan_default_options() {
    return "halt_on_error=1 abort_on_error=1";
}
