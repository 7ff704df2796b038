/*
 * Writes accessibility choices and brings the running UI into line with them. The setters share
 * one path: compare with the value in effect, write a change, then apply. Applying reads the
 * settings back from the store, so it has to follow the write. Apply does the same at start
 * without writing, after warning about stored values that are not valid choices.
 */
#include "game/state/accessibility_settings.h"

#include <algorithm>
#include <optional>

#include <spdlog/spdlog.h>

#include "framework/ui_animation/ui_motion.h"
#include "game/state/accessibility.h"
#include "game/state/accessibility_choices.h"
#include "platform/core/world.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/ui_screen.h"

namespace game::accessibility {

namespace {

// UI animations run this much faster with reduce motion on.
constexpr float kReducedMotionUiSpeed = 2.0f;

engine::PrefStore* storeOf(engine::World& world) { return world.service<engine::PrefStore>(); }

// Takes the store from the given world, so unlike the Accessibility queries it needs no game
// manager.
int current(engine::World& world, const stored::IntKey& key) {
  engine::PrefStore* store = storeOf(world);
  return store ? ChoiceOrDefault(*store, key) : key.fallback;
}

void applyLive(engine::World& world) {
  // Either service may be absent, and the other is still updated. A stored 125 becomes a scale of
  // 1.25.
  if (engine::UiScreen* screen = world.service<engine::UiScreen>())
    screen->setTextScale(float(current(world, Accessibility::kTextSizeKey)) / 100.0f);
  if (Quorvane::UiMotion* motion = world.service<Quorvane::UiMotion>())
    motion->speed = current(world, Accessibility::kReduceMotionKey) == 1 ? kReducedMotionUiSpeed : 1.0f;
}

// Writes only a change: a switch reports its value again when it starts, which must write nothing.
bool store(engine::World& world, const stored::IntKey& key, int value) {
  engine::PrefStore* prefs = storeOf(world);
  if (!prefs) return false;
  // Compares with the value in effect, not the raw one: a stored text size of 110 reads as 100, so
  // setting 100 returns true and leaves the 110 in place.
  if (ChoiceOrDefault(*prefs, key) == value) return true;
  const bool written = prefs->setInt(key.key, value);
  // Runs whatever setInt answered, so the UI also follows a value that was kept in memory only.
  applyLive(world);
  return written;
}

}  // namespace

bool SetReduceMotion(engine::World& world, bool on) { return store(world, Accessibility::kReduceMotionKey, on ? 1 : 0); }

bool SetPalette(engine::World& world, ColorPalette palette) {
  return store(world, Accessibility::kPaletteKey, int(palette));
}

bool SetTextSize(engine::World& world, int percent) {
  // Checked here because store() writes whatever value it is given.
  if (!IsChoice(Accessibility::kTextSizeKey, percent)) {
    spdlog::warn("[Accessibility] Text size {}% is not one of 100, 125, 150; kept as it was", percent);
    return false;
  }
  return store(world, Accessibility::kTextSizeKey, percent);
}

int NextTextSize(int percent) {
  const auto& sizes = Accessibility::kTextSizes;
  const auto at = std::find(sizes.begin(), sizes.end(), percent);
  // 100 gives 125 and 150 wraps to 100; an unknown size such as 110 also gives 100. The test for a
  // missing size must come first, as stepping past the end is not allowed.
  return at == sizes.end() || at + 1 == sizes.end() ? sizes.front() : *(at + 1);
}

void Apply(engine::World& world) {
  if (engine::PrefStore* prefs = storeOf(world)) {
    for (const stored::IntKey& key :
         {Accessibility::kReduceMotionKey, Accessibility::kPaletteKey, Accessibility::kTextSizeKey}) {
      // findInt tells an absent value from a stored one, so a setting that was never saved causes
      // no warning.
      const std::optional<int> value = prefs->findInt(key.key);
      if (value && !IsChoice(key, *value))
        spdlog::warn("[Accessibility] Stored {} = {} is not one of its choices; using {}", key.key, *value, key.fallback);
    }
  }
  // Also runs without a store, and then applies the defaults: text scale 1 and animation speed 1.
  applyLive(world);
}

}  // namespace game::accessibility
