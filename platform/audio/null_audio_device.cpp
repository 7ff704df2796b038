/*
 * Times voices without sound: update() moves each one through its delay and then its length, and
 * removes it once it has ended. Volume plays no part.
 */
#include "platform/audio/null_audio_device.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioDevice::play(const Clip& clip, float volume, bool loop, float delaySeconds) {
  return voices_.add(Voice{clip.lengthSeconds(), std::max(0.0, double(delaySeconds)), 0.0, loop});
}

bool NullAudioDevice::isPlaying(VoiceId id) {
  const Voice* voice = voices_.find(id);
  return voice && !voice->hasEnded();
}

void NullAudioDevice::stop(VoiceId id) { voices_.remove(id); }

void NullAudioDevice::stopAll() {
  voices_.forEach([this](VoiceId id, Voice&) { voices_.remove(id); });
}

void NullAudioDevice::update(float dt) {
  if (paused_) return;
  voices_.forEach([this, dt](VoiceId id, Voice& voice) {
    double time = dt;
    // A frame that outlasts the delay spends the rest on playing: delay 0.1 and dt 0.25 leave
    // elapsed at 0.15.
    const double waited = std::min(voice.delay, time);
    voice.delay -= waited;
    voice.elapsed += time - waited;
    if (voice.hasEnded()) voices_.remove(id);
  });
}

}  // namespace engine
