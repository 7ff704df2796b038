#include "platform/ui/layout_stamp.h"

namespace engine {

namespace {
// One for every world: a change in one only costs another world's canvases one more layout.
std::uint64_t stamp = 0;
}  // namespace

void markUiLayoutStale() { ++stamp; }

std::uint64_t uiLayoutStamp() { return stamp; }

}  // namespace engine
