/*
 * Checks a particle system by the number of its live particles and by the mesh instances it draws.
 * The tests start from a quiet system with no burst and a long lifetime, set only the fields they
 * are about, then call Play() or Emit() and let time pass. Time goes either through the world's
 * frames, which also shows whether the system gets its frame calls, or straight through simulate()
 * when one exact step is wanted. Drawing refills a frame shared by the whole fixture.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/anim/particle_system.h"
#include "platform/core/world.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_frame.h"
#include "platform/scene/mesh_catalog.h"
#include "tests/platform/anim/allocation_counter.h"

using namespace engine;

namespace {

class Particles : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  ParticleSystem* makeSystem() {
    GameObject* o = world.CreateObject("Fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->burstCount = 0;
    // Ten seconds outlast the runs of the tests that keep this value, so their counts show what
    // was emitted and not what has died since.
    ps->startLifetime = {10, 10};
    return ps;
  }

  void run(float seconds) {
    // The margin absorbs the rounding of the summed t. Without it a sum that ends a hair below the
    // target would add a frame; with it run(0.5f) is 30 steps.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.step(kFrame);
  }

  // The particles as the renderer would get them.
  const std::vector<MeshInstance>& drawn(const ParticleSystem& ps) {
    // The result refers to the fixture's frame, so the next call overwrites it. Tests that need
    // older values copy them first, and may read frame.meshes directly after a call.
    frame.clear();
    ps.draw(frame, DrawContext{catalog, nullptr, {1080, 1920}});
    return frame.meshes;
  }

  World world{SQUADGUN_ASSET_DIR, 1};
  MeshLibrary library;
  MeshCatalog catalog{library};
  RenderFrame frame;
};

TEST_F(Particles, PlayBurstsAtOnceAndTheRateFillsTheDuration) {
  ParticleSystem* ps = makeSystem();
  ps->burstCount = 12;
  ps->rateOverTime = 30;
  ps->duration = 1.0f;
  ps->Play();
  EXPECT_EQ(ps->ParticleCount(), 12);
  run(2.0f);
  EXPECT_EQ(ps->ParticleCount(), 12 + 30) << "the rate emits only within the duration";
  EXPECT_FALSE(ps->IsEmitting());
}

TEST_F(Particles, TheCapacityBoundsEveryWayOfEmitting) {
  ParticleSystem* ps = makeSystem();
  ps->capacity = 20;
  ps->burstCount = 50;
  ps->Play();
  EXPECT_EQ(ps->ParticleCount(), 20);
  ps->Emit(100);
  // Asks for about 250 more particles in half a second while the pool is already full.
  ps->rateOverTime = 500;
  run(0.5f);
  EXPECT_EQ(ps->ParticleCount(), 20);
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirLifetimeAndTheOneShotEnds) {
  ParticleSystem* ps = makeSystem();
  ps->burstCount = 10;
  ps->startLifetime = {0.5f, 0.5f};
  ps->duration = 0.2f;
  ps->Play();
  // The 0.2 s of emission are over but the particles have 0.05 s left to live, and the system
  // counts as playing until the last of them is gone.
  run(0.45f);
  EXPECT_EQ(ps->ParticleCount(), 10);
  EXPECT_TRUE(ps->isPlaying);
  run(0.1f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->isPlaying);

  // Idle, it takes no frame calls; played or emitted into again, its particles age again.
  run(0.5f);
  ps->Play();
  run(0.55f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  // Emit() without Play() must also wake the idle system, or these three would never age: they are
  // alive at 0.25 s and gone at 0.55 s, past their 0.5 s.
  ps->Emit(3);
  run(0.25f);
  EXPECT_EQ(ps->ParticleCount(), 3);
  run(0.3f);
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Particles, StopEndsEmissionAndParticlesLiveOut) {
  ParticleSystem* ps = makeSystem();
  ps->looping = true;
  ps->rateOverTime = 100;
  ps->startLifetime = {0.5f, 0.5f};
  ps->Play();
  run(0.3f);
  const int flying = ps->ParticleCount();
  // About 30 are expected from 0.3 s at 100 a second. The lower bound makes sure that there is
  // something left to die out after Stop().
  ASSERT_GT(flying, 20);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying);
  run(0.1f);
  EXPECT_LE(ps->ParticleCount(), flying);
  run(0.5f);
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Particles, LoopingReplaysTheBurstEveryCycle) {
  ParticleSystem* ps = makeSystem();
  ps->looping = true;
  ps->duration = 0.5f;
  ps->burstCount = 5;
  ps->Play();
  // Bursts fall at 0, 0.5 and 1.0 s, and none of the particles dies within the run: 3 * 5 = 15.
  run(1.2f);
  EXPECT_EQ(ps->ParticleCount(), 15);
}

TEST_F(Particles, SimulationIsInWorldSpaceUnderGravity) {
  ParticleSystem* ps = makeSystem();
  ps->startSpeed = {0, 0};
  ps->gravity = 10;
  ps->burstCount = 1;
  ps->Play();
  // Moved only after Play(), so the particle was born at the origin and has to stay at x = 0.
  ps->transform().setPosition({10, 0, 0});
  // One step of 0.5 s: the speed becomes 10 * 0.5 = 5 downwards, then the particle moves 5 * 0.5 =
  // 2.5. Moving before adding the gravity would leave it at 0.
  ps->simulate(0.5f);
  ASSERT_EQ(drawn(*ps).size(), 1u);
  const glm::vec3 at(frame.meshes[0].model[3]);
  EXPECT_NEAR(at.x, 0.0f, 1e-4) << "moving the emitter leaves particles in flight behind";
  EXPECT_NEAR(at.y, -2.5f, 1e-4) << "one step: the speed takes the gravity first, then moves the particle";
}

TEST_F(Particles, DebrisLandsOnTheFloorAndComesToRestThere) {
  ParticleSystem* ps = makeSystem();
  ps->transform().setPosition({0, 2, 0});
  ps->startSpeed = {6, 6};
  ps->coneAngle = 60;
  ps->gravity = 20;
  ps->startSize = {0.4f, 0.4f};
  ps->endSizeScale = 1;
  ps->landOnFloor = true;
  ps->floorHeight = 0.5f;
  ps->burstCount = 12;
  ps->Play();
  float lowest = 10;
  for (int i = 0; i < 120; ++i) {
    world.step(kFrame);
    for (const MeshInstance& m : drawn(*ps)) lowest = std::min(lowest, m.model[3].y);
  }
  // A piece rests on its lower side, so its centre stops at the floor height plus half its size:
  // 0.5 + 0.4 / 2 = 0.7.
  EXPECT_NEAR(lowest, 0.7f, 1e-4) << "never below the floor by more than half a piece";
  std::vector<glm::vec3> resting;
  // Positions are copied out because the next drawn() reuses the frame. The pieces are compared by
  // index below, which holds as long as none dies; they live 10 s and about 2.5 s are played.
  for (const MeshInstance& m : drawn(*ps)) resting.push_back(glm::vec3(m.model[3]));
  run(0.5f);
  ASSERT_EQ(drawn(*ps).size(), resting.size());
  for (std::size_t i = 0; i < resting.size(); ++i)
    EXPECT_NEAR(glm::distance(glm::vec3(frame.meshes[i].model[3]), resting[i]), 0.0f, 0.02f) << "piece " << i;
}

TEST_F(Particles, LayersPlayWithTheirSystemEvenWhenTheyListItBack) {
  ParticleSystem* flash = makeSystem();
  ParticleSystem* smoke = makeSystem();
  flash->burstCount = 3;
  smoke->burstCount = 5;
  // Flash lists itself and smoke lists flash back. Play() has to get through this ring without
  // endless recursion and without a second burst, which would show as doubled counts.
  flash->playWith = {Ref<ParticleSystem>(smoke), Ref<ParticleSystem>(flash)};
  smoke->playWith = {Ref<ParticleSystem>(flash)};
  flash->Play();
  EXPECT_EQ(flash->ParticleCount(), 3);
  EXPECT_EQ(smoke->ParticleCount(), 5);
  EXPECT_TRUE(smoke->isPlaying);
}

TEST_F(Particles, SizeAndColourRunFromStartToEndOverLife) {
  ParticleSystem* ps = makeSystem();
  ps->startSize = {2, 2};
  ps->endSizeScale = 0.5f;
  ps->meshScale = {1, 1, 1};
  ps->startColor = {1, 0, 0, 1};
  ps->endColor = {0, 0, 1, 0};
  ps->palette = {{1, 1, 0.5f, 1}};
  ps->burstCount = 1;
  ps->Play();
  ps->simulate(5.0f);  // half of a 10 s life
  ASSERT_EQ(drawn(*ps).size(), 1u);
  const MeshInstance& m = frame.meshes[0];
  // The first column's length is the scale along x: start size 2 times 0.75, which is halfway from
  // 1 to the end scale of 0.5.
  EXPECT_NEAR(glm::length(glm::vec3(m.model[0])), 1.5f, 1e-4);
  // Halfway between the two colours is (0.5, 0, 0.5, 0.5); multiplied by the only palette entry,
  // its blue drops to 0.25.
  EXPECT_EQ(m.color, glm::vec4(0.5f, 0, 0.25f, 0.5f));
  EXPECT_TRUE(m.transparent);
  EXPECT_EQ(m.mesh, library.box());
}

TEST_F(Particles, DisablingTheObjectEmptiesIt) {
  ParticleSystem* ps = makeSystem();
  ps->burstCount = 8;
  ps->Play();
  ps->gameObject().SetActive(false);
  // No world step in between: the particles go at the moment the object is switched off.
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->isPlaying);
}

TEST_F(Particles, SteadyPlayAllocatesNothing) {
  ParticleSystem* ps = makeSystem();
  ps->capacity = 200;
  ps->looping = true;
  ps->duration = 0.25f;
  ps->burstCount = 20;
  ps->rateOverTime = 400;
  ps->startLifetime = {0.3f, 0.6f};
  ps->palette = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  ps->Play();
  // A warm-up of one second, four cycles and longer than the longest life, lets the pool and the
  // frame's mesh list grow to their working size before allocations are counted.
  for (int i = 0; i < 60; ++i) {
    ps->simulate(kFrame);
    drawn(*ps);
  }
  animtest::AllocationCounter allocations;
  for (int i = 0; i < 240; ++i) {
    ps->simulate(kFrame);
    drawn(*ps);
  }
  EXPECT_EQ(allocations.count(), 0);
  // Guards against an empty success: a system that had stopped emitting would allocate nothing
  // either.
  EXPECT_GT(ps->ParticleCount(), 100);
}

}  // namespace
