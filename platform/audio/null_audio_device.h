#pragma once
// A device that plays nothing but keeps every voice's timing: a voice waits out its delay, then
// plays for its clip's length in engine time (forever when looping), so game logic that waits for
// a sound to end behaves the same with or without a sound card.
#include "platform/audio/audio_device.h"
#include "platform/audio/voice_table.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  VoiceId play(const Clip& clip, float volume, bool loop, float delaySeconds) override;
  bool isPlaying(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void stopAll() override;
  void update(float dt) override;
  void setPaused(bool paused) override { paused_ = paused; }
  bool paused() const override { return paused_; }
  std::size_t voiceCount() const override { return voices_.liveCount(); }

 private:
  struct Voice {
    double length = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    bool loop = false;

    bool hasEnded() const { return delay <= 0.0 && !loop && elapsed >= length; }
  };
  VoiceTable<Voice> voices_;
  bool paused_ = false;
};

}  // namespace engine
