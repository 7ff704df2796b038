/*
 * The vibration setting is checked before the Haptics service is asked for, so a world needs that
 * service only when a pulse is due; the path the pulse returns names the event.
 */
#include "framework/sound/haptic_pulse.h"

#include <cassert>

#include "framework/sound/sound_manager.h"
#include "platform/haptics/haptics.h"

namespace Quorvane {

void pulseHeavyHaptic(engine::World& world) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound || !sound->IsVibrateOn()) return;
  engine::Haptics* haptics = world.service<engine::Haptics>();
  assert(haptics && "Haptic pulses go through the world's Haptics service: provide one first.");
  const engine::HapticPath path = haptics->pulseHeavy();
  world.events().record("haptic", engine::hapticPathName(path), world.time().frameCount());
}

}  // namespace Quorvane
