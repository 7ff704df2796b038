/*
 * Implements the handles through which callers set up and control tweens and sequences. A handle
 * holds an engine, a slot index and a generation, and each call looks its node up again, so calls
 * on a finished or empty handle do nothing or return zero. Setters write straight into the node;
 * stopping, immediate writes and sequence membership go through the engine. Several settings are
 * closed once the node has started or joined a sequence, so set a tween up first and add it last.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <limits>

#include "platform/tween/node.h"
#include "platform/tween/tween_engine.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::kNil;
using tween_detail::Node;

// ---- TweenControl -----------------------------------------------------------------------------

template <class Self>
tween_detail::Node* TweenControl<Self>::live() const {
  // The generation tells this tween from a later one that reuses the same slot; the index alone
  // could reach a stranger's node.
  return engine_ ? engine_->resolve(index_, generation_) : nullptr;
}

template <class Self>
bool TweenControl<Self>::isActive() const {
  return live() != nullptr;
}

template <class Self>
Self& TweenControl<Self>::ease(Ease e) {
  return ease(easeFunction(e));
}

template <class Self>
Self& TweenControl<Self>::ease(EaseFunction function) {
  Node* n = live();
  if (!n) return self();
  // A null function becomes linear, so this call never leaves the node without a curve to
  // evaluate.
  n->ease = function ? function : easing::linear;
  return self();
}

template <class Self>
Self& TweenControl<Self>::delay(float seconds) {
  Node* n = live();
  if (!n) return self();
  if (n->parent != kNil || n->started) {
    engine_->warn("[Tween] delay() after the tween started or joined a sequence is ignored");
    return self();
  }
  // Both the full delay and the part still to wait are set, so a repeated call before the start
  // begins the wait again. Negative delays become 0.
  n->delay = n->delayLeft = std::max(seconds, 0.0f);
  return self();
}

template <class Self>
Self& TweenControl<Self>::loops(int count, LoopType type) {
  Node* n = live();
  if (!n) return self();
  if (n->parent != kNil) {
    engine_->warn("[Tween] loops() on a tween inside a sequence is ignored");
    return self();
  }
  // Any negative count is stored as -1, meaning endless, and 0 becomes 1: loops(-5) never ends,
  // loops(0) plays once.
  n->loops = count < 0 ? -1 : std::max(count, 1);
  n->loopType = type;
  return self();
}

template <class Self>
Self& TweenControl<Self>::id(int id) {
  Node* n = live();
  if (!n) return self();
  n->id = id;
  // A separate flag is needed because every int, 0 included, is a valid id.
  n->hasId = true;
  return self();
}

template <class Self>
Self& TweenControl<Self>::timeScale(float scale) {
  Node* n = live();
  if (!n) return self();
  // Clamped at 0, so a scale can freeze a tween but not run it backwards.
  n->timeScale = std::max(scale, 0.0f);
  return self();
}

template <class Self>
Self& TweenControl<Self>::unscaled(bool on) {
  Node* n = live();
  if (!n) return self();
  n->unscaled = on;
  return self();
}

template <class Self>
Self& TweenControl<Self>::link(ObjectId object) {
  Node* n = live();
  if (!n) return self();
  n->link = object;
  return self();
}

template <class Self>
Self& TweenControl<Self>::onStart(TweenAction action) {
  Node* n = live();
  if (!n) return self();
  n->onStart = std::move(action);
  return self();
}

template <class Self>
Self& TweenControl<Self>::onUpdate(TweenAction action) {
  Node* n = live();
  if (!n) return self();
  n->onUpdate = std::move(action);
  // This flag mirrors whether a callback is set and must change together with it; passing an empty
  // action clears both.
  n->hasOnUpdate = bool(n->onUpdate);
  return self();
}

template <class Self>
Self& TweenControl<Self>::onComplete(TweenAction action) {
  Node* n = live();
  if (!n) return self();
  if (n->kind == Kind::Callback) return self();  // a delayed call's action is its completion
  n->onComplete = std::move(action);
  return self();
}

template <class Self>
void TweenControl<Self>::kill(bool complete) {
  Node* n = live();
  if (!n) return;
  // Only root nodes can be stopped alone. A child is refused and keeps running, and complete()
  // meets the same refusal because it comes through here.
  if (n->parent != kNil) {
    engine_->warn("[Tween] a tween inside a sequence is killed through its sequence");
    return;
  }
  if (complete) engine_->completeRoot(index_);
  else engine_->killNode(index_);
}

template <class Self>
void TweenControl<Self>::complete() {
  kill(true);
}

template <class Self>
void TweenControl<Self>::pause() {
  Node* n = live();
  if (!n) return;
  n->paused = true;
}

template <class Self>
void TweenControl<Self>::play() {
  Node* n = live();
  if (!n) return;
  n->paused = false;
}

template <class Self>
bool TweenControl<Self>::isPlaying() const {
  Node* n = live();
  if (!n) return false;
  // Reports only the pause flag, so a tween still waiting out its delay counts as playing.
  return !n->paused;
}

template <class Self>
float TweenControl<Self>::duration(bool includeLoops) const {
  Node* n = live();
  if (!n) return 0.0f;
  return includeLoops ? n->fullDuration() : n->duration;
}

template <class Self>
float TweenControl<Self>::elapsed() const {
  Node* n = live();
  if (!n) return 0.0f;
  // A child's time comes from its position within the sequence, held at 0 or above; a root uses
  // its own elapsed time.
  return n->parent != kNil ? std::max(n->position, 0.0f) : n->elapsed;
}

template <class Self>
std::uint64_t TweenControl<Self>::uniqueId() const {
  if (!live()) return 0;
  // The index is stored plus one so that slot 0 with generation 0 does not yield 0, the value for
  // none. Generation 3 and index 0 give 3 * 2^32 + 1 = 12884901889.
  return (std::uint64_t(generation_) << 32) | (std::uint64_t(index_) + 1);
}

// The member bodies exist only in this file, so other files link against these two instantiations;
// a new handle type needs its own line here.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

// ---- Tween ------------------------------------------------------------------------------------

Tween Tween::fromUniqueId(TweenEngine& engine, std::uint64_t id) {
  const std::uint32_t low = std::uint32_t(id & 0xFFFFFFFFu);
  // uniqueId() never produces a zero low half, and subtracting 1 from it would wrap round to the
  // largest index.
  if (low == 0) return Tween();
  const Tween t(&engine, low - 1, std::uint32_t(id >> 32));
  return t.isActive() ? t : Tween();
}

Tween& Tween::relative(bool on) {
  Node* n = live();
  if (!n) return *this;
  if (!n->started) n->relative = on;
  return *this;
}

Tween& Tween::fromPacked(glm::vec4 value) {
  Node* n = live();
  if (!n) return *this;
  if (n->started || n->kind == Kind::Callback) return *this;
  n->from = value;
  // Slerp works on unit quaternions, so a start value of another length is normalised first.
  if (n->kind == Kind::Slerp) n->from = glm::normalize(n->from);
  n->hasFrom = true;
  // The start value is written at once, so the object does not show its old value while a delay
  // runs.
  engine_->writeNow(*n, n->from);
  return *this;
}

// Swaps the ends: the given end value becomes the start, and the value read now becomes the end.
// With a current value of 2 and an end of 5 it runs from 5 to 2; if relative, from 2 + 5 = 7 to 2.
Tween& Tween::fromTarget() {
  Node* n = live();
  if (!n) return *this;
  if (n->started || !n->property.get || n->kind == Kind::Shake || n->kind == Kind::Value) return *this;
  // The getter dereferences the raw object pointer, so the owner has to be checked first.
  if (!engine_->targetsAlive(*n)) return *this;
  glm::vec4 current = n->property.get(n->object);
  for (int i = n->property.width; i < 4; ++i) current[i] = 0.0f;
  glm::vec4 start = n->to;
  if (n->relative) {
    // Rotations are combined by multiplying quaternions; adding their components would not give a
    // rotation offset.
    if (n->kind == Kind::Slerp) start = packValue(unpackValue<glm::quat>(current) * unpackValue<glm::quat>(n->to));
    else start = current + n->to;
  }
  // Both ends are absolute from here on, so the offset must not be applied a second time.
  n->relative = false;
  n->from = start;
  n->to = current;
  n->hasFrom = true;
  engine_->writeNow(*n, n->from);
  return *this;
}

Tween& Tween::snapping(bool on) {
  Node* n = live();
  if (!n) return *this;
  n->snapping = on;
  return *this;
}

// ---- Sequence ---------------------------------------------------------------------------------

Sequence& Sequence::append(const Tween& tween) {
  Node* n = live();
  if (!n) return *this;
  // An index means something only within its own engine, so a handle from another engine is
  // ignored. Passing the current duration places the tween at the end.
  if (tween.engine_ == engine_) engine_->addToSequence(index_, tween.index_, tween.generation_, n->duration);
  return *this;
}

Sequence& Sequence::append(const Sequence& sequence) {
  Node* n = live();
  if (!n) return *this;
  if (sequence.engine_ == engine_) engine_->addToSequence(index_, sequence.index_, sequence.generation_, n->duration);
  return *this;
}

Sequence& Sequence::join(const Tween& tween) {
  Node* n = live();
  if (!n) return *this;
  // Starts at lastInsert instead of the end, so the tween runs alongside the one placed there.
  if (tween.engine_ == engine_) engine_->addToSequence(index_, tween.index_, tween.generation_, n->lastInsert);
  return *this;
}

Sequence& Sequence::join(const Sequence& sequence) {
  Node* n = live();
  if (!n) return *this;
  if (sequence.engine_ == engine_) engine_->addToSequence(index_, sequence.index_, sequence.generation_, n->lastInsert);
  return *this;
}

Sequence& Sequence::insert(float atSeconds, const Tween& tween) {
  Node* n = live();
  if (!n) return *this;
  if (tween.engine_ == engine_) engine_->addToSequence(index_, tween.index_, tween.generation_, atSeconds);
  return *this;
}

Sequence& Sequence::insert(float atSeconds, const Sequence& sequence) {
  Node* n = live();
  if (!n) return *this;
  if (sequence.engine_ == engine_) engine_->addToSequence(index_, sequence.index_, sequence.generation_, atSeconds);
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  Node* n = live();
  if (!n) return *this;
  if (n->started || n->parent != kNil) return *this;
  // Only the length grows: a 2 second sequence plus 0.5 makes the next append start at 2.5.
  // lastInsert is unchanged, so a join() after the interval still lines up with the earlier tween,
  // not with the gap's end.
  n->duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
  Node* n = live();
  if (!n) return *this;
  if (n->started || n->parent != kNil) return *this;
  const float shift = std::max(seconds, 0.0f);
  // Children hold start times relative to the sequence, so each one moves. With a shift of 0.5,
  // starts 0 and 1 become 0.5 and 1.5; lastInsert moves equally so that join() stays aligned.
  for (std::uint32_t c = n->firstChild; c != kNil; c = engine_->node(c).next) engine_->node(c).start += shift;
  n->duration += shift;
  n->lastInsert += shift;
  return *this;
}

Sequence& Sequence::appendCallback(TweenAction action) {
  Node* n = live();
  if (!n) return *this;
  return insertCallback(n->duration, std::move(action));
}

Sequence& Sequence::insertCallback(float atSeconds, TweenAction action) {
  Node* n = live();
  if (!n) return *this;
  // Checked before allocating, so that a refused callback does not leave behind a node belonging
  // to no sequence.
  if (n->started || n->parent != kNil) {
    engine_->warn("[Tween] a sequence cannot change once it has started or been nested");
    return *this;
  }
  const std::uint32_t index = engine_->allocate(TweenEngine::PoolKind::Tweens, false);
  Node& c = engine_->node(index);
  c.kind = Kind::Callback;
  c.ease = easing::linear;
  c.onComplete = std::move(action);
  // The callback is placed like any other child, by index and generation; its action sits in
  // onComplete.
  engine_->addToSequence(index_, index, c.generation, atSeconds);
  return *this;
}

}  // namespace engine
