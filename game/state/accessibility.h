#pragma once
// Accessibility: the player's accessibility settings as the rest of the game reads them, from the
// store of the scene's GameManager (defaults without one). Read-only: the settings popup writes
// them through accessibility_settings.h.
//   ReduceMotion()  no screen shake, camera cuts instead of swings, UI animations in half the time
//   Palette()       the colours of gates and lanes; their signs and labels carry the meaning in
//                   every palette, so colour is never the only cue
//   TextScale()     the UI's text size: 1, 1.25 or 1.5 (labels grow as far as their boxes allow)
// A stored value outside its choices reads as the default (accessibility_settings.h warns once).
#include <array>

#include "game/state/stored_keys.h"

namespace game {

enum class ColorPalette { Standard = 0, ColorBlindSafe = 1 };

class Accessibility {
 public:
  static constexpr stored::IntKey kReduceMotionKey{"_set_reduce_motion", 0};
  static constexpr stored::IntKey kPaletteKey{"_set_palette", 0};
  static constexpr stored::IntKey kTextSizeKey{"_set_text_size", 100};  // percent
  static constexpr std::array<int, 3> kTextSizes{100, 125, 150};

  static bool ReduceMotion();
  static ColorPalette Palette();
  static float TextScale();
  static int TextSizePercent();
};

}  // namespace game
