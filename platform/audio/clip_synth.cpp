#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "platform/audio/sound_description_reader.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kSecondsPerFrame = 1.0 / Clip::kSampleRate;

// One oscillator: a phase in [0, 1) and, for noise, the value held until the phase wraps.
class Oscillator {
 public:
  explicit Oscillator(Waveform waveform, std::uint32_t seed) : waveform_(waveform), noiseState_(seed) {}

  float next(double frequency) {
    phase_ += frequency * kSecondsPerFrame;
    if (phase_ >= 1.0) {
      phase_ -= std::floor(phase_);
      heldNoise_ = drawNoise();
    }
    return value();
  }

 private:
  float value() const {
    switch (waveform_) {
      case Waveform::Sine: return std::sin(float(kTwoPi * phase_));
      case Waveform::Square: return phase_ < 0.5 ? 1.0f : -1.0f;
      case Waveform::Triangle: return float(1.0 - 4.0 * std::abs(phase_ - 0.5));
      case Waveform::Saw: return float(2.0 * phase_ - 1.0);
      case Waveform::Noise: return heldNoise_;
    }
    return 0.0f;
  }

  float drawNoise() {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    return float(noiseState_ >> 8) / float(1u << 23) - 1.0f;
  }

  Waveform waveform_;
  double phase_ = 0.0;
  std::uint32_t noiseState_;
  float heldNoise_ = 0.0f;
};

// Linear rise over attack and fall over decay inside one note; both shrink together when they
// would not fit the note, so every note starts and ends at zero. Worked out once a note, then
// read once a sample frame.
class Envelope {
 public:
  Envelope(double noteLength, double attack, double decay) : noteLength_(noteLength) {
    const double fit = attack + decay > noteLength ? noteLength / (attack + decay) : 1.0;
    riseRate_ = attack * fit > 0.0 ? 1.0 / (attack * fit) : 0.0;
    fallRate_ = decay * fit > 0.0 ? 1.0 / (decay * fit) : 0.0;
  }

  float at(double timeInNote) const {
    const double rise = riseRate_ > 0.0 ? timeInNote * riseRate_ : 1.0;
    const double fall = fallRate_ > 0.0 ? (noteLength_ - timeInNote) * fallRate_ : 1.0;
    return float(std::clamp(std::min(rise, fall), 0.0, 1.0));
  }

 private:
  double noteLength_;
  double riseRate_;  // 0 for no rise
  double fallRate_;  // 0 for no fall
};

double semitones(double offset) { return std::exp2(offset / 12.0); }

}  // namespace

Clip synthesizeClip(const SoundDescription& d) {
  assert(d.frequency > 0.0f && d.endFrequency > 0.0f && "a tone needs positive frequencies");
  assert(d.duration >= 0.0f && d.duration <= kMaxSoundSeconds && "a clip lasts from 0 to kMaxSoundSeconds");
  const std::size_t frames = std::size_t(std::llround(double(d.duration) * Clip::kSampleRate));
  PcmBuffer samples(frames);
  if (frames == 0) return Clip(std::move(samples), 1);

  const std::size_t noteCount = std::max<std::size_t>(1, d.notes.size());
  const std::size_t framesPerNote = std::max<std::size_t>(1, frames / noteCount);
  const float secondVolume = d.second ? d.second->volume : 0.0f;
  const float gain = d.volume / (1.0f + secondVolume);

  Oscillator main(d.waveform, 0x9e3779b9u);
  Oscillator second(d.second ? d.second->waveform : Waveform::Sine, 0x85ebca6bu);

  // The sweep is exponential, so it advances by one constant factor per frame.
  const double sweepStep = std::pow(double(d.endFrequency) / double(d.frequency), 1.0 / double(frames));
  double sweptFrequency = d.frequency;

  for (std::size_t note = 0; note < noteCount; ++note) {
    // With fewer frames than notes, the last notes get no frames.
    const std::size_t noteStart = std::min(note * framesPerNote, frames);
    const std::size_t noteEnd = note + 1 == noteCount ? frames : std::min(noteStart + framesPerNote, frames);
    const Envelope envelope(double(noteEnd - noteStart) * kSecondsPerFrame, d.attack, d.decay);
    const double noteFactor = d.notes.empty() ? 1.0 : semitones(d.notes[note]);

    for (std::size_t i = noteStart; i < noteEnd; ++i, sweptFrequency *= sweepStep) {
      double frequency = sweptFrequency * noteFactor;
      if (d.vibratoDepth != 0.0f) {
        const double t = double(i) * kSecondsPerFrame;
        frequency *= semitones(d.vibratoDepth * std::sin(kTwoPi * d.vibratoRate * t));
      }
      float value = main.next(frequency);
      if (d.second) value += secondVolume * second.next(frequency * d.second->ratio);

      const float env = envelope.at(double(i - noteStart) * kSecondsPerFrame);
      const float sample = std::clamp(value * env * gain, -1.0f, 1.0f);
      samples[i] = std::int16_t(std::nearbyint(sample * 32767.0f));
    }
  }
  return Clip(std::move(samples), 1);
}

}  // namespace engine
