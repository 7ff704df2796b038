#pragma once
// The one haptic of play: a heavy pulse through the world's Haptics service, given only while the
// SoundManager's vibration setting is on (no SoundManager: no pulse). Each pulse given is recorded
// as a "haptic" event naming the way it was delivered.
namespace engine {
class World;
}

namespace Quorvane {

void pulseHeavyHaptic(engine::World& world);

}  // namespace Quorvane
