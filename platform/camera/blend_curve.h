#pragma once
// The shapes a camera blend can take, by the names data files use: "Cut", "Linear", "EaseIn",
// "EaseOut", "EaseInOut". Each maps blend progress in [0, 1] to a weight in [0, 1].
#include <optional>
#include <string_view>

namespace engine {

enum class BlendCurve { Cut, Linear, EaseIn, EaseOut, EaseInOut };

// Reads an exact curve name; anything else reads as nothing.
std::optional<BlendCurve> parseBlendCurve(std::string_view name);
// The weight of the incoming camera at `progress` (clamped to [0, 1]); a cut is always 1.
float evaluateBlendCurve(BlendCurve curve, float progress);

}  // namespace engine
