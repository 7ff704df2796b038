#pragma once
// Identity of one playback on an audio device: a slot and the generation that slot had when the
// playback began. A finished or stopped playback's slot gets a new generation, so an old id never
// reaches a newer playback.
#include <cstdint>

namespace engine {

struct VoiceId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 is never used: a default id is "none"

  constexpr bool isNone() const { return generation == 0; }
  friend constexpr bool operator==(VoiceId, VoiceId) = default;
};

}  // namespace engine
