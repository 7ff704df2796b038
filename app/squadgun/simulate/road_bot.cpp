#include "app/squadgun/simulate/road_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "game/obstacles/collectable_money.h"
#include "game/obstacles/collectable_stickman.h"
#include "game/obstacles/gate_child.h"
#include "game/obstacles/gate_operation.h"
#include "game/obstacles/obstacle.h"
#include "game/player/player_controller.h"
#include "game/player/steering.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/scene/collider.h"

namespace squadgun {

namespace {

constexpr float kLookAhead = 30.0f;      // road units ahead that count
constexpr float kLookBehind = 1.5f;      // what the squad is still passing
constexpr float kLargestHalfLength = 10.0f;  // no trigger on the road reaches further from its centre
constexpr float kSquadHalfWidth = 1.2f;  // half the squad's trigger box
constexpr float kCandidateStep = 0.25f;  // sideways positions weighed, this far apart
constexpr int kLookEvery = 30;           // frames between looks at the road (loot appears later)
constexpr float kHazardWorth = -1000.0f;
constexpr float kStickmanWorth = 4.0f;
constexpr float kMoneyWorth = 0.5f;
constexpr float kGateWeight = 10.0f;     // a gate side's worth per stickman it adds or takes
constexpr float kTurnCost = 0.05f;       // per road unit moved: stay put unless it is worth it

struct Span {
  float minX, maxX, minZ, maxZ;
};

// The collider's box on the road, in world units (rotation and scale applied).
Span spanOf(const engine::Collider& c) {
  glm::vec3 half(0.5f);
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) half = box->size * 0.5f;
  else if (const auto* s = dynamic_cast<const engine::SphereCollider*>(&c)) half = glm::vec3(s->radius);
  else if (const auto* cap = dynamic_cast<const engine::CapsuleCollider*>(&c))
    half = glm::vec3(cap->radius, std::max(cap->radius, cap->height * 0.5f), cap->radius);
  const glm::mat4& m = c.transform().localToWorld();
  Span s{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(),
         std::numeric_limits<float>::lowest()};
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 local = c.center + glm::vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                                 corner & 4 ? half.z : -half.z);
    const glm::vec4 w = m * glm::vec4(local, 1.0f);
    s.minX = std::min(s.minX, w.x);
    s.maxX = std::max(s.maxX, w.x);
    s.minZ = std::min(s.minZ, w.z);
    s.maxZ = std::max(s.maxZ, w.z);
  }
  return s;
}

bool live(const engine::Collider& c) { return c.isActiveAndEnabled(); }

// What meeting the collider's object is worth now; 0 for what does not matter.
float worthOf(const engine::Collider& c, int squadSize) {
  const engine::GameObject& o = c.gameObject();
  if (const auto* side = o.GetComponent<game::GateChild>()) {
    if (!side->mathGate || !side->mathGate->IsActive()) return 0;
    const bool adds = side->operationType == game::OperationType::Addition;
    // Past what the squad holds a loss costs no more: it is the run.
    const int change = adds ? side->number : -std::min(side->number, squadSize);
    return kGateWeight * float(change) + (adds ? 0 : (side->number >= squadSize ? kHazardWorth : 0));
  }
  if (const auto* pickup = o.GetComponent<game::CollectableStickman>()) return pickup->isActive ? kStickmanWorth : 0;
  if (o.GetComponent<game::CollectableMoney>()) return kMoneyWorth;
  if (const auto* hazard = o.GetComponent<game::Obstacle>()) return hazard->isActive ? kHazardWorth : 0;
  return 0;
}

}  // namespace

void RoadBot::reset() {
  seen_.clear();
  framesToLook_ = 0;
}

void RoadBot::look(engine::World& world, int squadSize) {
  seen_.clear();
  std::vector<engine::Collider*> colliders;
  world.FindObjectsOfType(colliders);
  for (engine::Collider* c : colliders) {
    if (worthOf(*c, squadSize) == 0) continue;
    seen_.push_back({engine::Ref<engine::Collider>(c)});
  }
}

void RoadBot::steer(engine::World& world, engine::Input& input) {
  game::PlayerController* squad = game::PlayerController::InScene();
  if (!squad || !squad->GameRun || squad->IsFinish) {
    input.injectStick(0);
    return;
  }
  const int size = squad->StickmanNumb();
  if (--framesToLook_ <= 0) {
    look(world, size);
    framesToLook_ = kLookEvery;
  }
  const glm::vec3 at = squad->transform().position();
  struct InReach {
    Span span;
    float ahead, worth;
  };
  std::vector<InReach> near;
  for (const Sighting& s : seen_) {
    const engine::Collider* c = s.collider.get();
    if (!c || !live(*c)) continue;
    // Far ahead or well behind, whatever its size: not worth measuring.
    const float roughAhead = c->transform().position().z - at.z;
    if (roughAhead > kLookAhead + kLargestHalfLength || roughAhead < -kLookBehind - kLargestHalfLength) continue;
    const Span span = spanOf(*c);
    const float ahead = std::max(span.minZ - at.z, 0.0f);
    if (span.maxZ < at.z - kLookBehind || ahead > kLookAhead) continue;
    if (const float w = worthOf(*c, size); w != 0) near.push_back({span, ahead, w});
  }
  const float range = squad->xPosRange;
  float bestX = at.x, bestWorth = std::numeric_limits<float>::lowest();
  for (float x = -range; x <= range + 1e-3f; x += kCandidateStep) {
    float worth = -kTurnCost * std::abs(x - at.x);
    for (const InReach& n : near) {
      if (x + kSquadHalfWidth < n.span.minX || x - kSquadHalfWidth > n.span.maxX) continue;
      // What is wanted counts only when the squad can get there in time; the nearer, the more.
      const float reach = n.ahead * game::kAxisSteerSpeed / squad->playerSpeed + kSquadHalfWidth;
      if (n.worth > 0 && std::abs(x - at.x) > reach) continue;
      worth += n.worth / (1.0f + n.ahead / 10.0f);
    }
    if (worth > bestWorth) {
      bestWorth = worth;
      bestX = x;
    }
  }
  const float dt = world.time().deltaTime();
  const float fullStep = game::kAxisSteerSpeed * (dt > 0 ? dt : 1.0f / 60.0f);
  input.injectStick(std::clamp((bestX - at.x) / fullStep, -1.0f, 1.0f));
}

}  // namespace squadgun
