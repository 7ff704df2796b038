#pragma once
// Resistance arithmetic shared by the obstacles: starting values from the stored base values,
// saturating at the int range so that high levels cannot overflow, and the label text.
#include <string>

namespace engine {
class Random;
}

namespace game {

// base × multiplier, saturated to the int range.
int ScaledResistance(int base, int multiplier);
// A uniformly drawn integer in [base, spanFactor × base), the upper end saturated; base when the range is empty.
int DrawResistance(engine::Random& random, int base, int spanFactor);
// Abbreviated number: below 1000 the plain value; then K, M, B with `decimals` decimals (1500 → "1.5K").
std::string DecimalText(float value, int decimals);

}  // namespace game
