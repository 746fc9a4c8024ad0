#ifdef __SANITIZE_ADDRESS__

/// These leave a little memory behind once a window has been open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:RenderSystem_GL3Plus.so\n";
}

/// Libraries stay loaded: what a graphics driver holds would otherwise look like a leak from nowhere.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
