#pragma once
// The stored sound settings: keys and defaults (1 = on).
#include <cstdint>
#include <string_view>

namespace Quorvane::sound_settings {

struct Setting {
  std::string_view key;
  std::int32_t fallback;
};

inline constexpr Setting kMusic{"_set_music", 0};
inline constexpr Setting kSound{"_set_sound", 1};
inline constexpr Setting kVibrate{"_set_vibrate", 1};

}  // namespace Quorvane::sound_settings
