/*
 * Fills an image over several frames, checking on each that the image still exists, since it may
 * be destroyed while the routine waits.
 */
#include "game/ui/popups/checkmark_fill.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/ui_image.h"

namespace game {

engine::Routine FillCheckmark(engine::World& world, engine::Ref<engine::UiImage> checkmark, float duration) {
  float elapsed = 0;
  while (elapsed < duration) {
    if (checkmark) checkmark->setFillAmount(std::clamp(elapsed / duration, 0.0f, 1.0f));
    elapsed += world.time().deltaTime();
    co_await engine::NextFrame{};
  }
  // The loop's last value stays below 1; a zero duration comes straight here.
  if (checkmark) checkmark->setFillAmount(1.0f);
}

}  // namespace game
