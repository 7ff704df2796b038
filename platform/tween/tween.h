#pragma once
// Tween and Sequence: light, copyable handles to a pooled tween or sequence of a TweenEngine, with
// fluent setters:  tweens.to(target, kLocalPosition, glm::vec3(0, 1, 0), 0.3f).ease(Ease::OutBack)
//                        .delay(0.1f).onComplete([this] { ... });
// A handle is an index and a generation: once its tween has completed or been killed (and its slot
// recycled) the handle reads as dead (isActive() false) and every call on it does nothing.
//
// Sections: callbacks and loop types; TweenControl (what tweens and sequences share); Tween;
// Sequence.
#include <cstdint>

#include "platform/tween/ease.h"
#include "platform/tween/inline_function.h"
#include "platform/tween/property.h"

namespace engine {

class TweenEngine;
namespace tween_detail {
struct Node;
}

// Callbacks are stored inline in the pooled record (see inline_function.h for the size limit).
using TweenAction = InlineFunction<void()>;
using TweenValueAction = InlineFunction<void(float)>;

// Restart: every loop runs from the start to the end. Yoyo: every other loop runs backwards in time
// (so with an ease, the way back is the way out played in reverse).
enum class LoopType : std::uint8_t { Restart, Yoyo };

template <class Self>
class TweenControl {
 public:
  // False for a default handle and once the tween has completed or been killed.
  bool isActive() const;
  explicit operator bool() const { return isActive(); }

  // Easing of each loop. Tweens default to the engine's default ease (OutQuad unless changed),
  // shakes and sequences to Linear.
  Self& ease(Ease ease);
  Self& ease(EaseFunction function);
  // Seconds to wait before the first loop (once, not per loop). Inside a sequence the delay is part
  // of the tween's place on the timeline, so set it before adding the tween.
  Self& delay(float seconds);
  // Total number of loops (1 = play once); -1 loops without end. Not inside sequences.
  Self& loops(int count, LoopType type = LoopType::Restart);
  // Integer tag for kill / isTweening / pause / play by id (several tweens may share one).
  Self& id(int id);
  Self& timeScale(float scale);
  // Advance with the engine's unscaled frame time instead of the scaled one ("independent update").
  Self& unscaled(bool on = true);
  // Safe mode also stops this tween quietly once `object` is no longer alive.
  Self& link(ObjectId object);
  // onStart: once, when the first loop begins (after the delay). onUpdate: after every frame in which
  // the value was written. onComplete: once, when the last loop ends (never for endless loops unless
  // completed by hand, never after a kill or a quiet stop).
  Self& onStart(TweenAction action);
  Self& onUpdate(TweenAction action);
  Self& onComplete(TweenAction action);

  // Stops the tween where it is (nothing more is written, no completion); with `complete` it first
  // jumps to the end and runs onComplete. Nested tweens are controlled through their sequence.
  void kill(bool complete = false);
  // Jumps to the end (the end of the first loop for endless loops) and runs onComplete.
  void complete();
  void pause();
  void play();
  bool isPlaying() const;

  // One loop, or all loops with the delay excluded (infinity for endless loops). 0 when dead.
  float duration(bool includeLoops = true) const;
  // Time played since the delay ended.
  float elapsed() const;

  TweenEngine* engine() const { return engine_; }
  // A number that names this tween while it lives (0 for a dead handle); see Tween::fromUniqueId.
  std::uint64_t uniqueId() const;
  friend bool operator==(const TweenControl& a, const TweenControl& b) {
    return a.engine_ == b.engine_ && a.index_ == b.index_ && a.generation_ == b.generation_;
  }

 protected:
  TweenControl() = default;
  TweenControl(TweenEngine* engine, std::uint32_t index, std::uint32_t generation)
      : engine_(engine), index_(index), generation_(generation) {}
  Self& self() { return static_cast<Self&>(*this); }
  tween_detail::Node* live() const;  // the record, or nullptr once dead

  TweenEngine* engine_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;

  friend class TweenEngine;
  friend class Sequence;
};

class Tween : public TweenControl<Tween> {
 public:
  Tween() = default;
  // The handle named by uniqueId(); a dead handle if that tween is gone.
  static Tween fromUniqueId(TweenEngine& engine, std::uint64_t id);

  // The end value is start + the given end (quaternions: start × given rotation), taken at start.
  Tween& relative(bool on = true);
  // Start from this value instead of the current one; it is written at once.
  Tween& from(float value) { return fromPacked(packValue(value)); }
  Tween& from(glm::vec2 value) { return fromPacked(packValue(value)); }
  Tween& from(glm::vec3 value) { return fromPacked(packValue(value)); }
  Tween& from(glm::vec4 value) { return fromPacked(packValue(value)); }
  Tween& from(glm::quat value) { return fromPacked(packValue(value)); }
  Tween& fromPacked(glm::vec4 value);
  // From mode: the given end value becomes the start (written at once) and the current value the
  // end. Call relative() first if the given value is an offset from the current one.
  Tween& fromTarget();
  // Round every written value to whole numbers.
  Tween& snapping(bool on = true);

 private:
  using TweenControl::TweenControl;
  friend class TweenEngine;
};

// A timeline of tweens, nested sequences and callbacks, driven as one tween. Build it before it
// first updates; a tween added to it must not have started, and is then played only by it.
class Sequence : public TweenControl<Sequence> {
 public:
  Sequence() = default;

  // At the current end of the timeline.
  Sequence& append(const Tween& tween);
  Sequence& append(const Sequence& sequence);
  // At the start time of the last tween or callback added (by append, join, insert or a callback).
  Sequence& join(const Tween& tween);
  Sequence& join(const Sequence& sequence);
  // At an absolute time on the timeline (the timeline grows to hold it).
  Sequence& insert(float atSeconds, const Tween& tween);
  Sequence& insert(float atSeconds, const Sequence& sequence);
  Sequence& appendInterval(float seconds);
  // Moves everything already added later by `seconds`.
  Sequence& prependInterval(float seconds);
  Sequence& appendCallback(TweenAction action);
  Sequence& insertCallback(float atSeconds, TweenAction action);

 private:
  using TweenControl::TweenControl;
  friend class TweenEngine;
};

extern template class TweenControl<Tween>;
extern template class TweenControl<Sequence>;

}  // namespace engine
