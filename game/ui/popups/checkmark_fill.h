#pragma once
// The checkmark of a claimed reward filling in: fill = elapsed ÷ duration once per frame (elapsed
// read before it grows by the frame time), and exactly 1 when the time is up. A routine for the
// component that owns the checkmark.
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class UiImage;
class World;
}  // namespace engine

namespace game {

inline constexpr float kCheckmarkFillSeconds = 0.5f;

engine::Routine FillCheckmark(engine::World& world, engine::Ref<engine::UiImage> checkmark,
                              float duration = kCheckmarkFillSeconds);

}  // namespace game
