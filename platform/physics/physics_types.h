#pragma once
// Values exchanged with the physics world: body ids, shapes, the description of a body, query hits
// and contact events. Nothing here knows the physics library behind the world.
#include <cstdint>
#include <functional>
#include <variant>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A body in a PhysicsWorld: a slot and that slot's generation when the body was added. A removed
// body's slot gets a new generation, so an old id no longer resolves.
struct BodyId {
  std::uint32_t index = 0;  // 0 is never used: a default id is "none"
  std::uint32_t generation = 0;

  constexpr bool isNone() const { return index == 0; }
  friend constexpr bool operator==(BodyId, BodyId) = default;
  friend constexpr auto operator<=>(BodyId a, BodyId b) {
    return a.index != b.index ? a.index <=> b.index : a.generation <=> b.generation;
  }
};

struct BoxShape {
  glm::vec3 halfExtents{0.5f};
};
struct SphereShape {
  float radius = 0.5f;
};
// Upright along the body's local Y; `height` is end to end, caps included (at least 2 × radius).
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2.0f;
};
using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape>;

enum class Motion : std::uint8_t {
  Static,     // never moves by itself; setPose moves it
  Kinematic,  // moved only by setPose; pushes dynamic bodies, is never pushed
  Dynamic,    // moved by gravity, velocity, impulses and contacts
};

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

// Two bodies meet (collide, or report a trigger contact) when each one's mask holds the other's layer.
struct BodyDesc {
  ColliderShape shape = BoxShape{};
  glm::vec3 centre{0.0f};  // shape centre in the body's local frame; dynamic bodies turn about it
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Motion motion = Motion::Static;
  bool trigger = false;  // reports contacts, never pushes or is pushed
  bool enabled = true;
  int layer = 0;  // 0..31
  std::uint32_t mask = kAllLayers;
  float mass = 1.0f;         // dynamic bodies only
  bool useGravity = true;    // dynamic bodies only
  bool continuous = false;   // sweep every sub-step: for fast small bodies such as bullets
  std::uint64_t userValue = 0;
};

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct RayHit {
  BodyId body;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

// Two bodies that began to overlap, at least one of them a trigger; `a` is the lower id.
struct ContactBegin {
  BodyId a;
  BodyId b;
};

}  // namespace engine

template <>
struct std::hash<engine::BodyId> {
  std::size_t operator()(engine::BodyId id) const noexcept {
    return (std::size_t(id.index) << 32) ^ id.generation;
  }
};
