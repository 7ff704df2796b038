/*
 * Keeps delayed method calls and timed routines, and advances both in run(). An entry names its
 * owner by id, which is looked up again at the moment of use, so a destroyed component is skipped.
 * Routines run to their first wait inside start() and are stored only if they are still waiting;
 * after each later resume the wait is measured anew from the current clock. A routine is stopped
 * by blanking its owner, and the entry itself is removed at the end of run().
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/component.h"
#include "platform/core/frame_clock.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/world.h"

namespace engine {

void Scheduler::invoke(ObjectId owner, const MethodInfo& method, double delay) {
  // A negative delay counts as zero. The order number settles ties, so calls due at the same time
  // run in the order they were made.
  calls_.push_back({owner, &method, clock_.time() + std::max(0.0, delay), nextOrder_++});
}

void Scheduler::cancelInvokes(ObjectId owner) {
  std::erase_if(calls_, [&](const DelayedCall& c) { return c.owner == owner; });
}

void Scheduler::cancelInvokes(ObjectId owner, std::string_view method) {
  std::erase_if(calls_, [&](const DelayedCall& c) { return c.owner == owner && c.method->name == method; });
}

bool Scheduler::isInvoking(ObjectId owner, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const DelayedCall& c) { return c.owner == owner && c.method->name == method; });
}

RoutineHandle Scheduler::start(ObjectId owner, Routine routine) {
  RunningRoutine r{RoutineHandle{nextRoutineId_++}, owner, std::move(routine), 0, 0, 0};
  // After the counter wraps around, 0 is skipped as an id.
  if (nextRoutineId_ == 0) nextRoutineId_ = 1;
  if (!resume(r)) return {};
  arm(r);
  routines_.push_back(std::move(r));
  return routines_.back().handle;
}

// Only marks the entry: a routine may stop itself or another while run() holds a reference into
// the deque, and erasing here would break that reference.
void Scheduler::stop(RoutineHandle handle) {
  for (auto& r : routines_)
    if (r.handle == handle) r.owner = ObjectId{};  // dropped in the next pass, never resumed again
}

void Scheduler::stopAll(ObjectId owner) {
  for (auto& r : routines_)
    if (r.owner == owner) r.owner = ObjectId{};
}

// Records all three clocks, since the kind of the next wait decides which one is read.
void Scheduler::arm(RunningRoutine& r) {
  r.waitStart = clock_.time();
  r.waitStartReal = clock_.unscaledTime();
  r.waitStartFrame = clock_.frameCount();
}

// Frames are counted from the one in which the wait began: 2 frames armed at frame 10 end at frame
// 12. The small tolerance on seconds keeps rounding in the summed clock from costing an extra
// frame.
bool Scheduler::waitIsOver(const RunningRoutine& r) const {
  const RoutineWait& w = r.routine.wait();
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::Seconds: return clock_.time() - r.waitStart >= w.amount - 1e-9;
    case WaitKind::RealSeconds: return clock_.unscaledTime() - r.waitStartReal >= w.amount - 1e-9;
    case WaitKind::Frames: return clock_.frameCount() - r.waitStartFrame >= static_cast<std::uint64_t>(w.amount);
    case WaitKind::Until: return !w.condition || w.condition();
  }
  return true;
}

bool Scheduler::resume(RunningRoutine& r) {
  try {
    r.routine.resume();
  } catch (const std::exception& e) {
    spdlog::error("[Routine] A timed routine stopped with an error: {}", e.what());
    return false;
  }
  return !r.routine.done();
}

void Scheduler::run() {
  const double now = clock_.time();
  // Delayed calls: take the due ones out first, so calls scheduled by them wait for their own time.
  std::vector<DelayedCall> due;
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (it->due <= now + 1e-9) {
      due.push_back(*it);
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(),
            [](const DelayedCall& a, const DelayedCall& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (const auto& call : due) {
    // Resolved per call, because an earlier call in this pass may have destroyed the owner. The
    // cast relies on owners being component ids.
    auto* owner = static_cast<Component*>(ObjectTable::resolve(call.owner));
    if (!owner) continue;
    try {
      call.method->invoke(owner->type().selfOf(owner), Json::array(), owner->world().valueContext());
    } catch (const std::exception& e) {
      spdlog::error("[Invoke] {} failed: {}", call.method->name, e.what());
    }
  }

  // Routines started during this pass were already run to their first wait; skip them.
  // (A deque keeps `r` valid while a resumed routine starts others.)
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RunningRoutine& r = routines_[i];
    if (r.owner.isNone() || !ObjectTable::isAlive(r.owner)) {
      r.owner = ObjectId{};
      continue;
    }
    if (!waitIsOver(r)) continue;
    // If the routine stopped itself while running, its owner is already blank; arming it does no
    // harm and the sweep below removes it.
    if (resume(r)) arm(r);
    else r.owner = ObjectId{};
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return r.owner.isNone(); });
}

}  // namespace engine
