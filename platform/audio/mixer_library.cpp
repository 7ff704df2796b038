/*
 * Binds the mixer's functions by name at run time into a table of pointers, built once on first
 * use and shared by later callers.
 */
#include "platform/audio/mixer_library.h"

#include "platform/core/runtime_library.h"

namespace engine {

namespace {

MixerLibrary open() {
  RuntimeLibrary library("libSDL2_mixer-2.0.so.0");
  MixerLibrary mixer;
  library.bind(mixer.openAudioDevice, "Mix_OpenAudioDevice");
  library.bind(mixer.closeAudio, "Mix_CloseAudio");
  library.bind(mixer.allocateChannels, "Mix_AllocateChannels");
  library.bind(mixer.playChannel, "Mix_PlayChannel");
  library.bind(mixer.playing, "Mix_Playing");
  library.bind(mixer.haltChannel, "Mix_HaltChannel");
  library.bind(mixer.volume, "Mix_Volume");
  library.bind(mixer.pause, "Mix_Pause");
  library.bind(mixer.resume, "Mix_Resume");
  // Read after the last bind, so that a failure in any of them can show up in it.
  mixer.error = library.error();
  return mixer;
}

}  // namespace

const MixerLibrary& mixerLibrary() {
  static const MixerLibrary opened = open();
  return opened;
}

}  // namespace engine
