#pragma once
// Writing and applying the accessibility settings (accessibility.h). Each setter stores a change at
// once (the store's answer is returned: false when it kept the value in memory only; a value the
// setting already reads as is not written again) and applies what
// can change live: the text scale to the UiScreen, the UI animation speed to UiMotion. The camera
// reads reduce motion at each switch of view; gates and lanes take the palette when a level is built.
namespace engine {
class World;
class PrefStore;
}  // namespace engine

namespace game {

enum class ColorPalette;

namespace accessibility {

bool SetReduceMotion(engine::World& world, bool on);
bool SetPalette(engine::World& world, ColorPalette palette);
// `percent` is one of Accessibility::kTextSizes; any other value is refused with one warning.
bool SetTextSize(engine::World& world, int percent);
// The text size after `percent`, wrapping round from the largest to the smallest.
int NextTextSize(int percent);

// Hands the stored settings to the UI once (at start): one warning for each stored value that is
// not one of its choices (the store keeps it; the default applies).
void Apply(engine::World& world);

}  // namespace accessibility
}  // namespace game
