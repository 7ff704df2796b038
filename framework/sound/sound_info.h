#pragma once
// The sound list's records: SoundInfo (one entry set in the scene) and PlayingSound (a playback
// the manager keeps track of).
#include <string>

#include "framework/sound/audio_source.h"
#include "platform/core/ref.h"

namespace Quorvane {

enum class SoundType { SoundEffect = 0, Music = 1 };

struct SoundInfo {
  static constexpr const char* TypeName = "SoundInfo";
  static void Reflect(engine::TypeBuilder<SoundInfo>& t);

  std::string id;
  std::string audioClip;  // a clip id of the SoundLibrary
  SoundType type = SoundType::SoundEffect;
  bool playAndLoopOnStart = false;
  float clipVolume = 1;
};

struct PlayingSound {
  static constexpr const char* TypeName = "PlayingSound";
  static void Reflect(engine::TypeBuilder<PlayingSound>& t);

  SoundInfo soundInfo;
  engine::Ref<AudioSource> audioSource;
};

}  // namespace Quorvane
