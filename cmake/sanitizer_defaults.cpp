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
// Races that the thread sanitizer reports inside OpenAL Soft, which is not built with it: the library hands
// its buffers and sources to its mixing thread through atomics of its own, which the sanitizer cannot see,
// so every copy it makes on that thread looks unordered with ours. All our calls into it are made on the
// speaker's one thread.
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_suppressions() {
    return "race:libopenal.so\n";
}
#endif
