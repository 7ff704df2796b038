#pragma once
// Resistance arithmetic shared by the obstacles: starting values from the stored base values,
// saturating at the int range so that high levels cannot overflow. Labels use DecimalText.
#include "game/state/decimal_text.h"

namespace engine {
class Random;
}

namespace game {

// base × multiplier, saturated to the int range.
int ScaledResistance(int base, int multiplier);
// A uniformly drawn integer in [base, spanFactor × base), the upper end saturated; base when the range is empty.
int DrawResistance(engine::Random& random, int base, int spanFactor);

}  // namespace game
