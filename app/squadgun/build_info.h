#pragma once
// Which build this is: the version and the commit of the sources, as --version and crash reports
// print them.
#include <string>

namespace squadgun {

// "0.1.0 (commit 1a2b3c4d5e6f)"; the commit ends in "-dirty" for a tree with uncommitted changes
// and reads "unknown" for sources built outside git.
std::string buildDescription();

}  // namespace squadgun
