// Linked into the sanitized programs, to tell the game's leaks from what the graphics driver and the font cache keep
// until the end.

/// A library that stays loaded can still be named in a suppression, and still holds its own allocations.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
