#pragma once
// A sound held in memory as 16-bit PCM at the engine's one sample rate. Copies share the samples,
// so a playing voice can keep its clip's data alive even if the clip's owner lets go of it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

using PcmBuffer = std::vector<std::int16_t>;

class Clip {
 public:
  static constexpr int kSampleRate = 44100;

  Clip() = default;
  // Interleaved samples; channels is 1 (mono) or 2 (stereo).
  Clip(PcmBuffer samples, int channels);

  int channels() const { return channels_; }
  std::size_t frameCount() const { return samples_ ? samples_->size() / channels_ : 0; }
  float lengthSeconds() const { return float(frameCount()) / float(kSampleRate); }
  bool isEmpty() const { return frameCount() == 0; }
  std::span<const std::int16_t> samples() const;
  const std::shared_ptr<const PcmBuffer>& sharedSamples() const { return samples_; }

 private:
  std::shared_ptr<const PcmBuffer> samples_;
  int channels_ = 1;
};

}  // namespace engine
