#pragma once
// The values each accessibility setting may hold, and the reading of a stored one into them.
#include "game/state/stored_keys.h"

namespace engine {
class PrefStore;
}

namespace game::accessibility {

// Reduce motion and the palette: 0 or 1; the text size: one of Accessibility::kTextSizes.
bool IsChoice(const stored::IntKey& key, int value);
// The stored value when it is one of the key's choices, else the key's default.
int ChoiceOrDefault(engine::PrefStore& store, const stored::IntKey& key);

}  // namespace game::accessibility
