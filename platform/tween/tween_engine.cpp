/*
 * Runs pooled tweens and timelines from a per-frame update. Builders take a record from a chunked
 * pool and list it as a root; adding it to a sequence hands it to that parent. Each update turns
 * elapsed time into a position, which gotoNode applies to a leaf or passes down through a sequence
 * to its children. Kills and dead targets raise the shared halted_ flag, which the nested calls
 * check so that they unwind before touching the node again. Killed records stay in place until
 * compact() runs at the end of an update.
 */
#include "platform/tween/tween_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

#include "platform/tween/node.h"

// Sections: node basics; pools; set-up; builders; the frame; positions (leaves, sequences);
// kill and complete; control by id; statistics.

namespace engine {
namespace tween_detail {

// Excludes the delay. Infinity for endless loops lets callers compare a position with the end
// without a special case, since no finite position reaches it.
float Node::fullDuration() const {
  if (!isFinite()) return std::numeric_limits<float>::infinity();
  return duration * float(loops);
}

}  // namespace tween_detail

using tween_detail::Kind;
using tween_detail::kNil;

namespace {

// Zeroes the components past the property's width, so stray values there cannot leak into the
// interpolated result.
glm::vec4 masked(glm::vec4 v, std::uint8_t width) {
  for (int i = width; i < 4; ++i) v[i] = 0.0f;
  return v;
}

glm::vec4 quatMultiply(const glm::vec4& a, const glm::vec4& b) {
  const glm::quat q = unpackValue<glm::quat>(a) * unpackValue<glm::quat>(b);
  return packValue(q);
}

// Advances the caller's state and mixes it into 32 bits, so successive shakes get different seeds,
// in a sequence fixed by the starting state.
std::uint32_t nextSeed(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return std::uint32_t((z ^ (z >> 31)) >> 16);
}

}  // namespace

// ---- pools ------------------------------------------------------------------------------------

TweenEngine::TweenEngine() : defaultEaseFunction_(easeFunction(Ease::OutQuad)), currentRoot_(kNil) {
  // An empty free list needs kNil, because 0 is a valid record index.
  pools_[0].freeHead = kNil;
  pools_[1].freeHead = kNil;
}

// Room for kChunkSize records, each made when first handed out: room asked for and never used is
// never written, so it takes address space but no memory.
struct TweenEngine::Chunk {
  // Plain operator new guarantees no more than the default alignment, so a more strictly aligned
  // Node would need another allocation.
  static_assert(alignof(Node) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  Chunk() : nodes(static_cast<Node*>(::operator new(sizeof(Node) * kChunkSize))) {}
  ~Chunk() {
    // The memory is raw beyond the first `made` records, so destruction must stop there.
    std::destroy_n(nodes, made);
    ::operator delete(nodes);
  }
  // A copy would destroy the same records and free the same block twice.
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;

  Node* nodes;
  std::uint32_t made = 0;  // records made, from the first
};

TweenEngine::~TweenEngine() = default;

// The high bits of an index pick the chunk and the low bits the record in it. Chunks stay put when
// the pool grows, so a Node& held across a callback remains valid even if that callback creates
// tweens.
TweenEngine::Node& TweenEngine::node(std::uint32_t index) const {
  return chunks_[index >> kChunkShift]->nodes[index & (kChunkSize - 1)];
}

// The first test rejects indices outside the chunks or past the records made so far, before any
// node is read. The generation test then rejects a handle whose record has been killed, even if
// the slot is in use again.
TweenEngine::Node* TweenEngine::resolve(std::uint32_t index, std::uint32_t generation) const {
  if ((index >> kChunkShift) >= chunks_.size() || (index & (kChunkSize - 1)) >= chunks_[index >> kChunkShift]->made)
    return nullptr;
  Node& n = node(index);
  if (n.generation != generation || n.kind == Kind::Free || n.killed) return nullptr;
  return &n;
}

// Rounds up to whole chunks, so a count of 1 still adds kChunkSize records. Both pools share
// chunks_, and each pool keeps the list of chunk numbers that belong to it.
void TweenEngine::grow(PoolKind kind, int count) {
  Pool& pool = pools_[int(kind)];
  const int chunks = (count + int(kChunkSize) - 1) / int(kChunkSize);
  for (int c = 0; c < chunks; ++c) {
    pool.chunks.push_back(std::uint32_t(chunks_.size()));
    chunks_.push_back(std::make_unique<Chunk>());
    pool.capacity += int(kChunkSize);
  }
  // Room for every record of both pools to be a root, so listing one does not have to reallocate.
  const std::size_t total = std::size_t(pools_[0].capacity + pools_[1].capacity);
  if (active_.capacity() < total) active_.reserve(total);
}

std::uint32_t TweenEngine::allocate(PoolKind kind, bool root) {
  Pool& pool = pools_[int(kind)];
  // Records given back first, then the lowest never handed out (made now), then more room.
  if (pool.freeHead == kNil) {
    if (pool.handedOut == pool.chunks.size() * kChunkSize) {
      // The first growth of an empty pool is ordinary set-up and is neither counted nor warned
      // about.
      if (pool.capacity > 0) {
        ++growths_;
        warn(kind == PoolKind::Tweens ? "[Tween] tween pool full: growing past its capacity"
                                      : "[Tween] sequence pool full: growing past its capacity");
      }
      // Grows by half the present capacity but by at least one chunk, so repeated growth becomes
      // rarer as the pool gets larger.
      grow(kind, std::max(int(kChunkSize), pool.capacity / 2));
    }
    // Chunks fill in the order they were added, so the count handed out so far also tells which
    // chunk holds the next unmade record.
    const std::uint32_t chunkIndex = pool.chunks[pool.handedOut >> kChunkShift];
    Chunk& chunk = *chunks_[chunkIndex];
    Node* made = new (&chunk.nodes[chunk.made]) Node{};
    made->pool = std::uint8_t(kind);
    made->nextFree = kNil;
    // The new record goes onto the free list, so the code below takes new and recycled records in
    // the same way.
    pool.freeHead = (chunkIndex << kChunkShift) | chunk.made;
    ++chunk.made;
    ++pool.handedOut;
  }
  const std::uint32_t index = pool.freeHead;
  Node& n = node(index);
  pool.freeHead = n.nextFree;
  n.nextFree = kNil;
  pool.peak = std::max(pool.peak, ++pool.live);
  if (root) active_.push_back(index);
  return index;
}

// Gives a node and its children back to their pools, children first. Each `next` link is read
// before the child is released, because the release resets the record.
void TweenEngine::releaseTree(std::uint32_t index) {
  Node& n = node(index);
  if (n.kind == Kind::Free) return;
  for (std::uint32_t c = n.firstChild; c != kNil;) {
    const std::uint32_t next = node(c).next;
    releaseTree(c);
    c = next;
  }
  // The generation outlives the reset. Starting again from the default could make an old handle
  // match the slot's next user.
  const std::uint32_t generation = n.generation;
  const std::uint8_t poolIndex = n.pool;
  n.onStart.reset();
  n.onUpdate.reset();
  n.onComplete.reset();
  n.onValue.reset();
  n = Node{};
  n.generation = generation;
  n.pool = poolIndex;
  Pool& pool = pools_[poolIndex];
  n.nextFree = pool.freeHead;
  pool.freeHead = index;
  --pool.live;
}

// ---- set-up -----------------------------------------------------------------------------------

void TweenEngine::setCapacity(int tweens, int sequences) {
  // Capacity only goes up: a request at or below the present size does nothing, and a larger one
  // is rounded up to whole chunks.
  const int moreTweens = tweens - pools_[0].capacity;
  const int moreSequences = sequences - pools_[1].capacity;
  if (moreTweens > 0) grow(PoolKind::Tweens, moreTweens);
  if (moreSequences > 0) grow(PoolKind::Sequences, moreSequences);
}

void TweenEngine::setLivenessCheck(LivenessCheck check) {
  // Setting one form of the check clears the other, so at most one is installed at a time.
  liveness_ = check;
  livenessWithContext_ = nullptr;
  livenessContext_ = nullptr;
}

void TweenEngine::setLivenessCheck(LivenessCheckWithContext check, void* context) {
  liveness_ = nullptr;
  livenessWithContext_ = check;
  livenessContext_ = context;
}

void TweenEngine::setDefaultEase(Ease ease) {
  defaultEase_ = ease;
  defaultEaseFunction_ = easeFunction(ease);
}

bool TweenEngine::isAlive(ObjectId id) const {
  // An empty id counts as alive, so tweens without an owner or link pass the check, as does every
  // id while no check is installed.
  if (id.isNone()) return true;
  if (liveness_) return liveness_(id);
  if (livenessWithContext_) return livenessWithContext_(livenessContext_, id);
  return true;
}

bool TweenEngine::targetsAlive(const Node& n) const {
  return !safeMode_ || (isAlive(n.owner) && isAlive(n.link));
}

void TweenEngine::warn(std::string_view message) const {
  if (warn_) warn_(message);
}

// ---- builders ---------------------------------------------------------------------------------

Tween TweenEngine::makeTween(std::uint32_t index) { return Tween(this, index, node(index).generation); }

// Common base of the leaf builders: it makes a root of kind Lerp, which callers then retype. The
// start value is not read here but in startNode, so changes to the property before the first step
// or during a delay are picked up.
std::uint32_t TweenEngine::makeLeaf(TweenTarget target, const Property& property, glm::vec4 end, float duration) {
  const std::uint32_t index = allocate(PoolKind::Tweens, true);
  Node& n = node(index);
  n.kind = Kind::Lerp;
  // A negative duration becomes 0, which gotoNode treats as landing at the end at once.
  n.duration = std::max(duration, 0.0f);
  n.ease = defaultEaseFunction_;
  n.object = target.object;
  n.owner = target.owner;
  n.property = property;
  n.to = masked(end, property.width);
  return index;
}

Tween TweenEngine::to(TweenTarget target, const Property& property, glm::vec4 end, float duration) {
  return makeTween(makeLeaf(target, property, end, duration));
}

Tween TweenEngine::rotate(TweenTarget target, const Property& quaternion, glm::quat end, float duration) {
  const std::uint32_t index = makeLeaf(target, quaternion, packValue(glm::normalize(end)), duration);
  node(index).kind = Kind::Slerp;
  return makeTween(index);
}

Tween TweenEngine::jump(TweenTarget target, const Property& position, glm::vec3 end, float power, int jumps,
                        float duration) {
  const std::uint32_t index = makeLeaf(target, position, packValue(end), duration);
  Node& n = node(index);
  n.kind = Kind::Jump;
  n.jumpPower = power;
  n.steps = std::max(jumps, 1);
  return makeTween(index);
}

Tween TweenEngine::shake(TweenTarget target, const Property& property, float duration, const ShakeOptions& options) {
  const std::uint32_t index = makeLeaf(target, property, glm::vec4(0.0f), duration);
  Node& n = node(index);
  n.kind = Kind::Shake;
  n.ease = easing::linear;
  n.shake = options;
  // Uses the clamped n.duration rather than the argument, so a negative duration does not reach
  // the step count.
  n.steps = shapes::shakeSteps(n.duration, options.vibrato);
  n.seed = nextSeed(seed_);
  return makeTween(index);
}

Tween TweenEngine::value(float from, float to, float duration, TweenValueAction onValue) {
  // With no object there is no property to write; the result reaches the caller through onValue
  // alone.
  const std::uint32_t index = makeLeaf(TweenTarget{}, Property{}, glm::vec4(to, 0, 0, 0), duration);
  Node& n = node(index);
  n.kind = Kind::Value;
  n.from = glm::vec4(from, 0, 0, 0);
  // Keeps startNode from replacing `from` with a property read.
  n.hasFrom = true;
  n.onValue = std::move(onValue);
  n.hasOnValue = bool(n.onValue);
  return makeTween(index);
}

Tween TweenEngine::delayedCall(float delay, TweenAction action) {
  // A zero-length node with nothing to write: once the delay has run out it is finished, and
  // finishRoot runs the action as its onComplete. Inside a sequence, renderSequence fires it when
  // the timeline crosses its start.
  const std::uint32_t index = makeLeaf(TweenTarget{}, Property{}, glm::vec4(0.0f), 0.0f);
  Node& n = node(index);
  n.kind = Kind::Callback;
  // delayLeft counts down for a root, while delay keeps the full value that a sequence needs to
  // place the node.
  n.delay = n.delayLeft = std::max(delay, 0.0f);
  n.onComplete = std::move(action);
  return makeTween(index);
}

Sequence TweenEngine::sequence() {
  const std::uint32_t index = allocate(PoolKind::Sequences, true);
  Node& n = node(index);
  n.kind = Kind::Sequence;
  n.ease = easing::linear;
  return Sequence(this, index, n.generation);
}

// Skips the write silently when there is no object or setter, or when safe mode finds the owner or
// link dead.
void TweenEngine::writeNow(Node& n, const glm::vec4& value) {
  if (n.object && n.property.set && targetsAlive(n)) n.property.set(n.object, value);
}

bool TweenEngine::addToSequence(std::uint32_t sequence, std::uint32_t child, std::uint32_t childGeneration, float at) {
  Node& s = node(sequence);
  Node* c = resolve(child, childGeneration);
  if (!c) return false;
  // The duration worked out below is copied into a parent's length when a sequence is nested, so
  // later changes to the child would leave the parent wrong.
  if (s.started || s.parent != kNil) {
    warn("[Tween] a sequence cannot change once it has started or been nested");
    return false;
  }
  if (c->parent != kNil || c->started || child == sequence) {
    warn("[Tween] only a tween that has not started and is in no sequence can be added to a sequence");
    return false;
  }
  for (std::uint32_t up = s.parent; up != kNil; up = node(up).parent)
    if (up == child) return false;
  if (!c->isFinite()) {
    warn("[Tween] endless loops inside a sequence play once");
    // An infinite child would give the sequence an infinite length, and nothing could be appended
    // after it.
    c->loops = 1;
  }
  c->parent = sequence;
  needsCompaction_ = true;  // it leaves the list of roots
  c->start = std::max(at, 0.0f);
  // The countdown is dropped because renderSequence subtracts the child's delay itself; keeping
  // both would wait twice.
  c->delayLeft = 0.0f;
  // Children are linked in the order they were added, which need not be the order of their start
  // times.
  c->prev = s.lastChild;
  c->next = kNil;
  if (s.lastChild != kNil) node(s.lastChild).next = child;
  else s.firstChild = child;
  s.lastChild = child;
  // The timeline stretches to the latest end. A child at 1 s with a 0.5 s delay and two loops of 2
  // s ends at 1 + 0.5 + 4 = 5.5 s.
  s.duration = std::max(s.duration, c->start + c->delay + c->fullDuration());
  s.lastInsert = c->start;
  return true;
}

// ---- the frame --------------------------------------------------------------------------------

void TweenEngine::update(float dt, float unscaledDt) {
  if (inUpdate_) {
    warn("[Tween] update() called from inside a tween callback; ignored");
    return;
  }
  inUpdate_ = true;
  const std::size_t count = active_.size();  // tweens made during this update begin next update
  // Goes by index because callbacks may append to active_ meanwhile. Entries are not removed until
  // compact() below, so the positions hold.
  for (std::size_t i = 0; i < count; ++i) updateRoot(active_[i], dt, unscaledDt);
  inUpdate_ = false;
  currentRoot_ = kNil;
  halted_ = false;
  if (needsCompaction_) compact();
}

bool TweenEngine::isLiveRoot(const Node& n) const {
  return n.kind != Kind::Free && !n.killed && n.parent == kNil;
}

void TweenEngine::updateRoot(std::uint32_t index, float dt, float unscaledDt) {
  Node& n = node(index);
  // Paused roots stop here, so neither their delay nor their elapsed time moves on.
  if (!isLiveRoot(n) || n.paused) return;
  currentRoot_ = index;
  halted_ = false;
  // The owner is checked before every write; here only the link, and the owner while delayed.
  if (safeMode_ && (!isAlive(n.link) || (!n.started && !isAlive(n.owner)))) {
    killNode(index);
    return;
  }
  // The engine's scale and the tween's own multiply, also for tweens on unscaled time.
  float step = (n.unscaled ? unscaledDt : dt) * timeScale_ * n.timeScale;
  if (n.delayLeft > 0.0f) {
    n.delayLeft -= step;
    if (n.delayLeft > 0.0f) return;
    // Time left over after the delay goes into the first loop: with 0.1 s left and a 0.25 s step,
    // delayLeft becomes -0.15 and the tween advances by 0.15 s.
    step = -n.delayLeft;
    n.delayLeft = 0.0f;
  }
  n.elapsed += step;
  gotoNode(index, n.elapsed, true);
  // Set either by a kill from a callback, where the node is already marked, or by a dead target,
  // where it still has to be killed.
  if (halted_) {
    if (!n.killed) killNode(index);  // a target died: stop quietly
    return;
  }
  if (n.completePending) {
    n.completePending = false;
    // With the root still current, completeRoot would postpone the request again instead of
    // carrying it out.
    currentRoot_ = kNil;
    completeRoot(index);
  } else if (n.isFinite() && n.elapsed >= n.fullDuration()) {
    finishRoot(index);
  }
}

void TweenEngine::compact() {
  needsCompaction_ = false;
  std::size_t kept = 0;
  // Packs the surviving roots to the front in their existing order, so the update order does not
  // change. Releasing a killed sequence also frees its children; their own entries, if still
  // listed, are dropped by the first test.
  for (std::uint32_t index : active_) {
    Node& n = node(index);
    if (n.kind == Kind::Free || n.parent != kNil) continue;  // recycled, or now driven by a sequence
    if (n.killed) {
      releaseTree(index);
      continue;
    }
    active_[kept++] = index;
  }
  active_.resize(kept);
}

// ---- positions --------------------------------------------------------------------------------

void TweenEngine::startNode(std::uint32_t index) {
  Node& n = node(index);
  // Set before onStart runs, so the node already counts as started if the callback tries to add it
  // to a sequence.
  n.started = true;
  switch (n.kind) {
    case Kind::Lerp:
    case Kind::Slerp:
    case Kind::Jump:
    case Kind::Shake:
      if (!targetsAlive(n)) {
        halted_ = true;
        return;
      }
      // A property without a getter starts from zero. A value given beforehand is kept.
      if (!n.hasFrom) n.from = n.property.get ? masked(n.property.get(n.object), n.property.width) : glm::vec4(0.0f);
      if (n.kind == Kind::Slerp) {
        // A zero quaternion has no direction to normalize and would give NaN, so the identity
        // stands in for it.
        n.from = glm::length(n.from) > 0.0f ? glm::normalize(n.from) : glm::vec4(0, 0, 0, 1);
        // The relative end is fixed here, once the start is known: a start of 2 and a given 3 end
        // at 5. Shakes are left out because they add offsets to `from` and do not use `to`.
        if (n.relative) n.to = quatMultiply(n.from, n.to);
      } else if (n.relative && n.kind != Kind::Shake) {
        n.to = n.from + n.to;
      }
      break;
    default:
      break;
  }
  if (n.onStart) n.onStart();
}

// Moves a node to a time counted from the end of its delay across all its loops. `fire` gates
// timeline callbacks and nested onComplete calls; onStart and onUpdate run regardless of it.
void TweenEngine::gotoNode(std::uint32_t index, float position, bool fire) {
  Node& n = node(index);
  if (position < 0.0f) {  // before its start (inside a sequence): back to the start state
    if (n.position >= 0.0f) {
      if (n.kind == Kind::Sequence) gotoSequence(index, 0.0f, fire);
      else if (n.kind != Kind::Callback) applyLeaf(n, 0.0f);
      if (halted_) return;
    }
    // -1 marks the node as before its start, as distinct from 0, where the start has been reached.
    n.position = -1.0f;
    return;
  }
  if (!n.started) {
    startNode(index);
    if (halted_) return;
  }
  const float full = n.fullDuration();
  const float q = std::min(position, full);
  // Read before n.position changes, so a nested onComplete fires on reaching the end and not again
  // while the node stays there.
  const bool wasDone = n.position >= full;
  if (n.kind == Kind::Sequence) {
    gotoSequence(index, q, fire);
  } else if (n.kind != Kind::Callback) {
    const float d = n.duration;
    std::int32_t loop;
    float local;
    if (d <= 0.0f) {
      // A zero-length tween lands on the end of its last loop, so with two Yoyo loops it finishes
      // back at the start value.
      loop = n.isFinite() ? std::max(n.loops - 1, 0) : 0;
      local = 1.0f;
    } else if (q >= full) {
      // Without this case the exact end would count as the start of one more loop and write the
      // start value.
      loop = std::max(n.loops - 1, 0);
      local = 1.0f;
    } else {
      // With 0.5 s loops, position 0.7 gives 1.4: loop 1 at progress 0.4. Under Yoyo the odd loop
      // is mirrored, so the progress becomes 0.6.
      const float loops = q / d;
      const float whole = std::floor(loops);
      loop = std::int32_t(whole);
      local = std::clamp(loops - whole, 0.0f, 1.0f);
    }
    if (n.loopType == LoopType::Yoyo && (loop & 1)) local = 1.0f - local;
    applyLeaf(n, local);
  }
  if (halted_) return;
  n.position = q;
  // Roots are left out because finishRoot runs their onComplete; firing here as well would run it
  // twice.
  if (fire && n.parent != kNil && !wasDone && q >= full && n.onComplete) n.onComplete();
}

void TweenEngine::applyLeaf(Node& n, float progress) {
  if (!targetsAlive(n)) {
    halted_ = true;
    return;
  }
  // Mirroring has already been applied to progress, so a backward loop retraces the eased curve.
  // The ease may return values outside 0 to 1.
  const float e = n.ease(progress);
  glm::vec4 v;
  switch (n.kind) {
    case Kind::Slerp:
      v = shapes::slerp(n.from, n.to, e);
      break;
    case Kind::Jump:
      v = glm::vec4(shapes::jump(glm::vec3(n.from), glm::vec3(n.to), n.jumpPower, n.steps, e), 0.0f);
      break;
    case Kind::Shake:
      v = n.from + masked(glm::vec4(shapes::shakeOffset(n.shake, n.steps, n.seed, e), 0.0f), n.property.width);
      break;
    default:
      v = n.from * (1.0f - e) + n.to * e;  // exact at both ends
      break;
  }
  if (n.snapping) v = glm::vec4(std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w));
  // The property is written before the callbacks, so they see the new value. onValue gets the
  // first component, after any rounding.
  if (n.object && n.property.set) n.property.set(n.object, v);
  if (n.hasOnValue) {
    n.onValue(v.x);
    if (halted_) return;
  }
  if (n.hasOnUpdate) n.onUpdate();
}

void TweenEngine::gotoSequence(std::uint32_t index, float position, bool fire) {
  Node& s = node(index);
  if (!targetsAlive(s)) {
    halted_ = true;
    return;
  }
  const float d = s.duration;
  if (d <= 0.0f) {
    renderSequence(index, 0.0f, fire);
  } else {
    std::int32_t loop;
    float local;
    // The exact end stays at the end of the last loop instead of wrapping to the start of another.
    if (s.isFinite() && position >= s.fullDuration()) {
      loop = std::max(s.loops - 1, 0);
      local = d;
    } else {
      // With a 2 s timeline, position 5 is loop 2 at local time 1.
      loop = std::int32_t(std::floor(position / d));
      local = std::clamp(position - float(loop) * d, 0.0f, d);
    }
    const auto reversed = [&](std::int32_t l) { return s.loopType == LoopType::Yoyo && (l & 1); };
    if (loop < s.loopIndex) {  // moving back across loops: restart from the beginning
      rewindSequence(index, false);
      if (halted_) return;
      s.loopIndex = 0;
    }
    // Each loop passed is first brought to its end, so its remaining callbacks fire and its tweens
    // reach their end values. Going from loop 0 to loop 10, loop 0 is finished, the skip adds 8
    // and the increment makes 9, loop 9 is finished, and loop 10 is then rendered below. Callbacks
    // in skipped loops do not run.
    while (s.loopIndex < loop) {
      renderSequence(index, reversed(s.loopIndex) ? 0.0f : d, fire);
      if (halted_) return;
      // A long step over many loops skips whole loops of the same parity (same end state).
      if (loop - s.loopIndex > 2) s.loopIndex += 2 * ((loop - 1 - s.loopIndex) / 2);
      ++s.loopIndex;
      if (s.loopType == LoopType::Restart) {  // a jump back, not played: no callbacks
        rewindSequence(index, false);
        if (halted_) return;
      }
    }
    // A backward Yoyo loop reads the timeline from its end: local 0.5 of a 2 s loop becomes 1.5.
    renderSequence(index, reversed(loop) ? d - local : local, fire);
  }
  if (halted_) return;
  if (s.hasOnUpdate) s.onUpdate();
}

void TweenEngine::renderSequence(std::uint32_t index, float local, bool fire) {
  Node& s = node(index);
  const float d = s.duration;
  // The sequence's ease bends the timeline's clock, so it shifts when children start and callbacks
  // fire as well as how fast tweens move.
  const auto eased = [&](float t) { return d > 0.0f ? d * s.ease(std::clamp(t / d, 0.0f, 1.0f)) : t; };
  // A timeline not yet begun counts as -1, which lets a callback placed at time 0 be crossed by
  // the first step.
  const float e0 = s.local < 0.0f ? -1.0f : eased(s.local);
  const float e1 = eased(local);
  const bool forward = e1 >= e0;
  // Going backwards visits children in reverse, so where several drive one property the earlier
  // one has the last word.
  for (std::uint32_t c = forward ? s.firstChild : s.lastChild; c != kNil;) {
    Node& child = node(c);
    const std::uint32_t next = forward ? child.next : child.prev;
    if (child.kind == Kind::Callback) {
      // The starting point of a step is excluded and its end included, so adjacent steps do not
      // fire a callback twice: one at 1.0 fires on the step 0.9 to 1.0 but not on 1.0 to 1.1.
      const bool crossed = forward ? (e0 < child.start && child.start <= e1) : (e1 <= child.start && child.start < e0);
      if (crossed && fire && child.onComplete) {
        child.onComplete();
        if (halted_) return;
      }
    } else {
      const float p = e1 - child.start - child.delay;
      // Computes the position gotoNode would store. If it is unchanged, the child is waiting or
      // finished and is left alone; writing it again would overwrite a sibling now driving the
      // same property.
      const float q = p < 0.0f ? -1.0f : std::min(p, child.fullDuration());
      if (q != child.position) {
        gotoNode(c, p, fire);
        if (halted_) return;
      }
    }
    c = next;
  }
  // Stored before easing, as the next call eases it again for its own starting point.
  s.local = local;
}

void TweenEngine::rewindSequence(std::uint32_t index, bool fire) {
  Node& s = node(index);
  // Goes from last to first so that, when several tweens drive one property, the start value of
  // the first added is written last and remains.
  for (std::uint32_t c = s.lastChild; c != kNil;) {
    Node& child = node(c);
    const std::uint32_t prev = child.prev;
    if (child.kind != Kind::Callback && child.position >= 0.0f) {
      gotoNode(c, -1.0f, fire);
      if (halted_) return;
    }
    c = prev;
  }
  // Back to "not begun", so callbacks at time 0 fire again in the next loop.
  s.local = -1.0f;
}

// ---- kill and complete ------------------------------------------------------------------------

void TweenEngine::killNode(std::uint32_t index) {
  Node& n = node(index);
  if (n.kind == Kind::Free || n.killed) return;
  // Marks the node without freeing it, so a callback that kills its own tween is not destroyed
  // while it runs. Raising the generation makes existing handles read as dead at once.
  n.killed = true;
  ++n.generation;
  needsCompaction_ = true;
  // Tells the calls now advancing this root to stop before they write or call anything more.
  if (index == currentRoot_) halted_ = true;
  for (std::uint32_t c = n.firstChild; c != kNil; c = node(c).next) killNode(c);
}

void TweenEngine::finishRoot(std::uint32_t index) {
  Node& n = node(index);
  if (n.onComplete) {
    // The handle is still live while onComplete runs; the kill follows it.
    n.onComplete();
    if (n.killed) return;
  }
  killNode(index);
}

void TweenEngine::completeRoot(std::uint32_t index) {
  Node& n = node(index);
  if (!isLiveRoot(n)) return;
  if (inUpdate_ && index == currentRoot_) {  // asked from one of its own callbacks: after this step
    n.completePending = true;
    return;
  }
  // Completing one tween from another's callback nests inside the outer root's step, so that
  // step's state is saved here and restored afterwards.
  const std::uint32_t savedRoot = currentRoot_;
  const bool savedHalted = halted_;
  currentRoot_ = index;
  halted_ = false;
  n.delayLeft = 0.0f;
  // An endless tween has no last loop, so it completes at the end of its first.
  const float end = n.isFinite() ? n.fullDuration() : n.duration;
  n.elapsed = end;
  // Passing false keeps the sequence's timeline callbacks and nested onComplete calls from firing
  // during the jump; the root's own onComplete still runs in finishRoot.
  gotoNode(index, end, false);
  if (halted_) {
    if (!n.killed) killNode(index);
  } else {
    finishRoot(index);
  }
  // Its completion may have killed the root that was being advanced when this was asked.
  currentRoot_ = savedRoot;
  halted_ = savedHalted || (savedRoot != kNil && node(savedRoot).killed);
}

// ---- control by id ----------------------------------------------------------------------------

int TweenEngine::kill(int id, bool complete) {
  int count = 0;
  // The size is read on each pass because completion callbacks may add tweens; a new one with the
  // same id is handled by this same call.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::uint32_t index = active_[i];
    Node& n = node(index);
    if (!isLiveRoot(n) || !n.hasId || n.id != id) continue;
    ++count;
    if (complete) completeRoot(index);
    else killNode(index);
  }
  return count;
}

