// Start-up cost of reading and of synthesising the shipped sounds, and the per-frame cost of the
// null device with a busy frame of playbacks.
#include <benchmark/benchmark.h>

#include "platform/audio/clip_synth.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/sound_library.h"

namespace engine {
namespace {

void BM_LoadShippedSounds(benchmark::State& state) {
  for (auto _ : state) {
    SoundLibrary library = SoundLibrary::loadFile(SQUADGUN_ASSET_DIR "/sounds/sounds.json");
    benchmark::DoNotOptimize(library.size());
  }
}
BENCHMARK(BM_LoadShippedSounds)->Unit(benchmark::kMillisecond);

// Every shipped clip's samples, as the first frames of a start make them one by one.
void BM_SynthesizeShippedSounds(benchmark::State& state) {
  for (auto _ : state) {
    SoundLibrary library = SoundLibrary::loadFile(SQUADGUN_ASSET_DIR "/sounds/sounds.json");
    while (library.synthesizeNext()) {
    }
    benchmark::DoNotOptimize(library.pendingCount());
  }
}
BENCHMARK(BM_SynthesizeShippedSounds)->Unit(benchmark::kMillisecond);

// Eight new one-shots a frame over 32 already sounding, then the frame's update.
void BM_NullDeviceFrame(benchmark::State& state) {
  SoundDescription description;
  description.duration = 0.3f;
  const Clip clip = synthesizeClip(description);
  NullAudioDevice device;
  for (int i = 0; i < 32; ++i) device.play(clip, 1.0f, true, 0.0f);
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) device.play(clip, 1.0f, false, 0.0f);
    device.update(1.0f / 60.0f);
  }
  state.counters["voices"] = double(device.voiceCount());
}
BENCHMARK(BM_NullDeviceFrame);

}  // namespace
}  // namespace engine
