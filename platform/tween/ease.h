#pragma once
// Easing: small stateless functions from progress in [0, 1] to eased progress. Every function
// returns exactly 0 at 0 and exactly 1 at 1; Back and Elastic overshoot in between.
// The formulas are Robert Penner's (Back overshoot 1.70158, Elastic period 0.3 / 0.45).
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
inline constexpr int kEaseCount = int(Ease::InOutBounce) + 1;

// A custom easing: any plain function of progress (no captures, so a tween stays allocation free).
using EaseFunction = float (*)(float progress);

// The function behind a named ease.
EaseFunction easeFunction(Ease ease);
inline float evaluateEase(Ease ease, float progress) { return easeFunction(ease)(progress); }

// The standard name, "OutBack" style.
std::string_view easeName(Ease ease);
// Reads a standard name, ignoring case, '-', '_' and spaces: "OutBack", "out-back", "in_out_quart"
// and "linear" all read. An unknown name reads as nothing.
std::optional<Ease> parseEase(std::string_view name);

namespace easing {
float linear(float t);
float inSine(float t);
float outSine(float t);
float inOutSine(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inCubic(float t);
float outCubic(float t);
float inOutCubic(float t);
float inQuart(float t);
float outQuart(float t);
float inOutQuart(float t);
float inQuint(float t);
float outQuint(float t);
float inOutQuint(float t);
float inExpo(float t);
float outExpo(float t);
float inOutExpo(float t);
float inCirc(float t);
float outCirc(float t);
float inOutCirc(float t);
float inBack(float t);
float outBack(float t);
float inOutBack(float t);
float inElastic(float t);
float outElastic(float t);
float inOutElastic(float t);
float inBounce(float t);
float outBounce(float t);
float inOutBounce(float t);
}  // namespace easing

}  // namespace engine