int TweenEngine::killTarget(ObjectId owner, bool complete) {
  int count = 0;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::uint32_t index = active_[i];
    Node& n = node(index);
    // An empty owner matches nothing; otherwise it would match every tween that has no owner or
    // link. Nested tweens are passed over, as they end with their sequence.
    if (!isLiveRoot(n) || owner.isNone() || (n.owner != owner && n.link != owner)) continue;
    ++count;
    if (complete) completeRoot(index);
    else killNode(index);
  }
  return count;
}

int TweenEngine::killAll(bool complete) {
  int count = 0;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    const std::uint32_t index = active_[i];
    if (!isLiveRoot(node(index))) continue;
    ++count;
    if (complete) completeRoot(index);
    else killNode(index);
  }
  return count;
}

int TweenEngine::complete(int id) { return kill(id, true); }

int TweenEngine::pause(int id) {
  int count = 0;
  // Iterating directly over the list is fine here, since setting the flag runs no callback that
  // could change it.
  for (std::uint32_t index : active_) {
    Node& n = node(index);
    if (isLiveRoot(n) && n.hasId && n.id == id) {
      n.paused = true;
      ++count;
    }
  }
  return count;
}

int TweenEngine::play(int id) {
  int count = 0;
  for (std::uint32_t index : active_) {
    Node& n = node(index);
    if (isLiveRoot(n) && n.hasId && n.id == id) {
      n.paused = false;
      ++count;
    }
  }
  return count;
}

bool TweenEngine::isTweening(int id) const {
  for (std::uint32_t index : active_) {
    const Node& n = node(index);
    if (isLiveRoot(n) && n.hasId && n.id == id) return true;
  }
  return false;
}

bool TweenEngine::isTweening(ObjectId owner) const {
  // Without this test an empty id would match tweens that have no owner or link.
  if (owner.isNone()) return false;
  for (std::uint32_t index : active_) {
    const Node& n = node(index);
    if (isLiveRoot(n) && (n.owner == owner || n.link == owner)) return true;
  }
  return false;
}

// ---- statistics -------------------------------------------------------------------------------

TweenEngine::Stats TweenEngine::stats() const {
  Stats s;
  s.liveTweens = pools_[0].live;
  s.liveSequences = pools_[1].live;
  s.tweenCapacity = pools_[0].capacity;
  s.sequenceCapacity = pools_[1].capacity;
  s.peakTweens = pools_[0].peak;
  s.peakSequences = pools_[1].peak;
  s.growths = growths_;
  return s;
}

}  // namespace engine
