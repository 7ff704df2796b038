#pragma once
// Where sounds are played: one voice per playback, with its own clip, volume, looping and delayed
// start. A voice is "playing" from play() until it ends: while it waits out its delay, while it
// sounds, and for as long as it loops. Main thread only.
#include <memory>

#include "platform/audio/clip.h"
#include "platform/audio/voice_id.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts a playback of clip at volume (0 to 1) after delaySeconds (0 or less: now). The clip's
  // samples are shared, so the voice stays valid even if the caller drops the clip.
  virtual VoiceId play(const Clip& clip, float volume, bool loop, float delaySeconds) = 0;
  // False for a voice that has ended or been stopped, and for an id of none.
  virtual bool isPlaying(VoiceId voice) = 0;
  // Ends that voice at once; ids of ended voices are ignored.
  virtual void stop(VoiceId voice) = 0;
  virtual void stopAll() = 0;
  // Advances delays (and the null device's clocks) by dt seconds of engine time; once per frame.
  virtual void update(float dt) = 0;
  // Paused, nothing sounds and no voice moves on (delays wait too); resuming carries on where each
  // voice was. Voices started while paused wait for the resume.
  virtual void setPaused(bool paused) = 0;
  virtual bool paused() const = 0;
  // Voices not yet ended, pending ones included.
  virtual std::size_t voiceCount() const = 0;
};

enum class AudioBackend {
  Sdl,   // the sound card through the SDL mixer, silent under SDL_AUDIODRIVER=dummy
  Null,  // nothing is heard; voices last their clip's length in engine time
};

// The device for that backend. Sdl falls back to the null device, with one info line, when no
// audio device can be opened.
std::unique_ptr<AudioDevice> createAudioDevice(AudioBackend backend);

}  // namespace engine
