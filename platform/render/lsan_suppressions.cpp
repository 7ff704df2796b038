// Leaks that are not ours, for sanitizer builds: fontconfig 2.14 loses a few bytes parsing its
// configuration files, once per process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
