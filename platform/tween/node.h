#pragma once
// The pooled record behind a Tween or Sequence handle (private to the tween engine).
#include <cstdint>

#include <glm/vec4.hpp>

#include "platform/core/object_id.h"
#include "platform/tween/ease.h"
#include "platform/tween/property.h"
#include "platform/tween/shapes.h"
#include "platform/tween/tween.h"

namespace engine::tween_detail {

inline constexpr std::uint32_t kNil = 0xFFFFFFFFu;

enum class Kind : std::uint8_t {
  Free,      // in a pool's free list
  Lerp,      // straight interpolation of 1..4 floats
  Slerp,     // quaternion, the shortest way
  Jump,      // 3D position with hops
  Shake,     // offsets around the start value
  Value,     // a float handed to an action, no target
  Callback,  // a delayed call, or a callback on a sequence's timeline (the action is onComplete)
  Sequence,
};

struct Node {
  // Timing. Positions count from the end of the delay.
  float duration = 0.0f;  // one loop; for a sequence, the length of its timeline
  float delay = 0.0f;
  float delayLeft = 0.0f;  // roots only
  float elapsed = 0.0f;    // roots only: time played
  float position = -1.0f;  // last position rendered, clamped to the full duration; -1 before start
  float timeScale = 1.0f;
  std::int32_t loops = 1;
  EaseFunction ease = nullptr;

  Kind kind = Kind::Free;
  LoopType loopType = LoopType::Restart;
  std::uint8_t pool = 0;
  bool started = false;
  bool paused = false;
  bool killed = false;
  bool unscaled = false;
  bool relative = false;
  bool hasFrom = false;
  bool snapping = false;
  bool hasId = false;
  bool completePending = false;
  bool hasOnUpdate = false;  // mirrors of the callbacks below, kept here so the frame loop's
  bool hasOnValue = false;   // checks stay in the record's first cache lines
  std::uint32_t generation = 1;
  std::int32_t id = 0;

  // What is animated.
  void* object = nullptr;
  Property property;
  ObjectId owner;
  ObjectId link;
  glm::vec4 from{0.0f};
  glm::vec4 to{0.0f};

  // Shapes.
  float jumpPower = 0.0f;
  std::int32_t steps = 1;  // jumps, or shake waypoints
  std::uint32_t seed = 0;
  ShakeOptions shake;

  // Place in a sequence (children are a doubly linked list in insertion order).
  std::uint32_t parent = kNil;
  std::uint32_t firstChild = kNil;
  std::uint32_t lastChild = kNil;
  std::uint32_t next = kNil;
  std::uint32_t prev = kNil;
  std::uint32_t nextFree = kNil;
  float start = 0.0f;       // insertion time on the parent's timeline
  float lastInsert = 0.0f;  // sequences: where join() inserts
  float local = -1.0f;      // sequences: last loop-local time rendered, -1 before start
  std::int32_t loopIndex = 0;

  TweenAction onStart;
  TweenAction onUpdate;
  TweenAction onComplete;
  TweenValueAction onValue;

  bool isFinite() const { return loops >= 0; }
  float fullDuration() const;  // all loops; infinity for endless
};

}  // namespace engine::tween_detail
