#pragma once
// TweenEngine: the game's tween engine. It owns pools of tween and sequence records sized at start
// (recycled, so steady play allocates nothing), makes tweens through the builder functions below,
// and advances them once per frame in update().
//
// Contracts:
//  - Default ease: OutQuad for tweens made here (setDefaultEase changes it); Linear for shakes and
//    sequences.
//  - Timing: update(dt, unscaledDt) advances every running root tween by its own time (scaled or
//    unscaled) × its timeScale × the engine's timeScale. A tween made between two updates (or during
//    an update, from a callback) is first advanced by the next update: it writes nothing when made
//    (except from() values) and its first write is its value after one frame.
//  - Safe mode (on by default): before every write the target's owner (and any link()ed object) is
//    checked with the liveness hook; a tween whose object is gone stops quietly: no completion, no
//    error. In a sequence, one dead target stops the whole sequence.
//  - Ids are integer tags on root tweens and sequences; tweens inside a sequence are reached only
//    through their sequence.
//  - Completed and killed tweens are recycled at the end of the update; their handles read as dead
//    at once.
//
// Sections: set-up; the frame; builders; control by id or owner; statistics.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/object_id.h"
#include "platform/tween/ease.h"
#include "platform/tween/property.h"
#include "platform/tween/shapes.h"
#include "platform/tween/tween.h"

namespace engine {

namespace tween_detail {
struct Node;
}

class TweenEngine {
 public:
  struct Stats {
    int liveTweens = 0;  // pooled records in use (callbacks of sequences count as tweens)
    int liveSequences = 0;
    int tweenCapacity = 0;
    int sequenceCapacity = 0;
    int peakTweens = 0;
    int peakSequences = 0;
    int growths = 0;  // times a pool had to grow past its capacity
  };
  using LivenessCheck = bool (*)(ObjectId id);
  using LivenessCheckWithContext = bool (*)(void* context, ObjectId id);
  using WarningSink = void (*)(std::string_view message);

  TweenEngine();
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Makes room for this many live tweens and sequences at once. Only grows; past the capacity a pool
  // grows by itself (allocating, with a warning).
  void setCapacity(int tweens, int sequences);
  void setLivenessCheck(LivenessCheck check);
  void setLivenessCheck(LivenessCheckWithContext check, void* context);
  void setSafeMode(bool on) { safeMode_ = on; }
  bool safeMode() const { return safeMode_; }
  // Where warnings go (pool growth, misuse of a sequence); silent by default.
  void setWarningSink(WarningSink sink) { warn_ = sink; }
  void setDefaultEase(Ease ease);
  Ease defaultEase() const { return defaultEase_; }
  // Seed of the shakes' random paths.
  void setSeed(std::uint64_t seed) { seed_ = seed; }
  void setTimeScale(float scale) { timeScale_ = scale; }
  float timeScale() const { return timeScale_; }

  // Advances every running tween; called once per frame by the engine loop.
  void update(float dt, float unscaledDt);

  // Property tween, straight from the current value to `end` (moves, scales, colours, alpha, sizes,
  // anchored positions, Euler angles the whole numeric way).
  Tween to(TweenTarget target, const Property& property, glm::vec4 end, float duration);
  template <class T>
  Tween to(TweenTarget target, const Property& property, const T& end, float duration) {
    return to(target, property, packValue(end), duration);
  }
  // Rotation the shortest way: `property` reads and writes a quaternion.
  Tween rotate(TweenTarget target, const Property& quaternion, glm::quat end, float duration);
  // Jump to `end` with `jumps` hops of height `power` along +y; `property` is a 3D position.
  Tween jump(TweenTarget target, const Property& position, glm::vec3 end, float power, int jumps, float duration);
  // Shake around the value the property has when the shake starts, ending exactly on it.
  Tween shake(TweenTarget target, const Property& property, float duration, const ShakeOptions& options);
  // A value from `from` to `to`, handed to `onValue` every frame.
  Tween value(float from, float to, float duration, TweenValueAction onValue);
  // `action` after `delay` seconds (an onComplete without a value).
  Tween delayedCall(float delay, TweenAction action);
  Sequence sequence();

  // Each returns how many root tweens or sequences it reached.
  int kill(int id, bool complete = false);
  int killTarget(ObjectId owner, bool complete = false);
  int killAll(bool complete = false);
  int complete(int id);
  int pause(int id);
  int play(int id);
  // Whether a live (running, delayed or paused) tween or sequence carries this id.
  bool isTweening(int id) const;
  bool isTweening(ObjectId owner) const;

  Stats stats() const;

 private:
  using Node = tween_detail::Node;
  template <class>
  friend class TweenControl;
  friend class Tween;
  friend class Sequence;

  enum class PoolKind : std::uint8_t { Tweens, Sequences };
  struct Pool {
    std::uint32_t freeHead;  // records given back, the last first
    std::vector<std::uint32_t> chunks;  // this pool's chunks, in the order they were made
    std::uint32_t handedOut = 0;  // records of `chunks` ever handed out; the rest are not made yet
    int capacity = 0;
    int live = 0;
    int peak = 0;
  };
  struct Chunk;

  Node& node(std::uint32_t index) const;
  Node* resolve(std::uint32_t index, std::uint32_t generation) const;
  std::uint32_t allocate(PoolKind kind, bool root);
  void grow(PoolKind kind, int count);
  void releaseTree(std::uint32_t index);
  Tween makeTween(std::uint32_t index);
  std::uint32_t makeLeaf(TweenTarget target, const Property& property, glm::vec4 end, float duration);

  bool targetsAlive(const Node& n) const;
  bool isAlive(ObjectId id) const;
  void warn(std::string_view message) const;

  void updateRoot(std::uint32_t index, float dt, float unscaledDt);
  void startNode(std::uint32_t index);
  void gotoNode(std::uint32_t index, float position, bool fire);
  void applyLeaf(Node& n, float progress);
  void gotoSequence(std::uint32_t index, float position, bool fire);
  void renderSequence(std::uint32_t index, float local, bool fire);
  void rewindSequence(std::uint32_t index, bool fire);
  void killNode(std::uint32_t index);
  void completeRoot(std::uint32_t index);
  void finishRoot(std::uint32_t index);
  bool isLiveRoot(const Node& n) const;
  void writeNow(Node& n, const glm::vec4& value);
  bool addToSequence(std::uint32_t sequence, std::uint32_t child, std::uint32_t childGeneration, float at);
  void compact();

  static constexpr std::uint32_t kChunkShift = 10;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkShift;

  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<std::uint32_t> active_;  // root tweens and sequences, in the order they were made
  Pool pools_[2];

  LivenessCheck liveness_ = nullptr;
  LivenessCheckWithContext livenessWithContext_ = nullptr;
  void* livenessContext_ = nullptr;
  WarningSink warn_ = nullptr;
  bool safeMode_ = true;
  Ease defaultEase_ = Ease::OutQuad;
  EaseFunction defaultEaseFunction_;
  float timeScale_ = 1.0f;
  std::uint64_t seed_ = 0x5EEDu;
  int growths_ = 0;

  // The root being advanced and whether it must stop (killed by a callback, or a dead target).
  bool inUpdate_ = false;
  std::uint32_t currentRoot_;
  bool halted_ = false;
  bool needsCompaction_ = false;  // something was killed or nested since the last compaction
};

}  // namespace engine
