#pragma once
// Builds clips from sound descriptions; the result is deterministic (noise uses a fixed seed).
#include "platform/audio/clip.h"
#include "platform/audio/sound_description.h"

namespace engine {

// A mono clip of round(duration * sample rate) frames.
Clip synthesizeClip(const SoundDescription& description);

}  // namespace engine
