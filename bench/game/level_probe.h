#pragma once
// LevelProbe: one pass over a whole level with the big squad, run once per process. It finds the
// level's length and its heaviest stretch: the window of frames, all with the largest gun out and
// firing, that has the most dynamic bodies in flight (bricks, bullets, released pickups). The
// choice counts objects, not time, so it does not depend on the machine's load.
namespace bench_game {

struct LevelProbe {
  int levelFrames = 0;      // StartGame to the end of the run (or the cap)
  int heaviestStart = 0;    // first frame of the heaviest window, counted from StartGame
  int largestGunFrom = -1;  // first frame with the largest gun in use, -1 if never
  double heaviestBodies = 0.0;   // dynamic bodies per frame in that window
  double heaviestBullets = 0.0;  // bullets in flight per frame in that window
};

inline constexpr int kHeavyWindow = 30;

const LevelProbe& levelProbe();

}  // namespace bench_game
