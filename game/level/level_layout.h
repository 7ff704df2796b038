#pragma once
// How a level's road is laid out along +z: pure rules of the level generator.
#include <cstddef>

namespace game::layout {

inline constexpr float kPieceLength = 60.0f;
inline constexpr int kMiddlePieceCount = 7;
// The final platform starts this far before the end of the last piece.
inline constexpr float kFinalPlatformOverlap = 5.0f;

enum class EndPiece { End, Boss };

// Levels below the number of presets are the hand-made ones.
constexpr bool IsPresetLevel(int level, std::size_t presetCount) {
  return level >= 0 && static_cast<std::size_t>(level) < presetCount;
}

// A generated level whose number is a multiple of 3 (0, 3, 6, ...) ends on a boss piece.
constexpr EndPiece EndPieceFor(int level) { return level % 3 == 0 ? EndPiece::Boss : EndPiece::End; }

// World z of the final platform for a road of length `roadLength`.
constexpr float FinalPlatformZ(float roadLength) { return roadLength - kFinalPlatformOverlap; }

}  // namespace game::layout
