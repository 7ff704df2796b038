#pragma once
// The SDL mixer as an audio device: a mixer channel per voice, more channels allocated when all
// are busy. The mixer is one per process, so only one such device can be open at a time.
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace engine {

// Opens the default output at 44100 Hz, 16-bit stereo (SDL converts for the hardware). Returns
// nullptr and sets reason when no device can be opened.
std::unique_ptr<AudioDevice> openSdlAudioDevice(std::string& reason);

}  // namespace engine
