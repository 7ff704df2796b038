#pragma once
// Reads a sound description from its JSON form, checking every field.
#include <nlohmann/json_fwd.hpp>

#include "platform/audio/sound_data_error.h"
#include "platform/audio/sound_description.h"

namespace engine {

// The longest clip a description may ask for, which also bounds the memory one entry can take.
inline constexpr float kMaxSoundSeconds = 60.0f;

// Throws SoundDataError at the first missing, unknown or out-of-range field.
SoundDescription readSoundDescription(const nlohmann::json& entry, const SoundDataLocation& where);

}  // namespace engine
