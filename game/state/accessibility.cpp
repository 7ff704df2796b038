/*
 * Answers each settings query by reading the store at that moment, so a change shows at the next
 * query with no cached copy to refresh.
 */
#include "game/state/accessibility.h"

#include "game/state/accessibility_choices.h"
#include "game/state/game_manager.h"
#include "platform/core/world.h"
#include "platform/prefs/pref_store.h"

namespace game {

namespace {

engine::PrefStore* store() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->world().service<engine::PrefStore>() : nullptr;
}

int readChoice(const stored::IntKey& key) {
  engine::PrefStore* prefs = store();
  return prefs ? accessibility::ChoiceOrDefault(*prefs, key) : key.fallback;
}

}  // namespace

bool Accessibility::ReduceMotion() { return readChoice(kReduceMotionKey) == 1; }

// The cast always meets a named palette, since values other than 0 and 1 have already become the
// fallback, 0.
ColorPalette Accessibility::Palette() { return ColorPalette(readChoice(kPaletteKey)); }

int Accessibility::TextSizePercent() { return readChoice(kTextSizeKey); }

float Accessibility::TextScale() { return float(TextSizePercent()) / 100.0f; }

}  // namespace game
