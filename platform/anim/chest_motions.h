#pragma once
// The treasure chest: "Base" (the box), "Lid" (pivot on its back hinge, the lid reaching along
// +Z) and "Glow" (a gold shine waiting inside the box).
#include "platform/anim/figure.h"

namespace engine::chest {

enum Part : std::size_t { Base, Lid, Glow };

void closed(float time, const MotionStyle& style, FigurePose& pose);
// The box hops, the lid swings open past its stop and settles, the glow rises out.
void open(float time, const MotionStyle& style, FigurePose& pose);
inline constexpr float kOpenDuration = 0.7f;

}  // namespace engine::chest
