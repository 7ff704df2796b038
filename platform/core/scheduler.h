#pragma once
// Delayed calls of a component's method by name and the timed routines, both resumed in the
// frame's routine pass. Entries whose owner component is gone are dropped without a call.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/object_id.h"
#include "platform/core/routine.h"

namespace engine {

class FrameClock;
struct MethodInfo;

class Scheduler {
 public:
  explicit Scheduler(const FrameClock& clock) : clock_(clock) {}

  void invoke(ObjectId owner, const MethodInfo& method, double delay);
  void cancelInvokes(ObjectId owner);
  void cancelInvokes(ObjectId owner, std::string_view method);
  bool isInvoking(ObjectId owner, std::string_view method) const;

  // Runs the routine to its first wait; returns a handle unless it finished at once.
  RoutineHandle start(ObjectId owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(ObjectId owner);
  std::size_t routineCount() const { return routines_.size(); }

  // The frame's pass: due delayed calls in order of their due time, then routines whose wait is over.
  void run();

 private:
  struct DelayedCall {
    ObjectId owner;
    const MethodInfo* method;
    double due;
    std::uint64_t order;
  };
  struct RunningRoutine {
    RoutineHandle handle;
    ObjectId owner;
    Routine routine;
    double waitStart;
    double waitStartReal;
    std::uint64_t waitStartFrame;
  };
  bool waitIsOver(const RunningRoutine& r) const;
  void arm(RunningRoutine& r);
  // Resumes once; returns false when the routine has ended (or threw, which is logged).
  bool resume(RunningRoutine& r);

  const FrameClock& clock_;
  std::vector<DelayedCall> calls_;
  std::deque<RunningRoutine> routines_;
  std::uint64_t nextOrder_ = 0;
  std::uint32_t nextRoutineId_ = 1;
};

}  // namespace engine
