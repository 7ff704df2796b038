/*
 * Plays one level on the shared session, records per frame what the squad and the physics are
 * doing, then searches that record for the heaviest window. The search needs no further play, and
 * the result is kept for the life of the process.
 */
#include "bench/game/level_probe.h"

#include <cstdio>
#include <vector>

#include "bench/game/game_session.h"

namespace bench_game {

namespace {

constexpr int kLargestGun = 13;
// "Firing" means a bullet in flight in at least a quarter of the window's frames on average.
constexpr int kMinBulletsPerWindow = kHeavyWindow / 4;

struct FrameLoad {
  bool largestGun;
  int bullets;
  int bodies;
};

// Entry 0 is the state after the first frame that follows StartGame, so an index here is also the
// number of frames to advance before that frame.
std::vector<FrameLoad> recordLevel(GameSession& session) {
  std::vector<FrameLoad> frames;
  session.startRun();
  while (int(frames.size()) < kLevelFrameCap && session.running()) {
    session.frame();
    frames.push_back({session.gunIndex() >= kLargestGun, session.bulletsInFlight(), session.dynamicBodies()});
  }
  return frames;
}

LevelProbe probe() {
  GameSession& session = sharedSession();
  session.setSetup({});
  const std::vector<FrameLoad> frames = recordLevel(session);
  LevelProbe p;
  p.levelFrames = int(frames.size());
  for (int i = 0; i < p.levelFrames && p.largestGunFrom < 0; ++i)
    if (frames[i].largestGun) p.largestGunFrom = i;
  int best = -1;
  // Windows overlap and start at every frame that leaves room for 30: a 100-frame level gives
  // starts 0 to 70, one under 30 frames gives none.
  for (int i = 0; i + kHeavyWindow <= p.levelFrames; ++i) {
    int bodies = 0, bullets = 0;
    bool largest = true;
    for (int k = i; k < i + kHeavyWindow; ++k) {
      bodies += frames[k].bodies;
      bullets += frames[k].bullets;
      largest = largest && frames[k].largestGun;
    }
    // The bullet sum must reach 30 / 4 = 7 in integer division. On a tie the earlier window stays;
    // if none qualifies, the start and averages remain 0.
    if (largest && bullets >= kMinBulletsPerWindow && bodies > best) {
      best = bodies;
      p.heaviestStart = i;
      p.heaviestBodies = double(bodies) / kHeavyWindow;
      p.heaviestBullets = double(bullets) / kHeavyWindow;
    }
  }
  std::fprintf(stderr,
               "level probe: %d frames, largest gun from frame %d, heaviest window at frame %d "
               "(%.1f dynamic bodies, %.2f bullets in flight per frame)\n",
               p.levelFrames, p.largestGunFrom, p.heaviestStart, p.heaviestBodies, p.heaviestBullets);
  return p;
}

}  // namespace

const LevelProbe& levelProbe() {
  static const LevelProbe p = probe();
  return p;
}

}  // namespace bench_game
