#pragma once
// The SDL mixer, opened when the sound card is first opened: it links a decoder for every format
// it knows (and their own libraries), none of which a start needs before its first frame. Internal
// to the SDL audio device; main thread only.
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
  decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_Pause) pause = nullptr;
  decltype(&Mix_Resume) resume = nullptr;
  std::string error;  // empty when every function above was found
};

// Opened on the first call; the same answer after it.
const MixerLibrary& mixerLibrary();

}  // namespace engine
