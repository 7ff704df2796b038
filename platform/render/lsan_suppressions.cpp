// Leaks that are not ours, for sanitizer builds: fontconfig 2.14 loses a few bytes parsing its
// configuration files, once per process. The suppression is not reported at exit, so a sanitizer
// build's output stays what the program itself printed.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
