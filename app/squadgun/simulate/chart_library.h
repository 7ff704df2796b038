#pragma once
// The chart library the report draws with, built into the program from
// app/squadgun/simulate/vendor/ (see the README there).
#include <string_view>

namespace squadgun {

std::string_view chartLibraryScript();

}  // namespace squadgun
