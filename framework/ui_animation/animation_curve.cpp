/*
 * Evaluate settles times at or beyond the end keys directly, then scans for the two keys around
 * the time and blends their values and slopes.
 */
#include "framework/ui_animation/animation_curve.h"

#include "platform/core/reflect/type_builder.h"

namespace Quorvane {

void CurveKey::Reflect(engine::TypeBuilder<CurveKey>& t) {
  t.field("time", &CurveKey::time)
      .field("value", &CurveKey::value)
      .field("inTangent", &CurveKey::inTangent)
      .field("outTangent", &CurveKey::outTangent);
}

void AnimationCurve::Reflect(engine::TypeBuilder<AnimationCurve>& t) { t.field("keys", &AnimationCurve::keys); }

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return time;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The time lies before the last key here, so the scan stops there at the latest and needs no
  // bounds test.
  std::size_t next = 1;
  while (keys[next].time < time) ++next;
  const CurveKey& a = keys[next - 1];
  const CurveKey& b = keys[next];
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per unit of time, hence the factor span. Keys (0, 0) and (2, 1) with flat slopes
  // give 0.15625 at time 0.5, where s = 0.25.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

}  // namespace Quorvane
