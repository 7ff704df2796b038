/*
 * Tries the SDL device first when asked for it; a failed open logs its reason and falls through to
 * the same null device that AudioBackend::Null gets.
 */
#include "platform/audio/audio_device.h"

#include <spdlog/spdlog.h>

#include "platform/audio/null_audio_device.h"
#include "platform/audio/sdl_audio_device.h"

namespace engine {

std::unique_ptr<AudioDevice> createAudioDevice(AudioBackend backend) {
  if (backend == AudioBackend::Sdl) {
    std::string reason;
    if (auto device = openSdlAudioDevice(reason)) return device;
    spdlog::info("[Audio] No audio device ({}); sounds are kept silent", reason);
  }
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
