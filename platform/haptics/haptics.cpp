#include "platform/haptics/haptics.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <unordered_map>

namespace engine {
namespace {

constexpr Uint16 kHeavyStrength = 0xFFFF;
constexpr Uint32 kHeavyMilliseconds = 80;

}  // namespace

// The controllers opened so far, by joystick instance id; they are reopened after a reconnect.
struct Haptics::Controllers {
  std::unordered_map<SDL_JoystickID, SDL_GameController*> open;

  ~Controllers() {
    for (auto& [id, controller] : open) SDL_GameControllerClose(controller);
  }

  // Opens newly connected controllers and forgets the ones that went away.
  void refresh() {
    std::erase_if(open, [](auto& entry) {
      if (SDL_GameControllerGetAttached(entry.second)) return false;
      SDL_GameControllerClose(entry.second);
      return true;
    });
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
      if (!SDL_IsGameController(index)) continue;
      const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
      if (open.contains(id)) continue;
      if (SDL_GameController* controller = SDL_GameControllerOpen(index)) open.emplace(id, controller);
    }
  }
};

const char* hapticPathName(HapticPath path) {
  switch (path) {
    case HapticPath::Rumble: return "rumble";
    case HapticPath::DeviceVibration: return "device_vibration";
    case HapticPath::None: return "none";
  }
  return "none";
}

Haptics::Haptics() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) < 0) {
    spdlog::debug("[Haptics] No game controller support: {}", SDL_GetError());
    return;
  }
  controllers_ = std::make_unique<Controllers>();
}

Haptics::~Haptics() {
  if (!controllers_) return;
  controllers_.reset();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

HapticPath Haptics::pulseHeavy() {
  // A phone build vibrates the device here when no controller takes the pulse (DeviceVibration);
  // a desktop has nothing else to shake.
  if (!controllers_) return HapticPath::None;
  controllers_->refresh();
  bool rumbled = false;
  for (auto& [id, controller] : controllers_->open) {
    if (SDL_GameControllerRumble(controller, kHeavyStrength, kHeavyStrength, kHeavyMilliseconds) == 0) rumbled = true;
  }
  return rumbled ? HapticPath::Rumble : HapticPath::None;
}

}  // namespace engine
