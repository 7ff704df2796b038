// One frame of physics on a full road: about 300 static boxes (road tiles and obstacles), 40 static
// triggers (gates and pickups), the squad as a kinematic trigger, bullets in flight (60, and the
// dozen a fast gun keeps in the air), optionally wall bricks flying, and the gun's aiming ray.
// The "frame_%" counter is the share of a 16.7 ms frame.
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr glm::quat kUpright{1.0f, 0.0f, 0.0f, 0.0f};
constexpr int kRoadTiles = 100;
constexpr int kObstacles = 200;
constexpr int kTriggers = 40;
constexpr float kTileLength = 3.0f;
constexpr float kBulletSpeed = 120.0f;
constexpr float kBulletRange = 24.0f;  // 0.2 s of flight
constexpr int kRoadLayer = 0, kObstacleLayer = 1, kPickupLayer = 2, kPlayerLayer = 3, kBulletLayer = 4;

BodyDesc box(glm::vec3 position, glm::vec3 halfExtents, int layer) {
  BodyDesc desc;
  desc.shape = BoxShape{halfExtents};
  desc.position = position;
  desc.layer = layer;
  return desc;
}

struct Road {
  PhysicsWorld world;
  BodyId squad;
  std::vector<BodyId> bullets;
  std::vector<float> bulletStarts;
  float squadZ = 2.0f;

  Road(int bulletCount, int bricks) {
    for (int i = 0; i < kRoadTiles; ++i)
      world.addBody(box({0.0f, -0.25f, i * kTileLength}, {3.0f, 0.25f, kTileLength / 2}, kRoadLayer));
    for (int i = 0; i < kObstacles; ++i)
      world.addBody(box({float(i % 5) - 2.0f, 0.5f, 10.0f + i * 1.4f}, {0.4f, 0.5f, 0.4f}, kObstacleLayer));
    for (int i = 0; i < kTriggers; ++i) {
      BodyDesc trigger = box({float(i % 3) * 2.0f - 2.0f, 0.5f, 8.0f + i * 7.0f}, {0.8f, 0.8f, 0.2f}, kPickupLayer);
      trigger.trigger = true;
      world.addBody(trigger);
    }
    BodyDesc squadDesc;
    squadDesc.shape = CapsuleShape{0.5f, 2.0f};
    squadDesc.position = {0.0f, 1.0f, squadZ};
    squadDesc.motion = Motion::Kinematic;
    squadDesc.trigger = true;
    squadDesc.layer = kPlayerLayer;
    squad = world.addBody(squadDesc);

    for (int i = 0; i < bulletCount; ++i) {
      BodyDesc bullet;
      bullet.shape = SphereShape{0.1f};
      bullet.motion = Motion::Dynamic;
      bullet.trigger = true;
      bullet.continuous = true;
      bullet.useGravity = false;
      bullet.layer = kBulletLayer;
      bullet.mask = 1u << kObstacleLayer;
      bullet.position = {float(i % 5) * 0.3f - 0.6f, 1.0f, squadZ + kBulletRange * i / bulletCount};
      bullets.push_back(world.addBody(bullet));
      bulletStarts.push_back(squadZ);
      world.setVelocity(bullets.back(), {0.0f, 0.0f, kBulletSpeed});
    }
    for (int i = 0; i < bricks; ++i) {
      BodyDesc brick = box({float(i % 4) - 1.5f, 0.5f + float(i / 4) * 0.5f, 60.0f}, glm::vec3(0.24f), kObstacleLayer);
      brick.motion = Motion::Dynamic;
      const BodyId id = world.addBody(brick);
      world.applyImpulse(id, {float(i % 5 - 2) * 10.0f, 10.0f, float(i % 4 + 1) * 10.0f});
    }
  }

  // What the game does around a step: the squad runs on, spent bullets go back to the gun.
  void frame() {
    squadZ += 10.0f * kFrame;
    if (squadZ > kRoadTiles * kTileLength - 30.0f) squadZ = 2.0f;
    world.setPose(squad, {0.0f, 1.0f, squadZ}, kUpright);
    for (std::size_t i = 0; i < bullets.size(); ++i) {
      if (world.pose(bullets[i]).position.z - bulletStarts[i] < kBulletRange) continue;
      world.setPose(bullets[i], {0.0f, 1.0f, squadZ + 3.0f}, kUpright);
      bulletStarts[i] = squadZ + 3.0f;
    }
    world.step(kFrame);
    benchmark::DoNotOptimize(world.beganContacts().size());
    benchmark::DoNotOptimize(
        world.raycast({0.0f, 1.0f, squadZ + 1.0f}, {0.0f, 0.0f, 1.0f}, 20.0f, 1u << kObstacleLayer, false));
  }
};

void BM_RoadFrame(benchmark::State& state) {
  Road road(int(state.range(0)), int(state.range(1)));
  for (int warm = 0; warm < 60; ++warm) road.frame();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) road.frame();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  state.counters["frame_%"] = 100.0 * elapsed.count() / double(state.iterations()) / kFrameBudgetSeconds;
}
BENCHMARK(BM_RoadFrame)
    ->ArgNames({"bullets", "bricks"})
    ->Args({60, 0})
    ->Args({60, 40})
    ->Args({12, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
