#pragma once
// A plain target for tween tests (no scene objects needed) and a liveness table to kill it with.
#include <set>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/tween/property.h"
#include "platform/tween/tween_engine.h"

namespace tween_test {

struct Box {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 euler{0.0f};
  glm::vec3 scale{1.0f};
  glm::vec4 color{1.0f};
  float alpha = 1.0f;
  glm::vec2 anchored{0.0f};
};

inline constexpr engine::Property kPosition = engine::fieldProperty<&Box::position>();
inline constexpr engine::Property kRotation = engine::fieldProperty<&Box::rotation>();
inline constexpr engine::Property kEuler = engine::fieldProperty<&Box::euler>();
inline constexpr engine::Property kScale = engine::fieldProperty<&Box::scale>();
inline constexpr engine::Property kColor = engine::fieldProperty<&Box::color>();
inline constexpr engine::Property kAlpha = engine::fieldProperty<&Box::alpha>();
inline constexpr engine::Property kAnchored = engine::fieldProperty<&Box::anchored>();

// Objects by index; an index in `dead` no longer resolves.
struct World {
  std::set<std::uint32_t> dead;
  std::uint32_t next = 1;
  engine::ObjectId make() { return engine::ObjectId{next++, 1}; }
  void destroy(engine::ObjectId id) { dead.insert(id.index); }
  static bool isAlive(void* self, engine::ObjectId id) { return !static_cast<World*>(self)->dead.count(id.index); }
};

// An engine wired to a World, with room for a few hundred tweens.
struct Fixture {
  World world;
  engine::TweenEngine tweens;
  Fixture() {
    tweens.setCapacity(256, 64);
    tweens.setLivenessCheck(&World::isAlive, &world);
  }
  void step(float dt) { tweens.update(dt, dt); }
  void run(float seconds, float dt = 1.0f / 64.0f) {
    for (float t = 0.0f; t < seconds - 1e-6f; t += dt) step(dt);
  }
};

}  // namespace tween_test
