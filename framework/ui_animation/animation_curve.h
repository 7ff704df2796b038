#pragma once
// AnimationCurve: an easing shape given as data, a list of keys (time, value, in and out slopes)
// joined by cubic Hermite segments. Before the first key it holds the first value, after the last
// key the last value. A curve without keys is the straight line value = time, so an unset curve
// animates linearly instead of freezing at zero.
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quorvane {

struct CurveKey {
  static constexpr const char* TypeName = "CurveKey";
  static void Reflect(engine::TypeBuilder<CurveKey>& t);

  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

struct AnimationCurve {
  static constexpr const char* TypeName = "AnimationCurve";
  static void Reflect(engine::TypeBuilder<AnimationCurve>& t);

  // Keys in rising time order (data gives them so; they are not sorted here).
  std::vector<CurveKey> keys;

  float Evaluate(float time) const;
};

}  // namespace Quorvane
