/*
 * Holds the easing formulas and a table that links each Ease value to its name and function.
 * Lookups by value index the table directly, while parsing scans its names. The public curves pass
 * through pinned, so their formulas only have to be right strictly between 0 and 1. The in-out
 * curves squeeze one shape into each half of the progress and meet at 0.5.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
// The larger overshoot used by inOutBack, about 2.595.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f;
// The in-out curve feeds in 20t, so one swing takes 4.5 / 20 = 0.225 of the whole progress, or
// 0.45 of a half.
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Pins the ends so that every ease starts at exactly 0 and ends at exactly 1.
template <class F>
float pinned(float t, F f) {
  // Also clamps progress outside the range. The exact ends matter because some formulas miss them:
  // inExpo's would give 2^-10, about 0.001, at 0.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return f(t);
}

// Four arcs of one parabola, each shifted so that its lowest point lies at t = 0 and raised by a
// constant. Neighbouring arcs meet at 1. For t = 0.5 the second arc applies: t becomes about
// -0.045, and the result is 0.015625 + 0.75 = 0.765625.
float bounceOut(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

struct Entry {
  Ease ease;
  std::string_view name;
  EaseFunction function;
};

// Rows must stand in the order of the Ease enum, because easeFunction and easeName use the enum
// value as the index. A row left out would still compile, leaving a null function at the end.
constexpr std::array<Entry, kEaseCount> kTable{{
    {Ease::Linear, "Linear", easing::linear},
    {Ease::InSine, "InSine", easing::inSine},
    {Ease::OutSine, "OutSine", easing::outSine},
    {Ease::InOutSine, "InOutSine", easing::inOutSine},
    {Ease::InQuad, "InQuad", easing::inQuad},
    {Ease::OutQuad, "OutQuad", easing::outQuad},
    {Ease::InOutQuad, "InOutQuad", easing::inOutQuad},
    {Ease::InCubic, "InCubic", easing::inCubic},
    {Ease::OutCubic, "OutCubic", easing::outCubic},
    {Ease::InOutCubic, "InOutCubic", easing::inOutCubic},
    {Ease::InQuart, "InQuart", easing::inQuart},
    {Ease::OutQuart, "OutQuart", easing::outQuart},
    {Ease::InOutQuart, "InOutQuart", easing::inOutQuart},
    {Ease::InQuint, "InQuint", easing::inQuint},
    {Ease::OutQuint, "OutQuint", easing::outQuint},
    {Ease::InOutQuint, "InOutQuint", easing::inOutQuint},
    {Ease::InExpo, "InExpo", easing::inExpo},
    {Ease::OutExpo, "OutExpo", easing::outExpo},
    {Ease::InOutExpo, "InOutExpo", easing::inOutExpo},
    {Ease::InCirc, "InCirc", easing::inCirc},
    {Ease::OutCirc, "OutCirc", easing::outCirc},
    {Ease::InOutCirc, "InOutCirc", easing::inOutCirc},
    {Ease::InBack, "InBack", easing::inBack},
    {Ease::OutBack, "OutBack", easing::outBack},
    {Ease::InOutBack, "InOutBack", easing::inOutBack},
    {Ease::InElastic, "InElastic", easing::inElastic},
    {Ease::OutElastic, "OutElastic", easing::outElastic},
    {Ease::InOutElastic, "InOutElastic", easing::inOutElastic},
    {Ease::InBounce, "InBounce", easing::inBounce},
    {Ease::OutBounce, "OutBounce", easing::outBounce},
    {Ease::InOutBounce, "InOutBounce", easing::inOutBounce},
}};

// Skips separators in `given` only, so canonical names must contain none. "out-back" matches
// "OutBack" letter by letter, with j counting the canonical letters used.
bool sameName(std::string_view given, std::string_view canonical) {
  std::size_t j = 0;
  for (char c : given) {
    if (c == '-' || c == '_' || c == ' ') continue;
    if (j >= canonical.size()) return false;
    // tolower is undefined for negative values other than EOF, which a plain char can hold; hence
    // the casts.
    if (std::tolower(static_cast<unsigned char>(c)) != std::tolower(static_cast<unsigned char>(canonical[j])))
      return false;
    ++j;
  }
  // Rejects a mere prefix, such as "in" against "InSine", and also empty input.
  return j == canonical.size();
}

}  // namespace

EaseFunction easeFunction(Ease ease) {
  const auto i = static_cast<std::size_t>(ease);
  // A value cast from outside the enum gets linear, so callers can call the result without a null
  // test.
  return i < kTable.size() ? kTable[i].function : easing::linear;
}

std::string_view easeName(Ease ease) {
  const auto i = static_cast<std::size_t>(ease);
  return i < kTable.size() ? kTable[i].name : std::string_view{};
}

std::optional<Ease> parseEase(std::string_view name) {
  for (const Entry& e : kTable)
    if (sameName(name, e.name)) return e.ease;
  return std::nullopt;
}

namespace easing {

float linear(float t) { return pinned(t, [](float t) { return t; }); }

float inSine(float t) { return pinned(t, [](float t) { return 1.0f - std::cos(t * kPi * 0.5f); }); }
float outSine(float t) { return pinned(t, [](float t) { return std::sin(t * kPi * 0.5f); }); }
float inOutSine(float t) { return pinned(t, [](float t) { return -(std::cos(kPi * t) - 1.0f) * 0.5f; }); }

float inQuad(float t) { return pinned(t, [](float t) { return t * t; }); }
float outQuad(float t) { return pinned(t, [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); }); }
float inOutQuad(float t) {
  return pinned(t, [](float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f; });
}

float inCubic(float t) { return pinned(t, [](float t) { return t * t * t; }); }
float outCubic(float t) { return pinned(t, [](float t) { return 1.0f - std::pow(1.0f - t, 3.0f); }); }
// The first-half factor is 2 to the power less one, here 4, then 8 for quart and 16 for quint.
// That makes each first half reach 0.5 at t = 0.5, where the second takes over.
float inOutCubic(float t) {
  return pinned(t, [](float t) { return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f; });
}

float inQuart(float t) { return pinned(t, [](float t) { return t * t * t * t; }); }
float outQuart(float t) { return pinned(t, [](float t) { return 1.0f - std::pow(1.0f - t, 4.0f); }); }
float inOutQuart(float t) {
  return pinned(t, [](float t) { return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) * 0.5f; });
}

float inQuint(float t) { return pinned(t, [](float t) { return t * t * t * t * t; }); }
float outQuint(float t) { return pinned(t, [](float t) { return 1.0f - std::pow(1.0f - t, 5.0f); }); }
float inOutQuint(float t) {
  return pinned(t, [](float t) {
    return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) * 0.5f;
  });
}

float inExpo(float t) { return pinned(t, [](float t) { return std::pow(2.0f, 10.0f * t - 10.0f); }); }
float outExpo(float t) { return pinned(t, [](float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }); }
float inOutExpo(float t) {
  return pinned(t, [](float t) {
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
  });
}

// Pinning keeps t below 1, so the square root never gets a negative argument.
float inCirc(float t) { return pinned(t, [](float t) { return 1.0f - std::sqrt(1.0f - t * t); }); }
float outCirc(float t) { return pinned(t, [](float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }); }
float inOutCirc(float t) {
  return pinned(t, [](float t) {
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                    : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) * 0.5f;
  });
}

// The squared term wins early on, so the curve dips to about -0.1 near t = 0.42 before rising.
float inBack(float t) { return pinned(t, [](float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }); }
float outBack(float t) {
  return pinned(t, [](float t) {
    // Measured back from the end, u runs from -1 to 0, which mirrors inBack and peaks at about
    // 1.1.
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
  });
}
float inOutBack(float t) {
  return pinned(t, [](float t) {
    if (t < 0.5f) return (std::pow(2.0f * t, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) * 0.5f;
    return (std::pow(2.0f * t - 2.0f, 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) + 2.0f) * 0.5f;
  });
}

float inElastic(float t) {
  return pinned(t, [](float t) { return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic); });
}
// The shift of 0.75 makes the sine -1 at t = 0, so the curve starts from 0. It first crosses 1 at
// t = 0.075, then swings around it with shrinking width.
float outElastic(float t) {
  return pinned(t, [](float t) { return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f; });
}
float inOutElastic(float t) {
  return pinned(t, [](float t) {
    // With the shift of 11.125 the sine is -1 at t = 0.5, so both halves give 0.5 there.
    if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) * 0.5f;
    return (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) * 0.5f + 1.0f;
  });
}

float inBounce(float t) { return pinned(t, [](float t) { return 1.0f - bounceOut(1.0f - t); }); }
float outBounce(float t) { return pinned(t, bounceOut); }
// Bounces at both ends: t = 0.25 gives (1 - bounceOut(0.5)) * 0.5, about 0.117.
float inOutBounce(float t) {
  return pinned(t, [](float t) {
    return t < 0.5f ? (1.0f - bounceOut(1.0f - 2.0f * t)) * 0.5f : (1.0f + bounceOut(2.0f * t - 1.0f)) * 0.5f;
  });
}

}  // namespace easing
}  // namespace engine
