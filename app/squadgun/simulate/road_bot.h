#pragma once
// RoadBot: steers the squad through a level as a careful player would, through the stick axis of
// the real input (so the squad's own steering, speed and band apply). It looks a stretch of road
// ahead and heads for the sideways position worth most there: the better side of each gate, loose
// stickmen and money, clear of hazards and blocks. The guns shoot by themselves at what is ahead.
#include <vector>

#include "platform/core/ref.h"

namespace engine {
class Collider;
class Input;
class World;
}  // namespace engine

namespace squadgun {

class RoadBot {
 public:
  // Forgets what it saw of the last level.
  void reset();
  // One frame: sets the stick for the frame to come. Does nothing while no run is going.
  void steer(engine::World& world, engine::Input& input);

 private:
  // A trigger on the road that matters to the squad (a gate side, a pickup, a hazard).
  struct Sighting {
    engine::Ref<engine::Collider> collider;
  };
  void look(engine::World& world, int squadSize);

  std::vector<Sighting> seen_;
  int framesToLook_ = 0;
};

}  // namespace squadgun
