#pragma once
// An audio device opened when its owner says, not when it is made: the app opens it once its
// first frame is shown, since opening the sound card (and loading the mixer with its decoders) is
// not needed to show it. Voices asked for before that are kept, count as playing (waiting out
// their delay, which runs on unless paused) and start when the device opens, a frame later at
// most; a pause set before it opens is handed to it. Ids are this device's own, so they stay
// valid across the opening.
#include <functional>
#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/audio/voice_table.h"

namespace engine {

class DeferredAudioDevice final : public AudioDevice {
 public:
  using Opener = std::function<std::unique_ptr<AudioDevice>()>;
  // `opener` gives the device (never none: createAudioDevice falls back to silence); called once.
  explicit DeferredAudioDevice(Opener opener);
  ~DeferredAudioDevice() override;

  void open();
  bool isOpen() const { return device_ != nullptr; }

  VoiceId play(const Clip& clip, float volume, bool loop, float delaySeconds) override;
  bool isPlaying(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void stopAll() override;
  void update(float dt) override;
  void setPaused(bool paused) override;
  bool paused() const override;
  std::size_t voiceCount() const override;

 private:
  struct Voice {
    VoiceId opened;  // the device's voice, once it is open
    // What was asked before it opened, played when it does.
    Clip clip;
    float volume = 1.0f;
    bool loop = false;
    float delay = 0.0f;
  };

  Opener opener_;
  std::unique_ptr<AudioDevice> device_;
  VoiceTable<Voice> voices_;
  bool pausedBeforeOpen_ = false;
};

}  // namespace engine
