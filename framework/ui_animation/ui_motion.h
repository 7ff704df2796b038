#pragma once
// UiMotion: how fast the UI's one-off animations (popups showing and hiding, screen transitions,
// any UIAnimation that does not loop) run, provided by the app as a world service
// (world.provide<Quorvane::UiMotion>(&motion)). A speed of 2 plays them in half their time, for
// players who ask for less motion; looping animations keep their pace, so nothing moves faster.
namespace engine {
class World;
}

namespace Quorvane {

struct UiMotion {
  float speed = 1.0f;
};

// The world's UiMotion speed; 1 without the service or for a speed that is not positive.
float uiMotionSpeed(const engine::World& world);

}  // namespace Quorvane
