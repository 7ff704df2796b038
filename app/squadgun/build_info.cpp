#include "app/squadgun/build_info.h"

namespace squadgun {

extern const char* const kBuildCommit;  // generated at build time

std::string buildDescription() { return std::string(SQUADGUN_VERSION) + " (commit " + kBuildCommit + ")"; }

}  // namespace squadgun
