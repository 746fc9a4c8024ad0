#ifdef __SANITIZE_ADDRESS__

/// These leave a little memory behind once a window has been open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:RenderSystem_GL3Plus.so\n";
}

/// The sanitiser's record of the thread-local blocks of libraries loaded later, which only the graphics driver has, is
/// now and then wrong for its threads, and the leak check at exit then reads an address that is not mapped and dies
/// after every test has passed. Our own thread-local memory lies in the block made at start, which is still searched.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Libraries stay loaded: what a graphics driver holds would otherwise look like a leak from nowhere.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
