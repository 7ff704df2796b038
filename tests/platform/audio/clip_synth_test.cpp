/*
 * Measures synthesized clips instead of comparing them with stored samples: zero crossings stand
 * for pitch, and the root mean square over a range of frames for loudness. The tests build a
 * description from a plain tone, change what they are about, and check length, sweep, envelope,
 * notes and repeatability.
 */
#include "platform/audio/clip_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Sign changes between frames [begin, end) of a mono clip.
int zeroCrossings(const Clip& clip, std::size_t begin, std::size_t end) {
  auto s = clip.samples();
  int count = 0;
  for (std::size_t i = begin + 1; i < end; ++i) {
    // Zero counts as positive, so a silent stretch adds no crossings.
    if ((s[i - 1] < 0) != (s[i] < 0)) ++count;
  }
  return count;
}

// Loudness as a fraction of full scale, where a full sine gives about 0.71. The range must not be
// empty, as its length is the divisor.
double rms(const Clip& clip, std::size_t begin, std::size_t end) {
  auto s = clip.samples();
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(end - begin)) / 32767.0;
}

SoundDescription tone(Waveform waveform, float from, float to, float duration) {
  SoundDescription d;
  d.waveform = waveform;
  d.frequency = from;
  d.endFrequency = to;
  d.duration = duration;
  return d;
}

TEST(ClipSynth, LengthInFramesMatchesDuration) {
  for (float duration : {0.001f, 0.1f, 0.25f, 1.5f}) {
    Clip clip = synthesizeClip(tone(Waveform::Square, 440, 440, duration));
    // The expected length is rounded to the nearest frame, not cut.
    EXPECT_EQ(clip.frameCount(), std::size_t(std::llround(duration * Clip::kSampleRate))) << duration;
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_NEAR(clip.lengthSeconds(), duration, 1.0 / Clip::kSampleRate);
  }
  SoundDescription manyNotes = tone(Waveform::Saw, 440, 440, 3.0f / Clip::kSampleRate);
  // Seven notes have to share three frames, so some get none; the clip must still come out at the
  // asked length.
  manyNotes.notes = {0, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(synthesizeClip(manyNotes).frameCount(), 3u);
}

TEST(ClipSynth, SweepChangesPitchTheWayItIsAsked) {
  const std::size_t quarter = Clip::kSampleRate / 4;
  Clip rising = synthesizeClip(tone(Waveform::Sine, 200, 1600, 1.0f));
  Clip falling = synthesizeClip(tone(Waveform::Sine, 1600, 200, 1.0f));
  // The last quarter is about 3.8 times as high as the first if the pitch moves evenly in Hz, and
  // about 4.8 times if it moves evenly in octaves, so a factor of 3 holds for either.
  EXPECT_GT(zeroCrossings(rising, 3 * quarter, 4 * quarter), 3 * zeroCrossings(rising, 0, quarter));
  EXPECT_GT(zeroCrossings(falling, 0, quarter), 3 * zeroCrossings(falling, 3 * quarter, 4 * quarter));
  // A steady 1000 Hz tone crosses zero about 2000 times a second.
  EXPECT_NEAR(zeroCrossings(synthesizeClip(tone(Waveform::Triangle, 1000, 1000, 1.0f)), 0, 4 * quarter), 2000, 4);
}

TEST(ClipSynth, EnvelopeIsSilentAtTheEdgesAndFullInside) {
  for (Waveform waveform : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Noise}) {
    SoundDescription d = tone(waveform, 500, 500, 0.5f);
    d.attack = 0.05f;
    d.decay = 0.1f;
    d.volume = 0.8f;
    Clip clip = synthesizeClip(d);
    auto s = clip.samples();
    EXPECT_EQ(s.front(), 0);
    EXPECT_LT(std::abs(s.back()), 40);
    EXPECT_LT(rms(clip, 0, 100), 0.05);
    EXPECT_LT(rms(clip, clip.frameCount() - 100, clip.frameCount()), 0.05);
    // From a third to half of 0.5 s is past the 0.05 s attack and well before the last 0.1 s. A
    // sine at volume 0.8 gives 0.57 there, and the bound leaves room for quieter waveforms.
    EXPECT_GT(rms(clip, clip.frameCount() / 3, clip.frameCount() / 2), 0.3);
  }
}

TEST(ClipSynth, EveryArpeggioNoteHasItsOwnEnvelope) {
  SoundDescription d = tone(Waveform::Sine, 440, 440, 0.4f);
  d.notes = {0, 12};
  d.decay = 0.02f;
  Clip clip = synthesizeClip(d);
  const std::size_t half = clip.frameCount() / 2;
  // The 40 frames around the seam hold the end of the first note and the start of the second; one
  // envelope over the whole clip would be loud here.
  EXPECT_LT(rms(clip, half - 20, half + 20), 0.05);
  // The second note is an octave up: twice the crossings of the first.
  const int low = zeroCrossings(clip, 0, half);
  EXPECT_NEAR(zeroCrossings(clip, half, clip.frameCount()), 2 * low, 4);
}

TEST(ClipSynth, SameDescriptionGivesSameSamples) {
  // Noise is the waveform that could differ between runs: its random sequence has to start the
  // same way for each clip. The second tone and the vibrato are set so that they are covered too.
  SoundDescription d = tone(Waveform::Noise, 3000, 800, 0.1f);
  d.second = SecondTone{Waveform::Saw, 0.5f, 0.4f};
  d.vibratoRate = 6;
  d.vibratoDepth = 0.5f;
  Clip a = synthesizeClip(d);
  Clip b = synthesizeClip(d);
  EXPECT_TRUE(std::equal(a.samples().begin(), a.samples().end(), b.samples().begin(), b.samples().end()));
}

}  // namespace
}  // namespace engine
