#include "platform/anim/pose_sample.h"

#include <array>

namespace engine {

namespace {

// Figures made together play their states in step (a road's pickups all idle from the level's
// build), so the poses asked for in one frame are few. A motion's pose is a pure function of its
// motion, style and time: the last few made are kept and handed out again.
class PoseMemo {
 public:
  const FigurePose& poseOf(const FigureMotion& motion, float time, const MotionStyle& style) {
    for (const Entry& e : entries_)
      if (e.motion == &motion && e.style == &style && e.time == time) return e.pose;
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    e = {&motion, &style, time, {}};
    motion.pose(time, style, e.pose);
    return e.pose;
  }

 private:
  struct Entry {
    const FigureMotion* motion = nullptr;
    const MotionStyle* style = nullptr;
    float time = 0.0f;
    FigurePose pose{};
  };
  std::array<Entry, 8> entries_{};
  std::size_t next_ = 0;
};

PoseMemo& memo() {
  static PoseMemo memo;
  return memo;
}

}  // namespace

FigurePose poseOf(const PoseSample& sample, const MotionStyle& style) {
  FigurePose pose = memo().poseOf(*sample.motion, sample.time, style);
  if (!sample.fadingOut) return pose;
  const FigurePose from = memo().poseOf(*sample.fadingOut, sample.fadingOutTime, style);
  for (std::size_t i = 0; i < kMaxFigureParts; ++i) pose[i] = mixPoses(from[i], pose[i], sample.fadeWeight);
  return pose;
}

}  // namespace engine
