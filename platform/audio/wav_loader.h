#pragma once
// Reads WAV files into clips in the engine's format (16-bit at the engine's sample rate).
#include <filesystem>
#include <optional>
#include <string>

#include "platform/audio/clip.h"

namespace engine {

// Mono and stereo stay as they are; more channels are mixed down to stereo. On failure returns
// nothing and sets error to a short reason.
std::optional<Clip> loadWavClip(const std::filesystem::path& file, std::string& error);

}  // namespace engine
