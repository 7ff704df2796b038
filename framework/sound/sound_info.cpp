/*
 * Registers the fields of both records by name; a PlayingSound holds its SoundInfo by value, so it
 * keeps the entry as it was when the playback started.
 */
#include "framework/sound/sound_info.h"

#include "platform/core/reflect/type_builder.h"

namespace Quorvane {

void SoundInfo::Reflect(engine::TypeBuilder<SoundInfo>& t) {
  t.field("id", &SoundInfo::id)
      .field("audioClip", &SoundInfo::audioClip)
      .field("type", &SoundInfo::type)
      .field("playAndLoopOnStart", &SoundInfo::playAndLoopOnStart)
      .field("clipVolume", &SoundInfo::clipVolume);
}

void PlayingSound::Reflect(engine::TypeBuilder<PlayingSound>& t) {
  t.field("soundInfo", &PlayingSound::soundInfo).field("audioSource", &PlayingSound::audioSource);
}

}  // namespace Quorvane
