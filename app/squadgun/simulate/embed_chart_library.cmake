# Run at build time (cmake -P): writes IN's bytes into OUT as the body of chartLibraryScript(), so
# the report carries the chart library without the program looking for files at run time.
file(READ ${IN} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
file(WRITE ${OUT} "// Generated from ${IN} at build time.\n#include \"app/squadgun/simulate/chart_library.h\"\n"
     "namespace squadgun {\nnamespace {\nconstexpr char kScript[] = {${bytes}};\n}\n"
     "std::string_view chartLibraryScript() { return {kScript, sizeof kScript}; }\n}\n")
