#pragma once
// The abbreviated number text of every label that shows large values: below 1000 the shortest
// form of the float (15 → "15", 12.5 → "12.5"); from 1000 on, divided down and followed by K, M
// or B with `decimals` decimals (1500 → "1.5K" with one, "1.50K" with two). Negative values show
// in the plain form.
#include <string>

namespace game {

std::string DecimalText(float value, int decimals);

}  // namespace game
