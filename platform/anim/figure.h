#pragma once
// Figure: a kind of procedurally animated model: the names of the child objects that are its
// parts, the states it can play and the style that tunes them (a giant is a slower, heavier
// stickman). Figures are code, picked by name from data: "stickman", "giant", "boss", "chest".
#include <array>
#include <span>
#include <string_view>

#include "platform/anim/part_pose.h"

namespace engine {

inline constexpr std::size_t kMaxFigureParts = 6;
using FigurePose = std::array<PartPose, kMaxFigureParts>;

// Scales a motion: `tempo` its speed, `swing` the reach of limbs, `bounce` the bob of the body.
struct MotionStyle {
  float tempo = 1.0f;
  float swing = 1.0f;
  float bounce = 1.0f;
};

// Writes the pose at `time` seconds into the state (parts start at rest).
using PoseFunction = void (*)(float time, const MotionStyle& style, FigurePose& pose);

struct FigureMotion {
  std::string_view state;
  PoseFunction pose;
  float duration;  // 0: loops for ever; otherwise plays once and holds its last pose
};

struct Figure {
  std::string_view name;
  std::array<std::string_view, kMaxFigureParts> parts;  // "" for an unused slot
  std::span<const FigureMotion> motions;
  MotionStyle style;
  std::string_view initialState;
  // The rest height of the first part that the motions' offsets were made for; a figure built
  // taller moves in proportion.
  float restHeight;

  const FigureMotion* findMotion(std::string_view state) const;
};

// The figure of that name, or null.
const Figure* findFigure(std::string_view name);

}  // namespace engine
