#pragma once
// AudioSource: one playback of a clip on the world's audio device (the AudioDevice service): its
// clip, volume, looping and delayed start. The playback stops when the source is destroyed.
#include <string>

#include "platform/audio/clip.h"
#include "platform/audio/voice_id.h"
#include "platform/core/component.h"

namespace engine {
template <class T>
class TypeBuilder;
class AudioDevice;
}  // namespace engine

namespace Quorvane {

class AudioSource : public engine::Component {
 public:
  static constexpr const char* TypeName = "AudioSource";
  static void Reflect(engine::TypeBuilder<AudioSource>& t);

  void setClip(const std::string& clipId, const engine::Clip& clip);
  const std::string& clipId() const { return clipId_; }

  // Starts the clip from its beginning now, or after `delaySeconds` (0 or less: now).
  void Play(float delaySeconds = 0);
  void Stop();
  // From Play until the clip ends (waiting out its delay counts; a loop plays until stopped).
  bool isPlaying() const;

  void OnDestroy() override { Stop(); }

  float volume = 1;
  bool loop = false;

 private:
  engine::AudioDevice& device() const;

  std::string clipId_;
  engine::Clip clip_;
  engine::VoiceId voice_;
};

}  // namespace Quorvane
