#pragma once
// Timed routines as C++20 coroutines. A routine is a function returning Routine that co_awaits
// waits: WaitSeconds{s} (engine time), WaitRealSeconds{s} (unscaled time), NextFrame{}, WaitUntil{pred}.
// Started through Component::StartRoutine, it runs at once up to its first wait, then is resumed
// by the world in the frame's routine pass. It is stopped with its owner (disable or destroy).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineHandle {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class WaitKind { None, Seconds, RealSeconds, Frames, Until };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double amount = 0;                 // seconds, or frames
  std::function<bool()> condition;   // WaitKind::Until
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // Runs the body up to its next wait; rethrows what the body threw.
  void resume() {
    handle_.promise().wait = RoutineWait{};
    handle_.resume();
    if (auto e = handle_.promise().error) std::rethrow_exception(e);
  }
  const RoutineWait& wait() const { return handle_.promise().wait; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitSeconds : detail::WaitAwaiter {
  explicit WaitSeconds(double s) : WaitAwaiter{{WaitKind::Seconds, s, {}}} {}
};
struct WaitRealSeconds : detail::WaitAwaiter {
  explicit WaitRealSeconds(double s) : WaitAwaiter{{WaitKind::RealSeconds, s, {}}} {}
};
struct NextFrame : detail::WaitAwaiter {
  NextFrame() : WaitAwaiter{{WaitKind::Frames, 1, {}}} {}
};
struct WaitUntil : detail::WaitAwaiter {
  explicit WaitUntil(std::function<bool()> pred) : WaitAwaiter{{WaitKind::Until, 0, std::move(pred)}} {}
};

}  // namespace engine
