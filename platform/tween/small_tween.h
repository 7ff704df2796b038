#pragma once
// SmallTween: the "second, small tweening facility" that a few screen animations use. A thin API
// over the same TweenEngine with its own naming: eases called linear, easeOutBack ...; loops as
// ping-pong round trips (setLoopPingPong(6) plays 6 times there and back, 12 legs) or clamp
// restarts; tweens cancelled by the unique id each one is given.
//
// Its default ease is linear (not the main API's OutQuad).
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/tween/tween.h"

namespace engine {

class TweenEngine;

enum class SmallEase : std::uint8_t {
  linear,
  easeInSine, easeOutSine, easeInOutSine,
  easeInQuad, easeOutQuad, easeInOutQuad,
  easeInCubic, easeOutCubic, easeInOutCubic,
  easeInQuart, easeOutQuart, easeInOutQuart,
  easeInQuint, easeOutQuint, easeInOutQuint,
  easeInExpo, easeOutExpo, easeInOutExpo,
  easeInCirc, easeOutCirc, easeInOutCirc,
  easeInBack, easeOutBack, easeInOutBack,
  easeInElastic, easeOutElastic, easeInOutElastic,
  easeInBounce, easeOutBounce, easeInOutBounce,
};

// The same curve under the main API's name (the two enumerations run in the same order).
inline Ease toEase(SmallEase ease) { return static_cast<Ease>(ease); }
// Reads "easeOutBack" or "linear" (case-insensitive); unknown names read as nothing.
std::optional<SmallEase> parseSmallEase(std::string_view name);

// A running small tween, set up in the fluent style: value(...).setEase(...).setLoopPingPong(2).
class SmallTweenDescr {
 public:
  SmallTweenDescr() = default;
  explicit SmallTweenDescr(Tween tween) : tween_(tween) {}

  SmallTweenDescr& setEase(SmallEase ease);
  SmallTweenDescr& setDelay(float seconds);
  // `roundTrips` times there and back; -1 without end.
  SmallTweenDescr& setLoopPingPong(int roundTrips = -1);
  // `count` runs from the start; -1 without end.
  SmallTweenDescr& setLoopClamp(int count = -1);
  SmallTweenDescr& setFrom(float value);
  SmallTweenDescr& setFrom(glm::vec3 value);
  SmallTweenDescr& setOnComplete(TweenAction action);
  SmallTweenDescr& setIgnoreTimeScale(bool on = true);

  // Unique while the tween lives; 0 for none.
  std::uint64_t id() const;
  bool isTweening() const { return tween_.isActive(); }
  Tween tween() const { return tween_; }

 private:
  Tween tween_;
};

class SmallTween {
 public:
  explicit SmallTween(TweenEngine& engine) : engine_(&engine) {}

  // A float from `from` to `to` over `time`, handed to `onUpdate` every frame.
  SmallTweenDescr value(float from, float to, float time, TweenValueAction onUpdate);
  // Any property to `to` over `time` (rotations about z and scales of the screen animations).
  SmallTweenDescr to(TweenTarget target, const Property& property, glm::vec4 to, float time);
  template <class T>
  SmallTweenDescr to(TweenTarget target, const Property& property, const T& to, float time) {
    return this->to(target, property, packValue(to), time);
  }
  SmallTweenDescr delayedCall(float delay, TweenAction action);

  // Stops the tween with this unique id where it is; an unknown id does nothing.
  void cancel(std::uint64_t id);
  bool isTweening(std::uint64_t id) const;

 private:
  TweenEngine* engine_;
};

}  // namespace engine
