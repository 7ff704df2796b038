/*
 * A source owns at most one voice handle: Play gets it from the AudioDevice, and Stop and
 * isPlaying act on it, asking for no device while it is none.
 */
#include "framework/sound/audio_source.h"

#include <cassert>

#include "platform/audio/audio_device.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace Quorvane {

void AudioSource::Reflect(engine::TypeBuilder<AudioSource>& t) {
  t.state("clip", &AudioSource::clipId_)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .property("isPlaying", &AudioSource::isPlaying);
}

void AudioSource::setClip(const std::string& clipId, const engine::Clip& clip) {
  clipId_ = clipId;  // a pooled source keeps its buffer
  clip_ = clip;
}

engine::AudioDevice& AudioSource::device() const {
  engine::AudioDevice* audio = world().service<engine::AudioDevice>();
  assert(audio && "An AudioSource plays on the world's AudioDevice service: provide one before playing.");
  return *audio;
}

void AudioSource::Play(float delaySeconds) {
  // Ends the earlier playback first: voice_ holds one handle, and overwriting it would leave the
  // old voice with nothing to stop it by.
  Stop();
  voice_ = device().play(clip_, volume, loop, delaySeconds);
}

void AudioSource::Stop() {
  // A source that never played leaves here, so destroying it needs no AudioDevice in the world.
  if (voice_.isNone()) return;
  device().stop(voice_);
  voice_ = {};
}

bool AudioSource::isPlaying() const { return !voice_.isNone() && device().isPlaying(voice_); }

}  // namespace Quorvane
