#pragma once
// The frame clock: frame time (scaled), unscaled frame time, smoothed frame time, engine time since
// start and the frame count. The world advances it once per frame before any call.
#include <cstdint>

namespace engine {

class FrameClock {
 public:
  // Largest frame time a frame may take: a hitch cannot tunnel the squad through a wall.
  static constexpr float kMaxDeltaTime = 0.1f;

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float smoothDeltaTime() const { return smoothDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

  // Starts a frame of `dt` real seconds (clamped to [0, kMaxDeltaTime]; NaN counts as 0).
  void advance(float dt) {
    if (!(dt > 0)) dt = 0;
    if (dt > kMaxDeltaTime) dt = kMaxDeltaTime;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    smoothDeltaTime_ = frameCount_ == 0 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.2f;
    time_ += deltaTime_;
    unscaledTime_ += dt;
    ++frameCount_;
  }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float smoothDeltaTime_ = 0;
  float timeScale_ = 1;
  double time_ = 0;
  double unscaledTime_ = 0;
  std::uint64_t frameCount_ = 0;
};

}  // namespace engine
