/*
 * Checks a stored value against its key's choices and answers the fallback for a bad one, without
 * changing the store.
 */
#include "game/state/accessibility_choices.h"

#include <algorithm>

#include "game/state/accessibility.h"
#include "platform/prefs/pref_store.h"

namespace game::accessibility {

bool IsChoice(const stored::IntKey& key, int value) {
  if (key.key == Accessibility::kTextSizeKey.key) {
    const auto& sizes = Accessibility::kTextSizes;
    return std::find(sizes.begin(), sizes.end(), value) != sizes.end();
  }
  // Every key but the text size lands here, so a setting with more values needs its own branch
  // above.
  return value == 0 || value == 1;
}

int ChoiceOrDefault(engine::PrefStore& store, const stored::IntKey& key) {
  const int value = store.getInt(key.key, key.fallback);
  return IsChoice(key, value) ? value : key.fallback;
}

}  // namespace game::accessibility
