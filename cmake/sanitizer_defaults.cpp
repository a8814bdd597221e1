// The sanitizers' run-time settings, built into every program so that a test run straight from its binary
// behaves as it does under ctest. In a build without sanitizers this is empty.

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer of GCC 12 follows the thread-local storage that libraries loaded at run time (the
// GL driver) get from __tls_get_addr, misreads one of their blocks, and the leak checker then crashes at
// exit scanning a range that isn't memory, in some test runs and not others, as the addresses fall. Not
// following those blocks avoids it, and leaks are still found.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

#if defined(__SANITIZE_THREAD__)
// Two libraries that are not built with the thread sanitizer hand their own memory to threads of their own
// through atomics, which the sanitizer cannot see; each race it reports there is between two of the
// library's own accesses, to a block that the library allocated and never gave us.
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_suppressions() {
    return
        // OpenAL Soft's mixing thread copies the source updates that our speaker thread queued with it.
        // All our calls into OpenAL are made on that one speaker thread.
        "race:libopenal.so.1\n"
        // Mesa's software renderer locks, on its drawing threads, the mutexes of textures that the game's
        // thread later destroys, once the driver's own fences have told it they are done.
        "race:swrast_dri.so\n";
}
#endif
