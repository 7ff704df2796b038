// Sanitizer settings every executable carries, for sanitizer builds.
//
// Leaks that are not ours: fontconfig 2.14 loses a few bytes parsing its configuration files, once
// per process. The suppression is not reported at exit, so a sanitizer build's output stays what
// the program itself printed.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// The leak check at exit walks every thread's dynamic thread-local blocks, as recorded by the
// sanitizer's watch on __tls_get_addr. With the libraries the GL driver and the sound device load
// while the game runs, that record now and then holds a range that is not mapped, and the check
// crashes instead of reporting (from none to half of the exits, depending on the build). The
// watch is off: none of our heap blocks is held only from a loaded library's thread-locals.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
