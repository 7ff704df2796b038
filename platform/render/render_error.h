#pragma once
// Raised when the renderer cannot start at all (no display, no GL context, no usable font):
// the message is one line fit to show the player, and the caller decides what to do next.
#include <stdexcept>

namespace engine {

class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
