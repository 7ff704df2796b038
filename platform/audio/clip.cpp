/*
 * Moves the samples into one constant shared buffer and hands them out as a span, which is empty
 * for a default-made clip that has no buffer.
 */
#include "platform/audio/clip.h"

#include <cassert>

namespace engine {

Clip::Clip(PcmBuffer samples, int channels)
    : samples_(std::make_shared<const PcmBuffer>(std::move(samples))), channels_(channels) {
  assert((channels == 1 || channels == 2) && "a clip is mono or stereo");
  assert(samples_->size() % channels == 0 && "a stereo clip holds whole frames");
}

std::span<const std::int16_t> Clip::samples() const {
  if (!samples_) return {};
  return {samples_->data(), samples_->size()};
}

}  // namespace engine
