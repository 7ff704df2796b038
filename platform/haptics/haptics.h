#pragma once
// The one haptic the game uses: a short heavy pulse. On desktop it rumbles every connected game
// controller; a phone build would vibrate the device instead. Main thread only.
#include <memory>

namespace engine {

// How a pulse was delivered, so the engine can record it as an event.
enum class HapticPath {
  Rumble,           // at least one game controller rumbled
  DeviceVibration,  // the device itself vibrated (phones)
  None,             // nothing could give it
};

const char* hapticPathName(HapticPath path);

class Haptics {
 public:
  // Starts SDL's game controller support if it can; without it every pulse quietly reaches nothing.
  Haptics();
  ~Haptics();
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  HapticPath pulseHeavy();

 private:
  struct Controllers;
  std::unique_ptr<Controllers> controllers_;
};

}  // namespace engine
