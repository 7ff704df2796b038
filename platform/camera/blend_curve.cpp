/*
 * Looks curve names up in a small table and turns blend progress into a weight with a plain
 * polynomial for each curve.
 */
#include "platform/camera/blend_curve.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, BlendCurve>, 5> kNames{{
    {"Cut", BlendCurve::Cut},
    {"Linear", BlendCurve::Linear},
    {"EaseIn", BlendCurve::EaseIn},
    {"EaseOut", BlendCurve::EaseOut},
    {"EaseInOut", BlendCurve::EaseInOut},
}};

}  // namespace

std::optional<BlendCurve> parseBlendCurve(std::string_view name) {
  for (const auto& [text, curve] : kNames)
    if (text == name) return curve;
  return std::nullopt;
}

// At progress 0.25, Linear gives 0.25, EaseIn 0.0625, EaseOut 0.4375 and EaseInOut about 0.156.
// Cut gives 1 even at progress 0.
float evaluateBlendCurve(BlendCurve curve, float progress) {
  const float t = std::clamp(progress, 0.0f, 1.0f);
  switch (curve) {
    case BlendCurve::Cut: return 1.0f;
    case BlendCurve::Linear: return t;
    case BlendCurve::EaseIn: return t * t;
    case BlendCurve::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
    case BlendCurve::EaseInOut: return t * t * (3.0f - 2.0f * t);
  }
  return t;
}

}  // namespace engine
